#pragma once
// The read-only output box of both converter windows: a text viewer that lays out and
// paints only the characters in view, so that a single line of two million characters
// sets, scrolls and repaints as fast as a short one.
//
// Every character (UTF-16 code unit) takes one cell of the font's character width, so a
// position on screen is found by arithmetic, never by measuring the line; the windows
// give it a fixed-pitch font, with which this is exactly how the text looks. A line
// feed ("\n") starts a new line. The user can select with the mouse and the keyboard
// (Shift with the arrows, Home, End, Page Up and Page Down; Ctrl+A) and copy with Ctrl+C
// or the context menu, but not change the text. The background is the button face.
//   OutputBox box;  box.setPlainText(QStringLiteral("MCMXCIX"));
//   box.selectAll();  box.selectedText() -> "MCMXCIX"
#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QString>

#include <vector>

class QMenu;

class OutputBox : public QAbstractScrollArea {
    Q_OBJECT
    Q_PROPERTY(QString plainText READ toPlainText WRITE setPlainText USER true)
    Q_PROPERTY(bool readOnly READ isReadOnly CONSTANT)
    Q_PROPERTY(QString selectedText READ selectedText)
public:
    explicit OutputBox(QWidget* parent = nullptr);
    ~OutputBox() override;

    // Replaces the whole text; the caret goes to the start, the selection is cleared and
    // the view scrolls to the top left. The text is shared, not copied.
    void setPlainText(const QString& text);
    QString toPlainText() const;
    // Always true: only the program writes the text.
    bool isReadOnly() const { return true; }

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

    // The context menu: "Copy" and "Select All". The caller owns it.
    QMenu* createStandardContextMenu();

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

private:
    qsizetype lineCount() const;
    qsizetype lineOf(qsizetype offset) const;
    qsizetype lineStart(qsizetype line) const;
    qsizetype lineLength(qsizetype line) const;
    qsizetype firstVisibleLine() const;
    qsizetype visibleLineCount() const;
    qreal cellLeft(qsizetype column) const;
    int lineTop(qsizetype line) const;
    qsizetype wordStart(qsizetype offset) const;
    qsizetype wordEnd(qsizetype offset) const;
    qsizetype nextCharacter(qsizetype offset) const;
    qsizetype previousCharacter(qsizetype offset) const;
    qsizetype verticalMove(qsizetype offset, qsizetype lines) const;
    // The caret offset that a navigation key leads to, or -1 for no navigation key.
    qsizetype navigationTarget(const QKeyEvent* event, bool* extend) const;
    void moveCursor(qsizetype position, bool extend);
    void ensureVisible(qsizetype offset);
    void updateMetrics();
    void updateScrollBars();
    void restartBlinking();
    void updateCaret();
    void extendSelectionTo(const QPoint& point);
    void notifySelection(qsizetype oldStart, qsizetype oldEnd, qsizetype oldPosition);

    QString text_;
    std::vector<qsizetype> lineStarts_{0};
    qsizetype longestLine_ = 0;
    qsizetype anchor_ = 0;
    qsizetype position_ = 0;
    qreal cellWidth_ = 1;
    int lineHeight_ = 1;
    int ascent_ = 0;
    bool selectingWithMouse_ = false;
    QPoint lastMousePosition_;
    QBasicTimer dragScrollTimer_;
    bool caretShown_ = false;
    QBasicTimer blinkTimer_;
};
