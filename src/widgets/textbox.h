#pragma once
// What the converter windows' two text boxes share: a text view that lays out and paints
// only the characters in view, so that a single line of two million characters sets,
// scrolls and repaints as fast as a short one. OutputBox is the read-only one, InputBox
// the one the user types into.
//
// Every character (UTF-16 code unit) takes one cell of the font's character width, so a
// position on screen is found by arithmetic, never by measuring the line; the windows
// give the boxes a fixed-pitch font, with which this is exactly how the text looks. A
// line feed ("\n") starts a new line. The user selects with the mouse and the keyboard
// (Shift with the arrows, Home, End, Page Up and Page Down; Ctrl+A) and copies with
// Ctrl+C or the context menu; screen readers read the text, the caret and the selection.
#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QKeySequence>
#include <QString>

#include <functional>
#include <vector>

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

    // The context menu that a right click opens. The caller owns it.
    virtual QMenu* createStandardContextMenu();

    // An edit that assistive technology makes for the user: the characters from start to
    // end become text. A read-only box refuses it.
    virtual void replaceForUser(qsizetype start, qsizetype end, const QString& text);

    // Where the character at offset is drawn, in viewport coordinates: its cell.
    QRect characterRect(qsizetype offset) const;
    // The caret offset nearest to a point in viewport coordinates.
    qsizetype offsetAt(const QPoint& point) const;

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

    // Puts text in the place of the length characters at start, and then anchor and
    // position in the place of the selection; announces nothing. The subclass that
    // edits says what changed.
    void spliceText(qsizetype start, qsizetype length, const QString& text, qsizetype anchor,
                    qsizetype position);
    // Tells screen readers and the signals' receivers that the caret or the selection
    // moved from where it was, and repaints what changed.
    void notifySelection(qsizetype oldStart, qsizetype oldEnd, qsizetype oldPosition);
    void ensureVisible(qsizetype offset);
    void restartBlinking();
    // The word around offset, or the run of other characters around it, within its line.
    qsizetype wordStart(qsizetype offset) const;
    qsizetype wordEnd(qsizetype offset) const;
    qsizetype previousWordStart(qsizetype offset) const;
    qsizetype nextWordStart(qsizetype offset) const;
    qsizetype nextCharacter(qsizetype offset) const;
    qsizetype previousCharacter(qsizetype offset) const;
    qsizetype lineOf(qsizetype offset) const;
    qsizetype lineStart(qsizetype line) const;
    qsizetype lineLength(qsizetype line) const;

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
    qsizetype lineCount() const;
    qsizetype firstVisibleLine() const;
    qsizetype visibleLineCount() const;
    qreal cellLeft(qsizetype column) const;
    int lineTop(qsizetype line) const;
    qsizetype verticalMove(qsizetype offset, qsizetype lines) const;
    // The caret offset that a navigation key leads to, or -1 for no navigation key.
    qsizetype navigationTarget(const QKeyEvent* event, bool* extend) const;
    void moveCursor(qsizetype position, bool extend);
    void indexLines();
    void updateMetrics();
    void updateScrollBars();
    void updateCaret();
    void extendSelectionTo(const QPoint& point);
    // The column at which the caret's line shows the character at offset: after the caret
    // the preedit text pushes the line to the right.
    qsizetype displayColumn(qsizetype line, qsizetype offset) const;

    QPalette::ColorRole textRole_;
    QString text_;
    std::vector<qsizetype> lineStarts_{0};
    qsizetype longestLine_ = 0;
    qsizetype anchor_ = 0;
    qsizetype position_ = 0;
    QString preedit_;
    qsizetype preeditCursor_ = 0;
    qreal cellWidth_ = 1;
    int lineHeight_ = 1;
    int ascent_ = 0;
    bool selectingWithMouse_ = false;
    QPoint lastMousePosition_;
    QBasicTimer dragScrollTimer_;
    bool caretShown_ = false;
    QBasicTimer blinkTimer_;
};
