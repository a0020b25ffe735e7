#pragma once
// What the converter windows' two text boxes share: a text view that lays out and paints
// only the lines and the part of a line in view, so that a single line of two million
// characters sets, scrolls and repaints as fast as a short one. OutputBox is the
// read-only one, InputBox the one the user types into.
//
// A line feed ("\n") starts a new line; lines never wrap. Text is drawn as Qt draws it
// (TextLines: bidirectional order, shaping, combining marks, wide characters, tabs); a
// line of printable ASCII in a fixed-pitch font takes a grid of equal cells instead,
// which draws the same pixels. The caret stops between whole characters (grapheme
// clusters). The user selects with the mouse (a click, a drag, a double click for a word,
// a triple click for a line) and the keyboard (Shift with the arrows, the word keys,
// Home, End, Page Up and Page Down; Ctrl+A), and copies with Ctrl+C or the context menu;
// on X11 a selection also becomes the primary selection. Screen readers hear the text,
// the caret and the selection (textboxaccessible.h).
#include "textlines.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QKeySequence>
#include <QString>

#include <functional>

class QMenu;

class TextBox : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(QString plainText READ toPlainText WRITE setPlainText USER true)
    Q_PROPERTY(bool readOnly READ isReadOnly CONSTANT)
    Q_PROPERTY(QString selectedText READ selectedText)
public:
    ~TextBox() override;

    // Replaces the whole text; the caret goes to the start, the selection is cleared and
    // the view scrolls to the top left. The text is shared, not copied.
    virtual void setPlainText(const QString& text);
    QString toPlainText() const;
    // True when only the program writes the text.
    virtual bool isReadOnly() const = 0;

    // The caret and the selection, as offsets into the text (0 to its length). The
    // selection runs from the anchor to the caret, in either direction.
    qsizetype cursorPosition() const;
    qsizetype anchorPosition() const;
    qsizetype selectionStart() const;
    qsizetype selectionEnd() const;
    bool hasSelection() const;
    QString selectedText() const;
    // Selects from anchor to position (each clamped to the text) and scrolls the caret
    // (position) into view.
    void setSelection(qsizetype anchor, qsizetype position);

    // The context menu that a right click or the Menu key opens. The caller owns it.
    QMenu* createStandardContextMenu();

    // An edit that assistive technology makes for the user: the characters from start to
    // end become text. A read-only box refuses it.
    virtual void replaceForUser(qsizetype start, qsizetype end, const QString& text);

    // Where the character at offset is drawn, in viewport coordinates (at the end of a
    // line: a cell's width after it).
    QRect characterRect(qsizetype offset) const;
    // Where the caret stands when it is at offset, in viewport coordinates.
    QRect caretRect(qsizetype offset) const;
    // The caret offset nearest to a point in viewport coordinates.
    qsizetype offsetAt(const QPoint& point) const;
    // True when the line that holds offset reads from right to left.
    bool isRightToLeftAt(qsizetype offset) const { return lines_.isRightToLeft(lineOf(offset)); }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

public slots:
    void selectAll();
    // Puts the selected text on the clipboard; does nothing without a selection.
    void copy();

signals:
    void selectionChanged();
    void cursorPositionChanged();
    void copyAvailable(bool available);

protected:
    // The box paints the text in textRole on the viewport's background role.
    TextBox(QPalette::ColorRole textRole, QWidget* parent);

    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

    // The keys of this box that must win over the window's shortcuts.
    virtual bool isOwnShortcut(const QKeyEvent* event) const;
    // Called after every announcement of the caret and the selection, moved or not.
    virtual void cursorMoved() {}
    // The selected text is dragged out of the box; a read-only box lets it be copied
    // only, an editable one moved too.
    virtual void dragSelection();
    // Drags the selected text as plain text; what the drop did with it.
    Qt::DropAction dragSelectedText(Qt::DropActions allowed,
                                    Qt::DropAction preferred = Qt::IgnoreAction);

    // Puts text in the place of the length characters at start, and then anchor and
    // position in the place of the selection; announces nothing. The subclass that
    // edits says what changed.
    void spliceText(qsizetype start, qsizetype length, const QString& text, qsizetype anchor,
                    qsizetype position);
    // Made before the caret or the selection moves: when it goes, it tells screen readers
    // and the signals' receivers what moved, and repaints what changed.
    class SelectionNotice {
    public:
        explicit SelectionNotice(TextBox* box);
        ~SelectionNotice();
        SelectionNotice(const SelectionNotice&) = delete;
        SelectionNotice& operator=(const SelectionNotice&) = delete;

    private:
        TextBox* box_;
        qsizetype start_;
        qsizetype end_;
        qsizetype position_;
    };
    // Offers the selection as X11's primary selection, as a user's selection does.
    void publishSelection() const;
    void ensureVisible(qsizetype offset);
    void restartBlinking();
    // A click that sets the caret: Shift+click extends by characters again.
    void forgetClickedUnit() { mouseUnit_ = MouseUnit::Characters; }
    qsizetype lineOf(qsizetype offset) const { return lines_.lineOf(offset); }
    qsizetype lineStart(qsizetype line) const { return lines_.lineStart(line); }
    qsizetype lineLength(qsizetype line) const { return lines_.lineLength(line); }
    qsizetype lineEnd(qsizetype line) const { return lines_.lineEnd(line); }

    // The context menu's items of an editable box, before Copy and after it.
    enum class MenuPart { BeforeCopy, AfterCopy };
    virtual void addEditItems(QMenu* /*menu*/, MenuPart /*part*/) {}
    // Adds an item to a context menu: caption with the key's shortcut beside it.
    static void addMenuItem(QMenu* menu, const QString& caption, QKeySequence::StandardKey key,
                            const char* name, bool enabled, const std::function<void()>& run);
    // A context menu's caption in the words of a stock Qt text box, which Qt's own
    // translation gives in the user's language: QtMenuText("&Undo") -> "&Rückgängig".
    static QString QtMenuText(const char* caption);

    // Text that an input method is composing, shown at the caret but not yet part of the
    // text, and the caret's place within it.
    void setPreedit(const QString& text, qsizetype cursor);
    const QString& preedit() const { return preedit_; }

    // Read through a const reference: a non-const index would detach a copy of the text.
    const QString& text() const { return text_; }

private:
    // What a held left button or Shift+click selects: characters, whole words from a
    // double click's word or whole lines from a triple click's line.
    enum class MouseUnit { Characters, Words, Lines };

    qsizetype firstVisibleLine() const;
    qsizetype visibleLineCount() const;
    int lineHeight() const;
    int lineTop(qsizetype line) const;
    // From content x (from the text's left edge) to viewport x, and back.
    qreal viewX(qreal contentX) const;
    qreal contentX(qreal viewX) const;
    // Where a navigation key leads the caret (target -1 for no navigation key): whether it
    // extends the selection, keeps the caret's x (vertical: Up, Down and the page keys) and
    // its place on screen (page).
    struct Navigation {
        qsizetype target = -1;
        bool extend = false;
        bool vertical = false;
        bool page = false;
    };
    Navigation navigationTarget(const QKeyEvent* event);
    qsizetype verticalMove(qsizetype offset, qsizetype lines);
    qsizetype pageMove(int direction);
    void moveCursor(qsizetype position, bool extend);
    void updateMetrics();
    void updateScrollBars();
    void updateCaret();
    void extendSelectionTo(const QPoint& point);
    void paintLine(QPainter& painter, qsizetype line, const QRect& dirty) const;

    QPalette::ColorRole textRole_;
    QString text_;
    TextLines lines_;
    qsizetype anchor_ = 0;
    qsizetype position_ = 0;
    QString preedit_;
    qsizetype preeditCursor_ = 0;
    qreal desiredX_ = -1;        // the x that Up and Down keep, -1 until a vertical move sets it
    qsizetype pageTop_ = -1;     // the caret's place on screen that the page keys keep, or -1
    mutable int lineHeight_ = 0; // 0 until lineHeight() measures it
    bool selectingWithMouse_ = false;
    MouseUnit mouseUnit_ = MouseUnit::Characters;
    qsizetype clickedStart_ = 0; // the word or line that the double or triple click chose
    qsizetype clickedEnd_ = 0;
    bool mightStartDrag_ = false;
    QPoint pressPoint_;
    QPoint lastMousePosition_;
    QPoint tripleClickPoint_;
    QBasicTimer tripleClickTimer_;
    QBasicTimer dragScrollTimer_;
    bool caretShown_ = false;
    QBasicTimer blinkTimer_;
};
