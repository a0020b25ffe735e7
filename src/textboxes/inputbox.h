#pragma once
// The input box of both converter windows (see TextBox): a multi-line text box that the
// user types into, as fast with the longest Roman numeral as with a short one. Typing
// and input methods, Backspace and Delete (Ctrl with them for a word), cut, copy and
// paste (also the middle button's paste of the selection), dragging text in, out and
// within, undo and redo (UndoHistory), a context menu with all of these. Enter and Tab are the
// window's: Tab moves the focus on, and the window decides what Enter does (DefaultButtonKeys);
// Ctrl+Enter types the line break. Line breaks arrive as "\n" whatever the clipboard held
// ("\r\n", "\r", U+2028, U+2029).
//   InputBox box;  QTest::keyClicks(&box, "mcm");  box.undo();  box.toPlainText() -> ""
#include "textbox.h"
#include "undohistory.h"

#include <QClipboard>
#include <QList>

#include <vector>

class InputBox : public TextBox {
    Q_OBJECT
public:
    explicit InputBox(QWidget* parent = nullptr);
    ~InputBox() override;

    // Replaces the whole text, as at the start: the caret goes to the start and nothing
    // can be undone.
    void setPlainText(const QString& text) override;
    bool isReadOnly() const override { return false; }

    // A change that the program makes on the user's text, undone in one step: each
    // replacement takes length characters from start (offsets in the text before the
    // change, ascending, not overlapping) and puts text in their place; a replacement that
    // changes nothing is left out. The caret and the selection stay on their characters;
    // inside a replaced stretch they keep their distance from its start as far as the new
    // text reaches.
    //   box.replace({{0, 2, {}}, {4, 2, {}}})   "  ff  " -> "ff"
    struct Replacement {
        qsizetype start;
        qsizetype length;
        QString text;
    };
    void replace(const QList<Replacement>& replacements);

    // Types text at the caret in place of the selection, as the user would.
    void insertPlainText(const QString& text);
    void replaceForUser(qsizetype start, qsizetype end, const QString& text) override;

    bool isUndoAvailable() const;
    bool isRedoAvailable() const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

public slots:
    void clear();
    void undo();
    void redo();
    void cut();
    void paste();

signals:
    void textChanged();
    void undoAvailable(bool available);
    void redoAvailable(bool available);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool isOwnShortcut(const QKeyEvent* event) const override;
    void cursorMoved() override;
    void addEditItems(QMenu* menu, MenuPart part) override;

private:
    // Made before the history changes: when it goes, it signals what became available or
    // unavailable to undo and to redo.
    class HistoryNotice {
    public:
        explicit HistoryNotice(InputBox* box);
        ~HistoryNotice();
        HistoryNotice(const HistoryNotice&) = delete;
        HistoryNotice& operator=(const HistoryNotice&) = delete;

    private:
        InputBox* box_;
        bool couldUndo_;
        bool couldRedo_;
    };

    // The user's edit: the characters from start to end become text; the caret goes to
    // the end of text. Typing in a row, like deleting in a row, is undone in one step.
    void edit(qsizetype start, qsizetype end, const QString& text, UndoHistory::Kind kind);
    // Applies the edits of a step (backwards: their reversal, in reverse order).
    void apply(const std::vector<UndoHistory::Edit>& edits, bool backwards, qsizetype anchor,
               qsizetype position);
    void record(UndoHistory::Step step, UndoHistory::Kind kind);
    // Deletes the selected text, if any, as one edit.
    void removeSelection();
    void deleteSelectionOr(qsizetype other, UndoHistory::Kind kind);
    void pasteFrom(QClipboard::Mode mode, qsizetype at);
    void dragSelection() override;
    void updateInputMethod() const;
    void requestInputPanel(bool clickCausedFocus) const;

    UndoHistory history_;
    bool applying_ = false; // the caret moves because of an edit, not a key
    bool dropped_ = false;  // a drag from this box ended in it
    bool clickCausedFocus_ = false;
};
