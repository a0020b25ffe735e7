#pragma once
// The lines of a text box's text as they are drawn: where each line starts, how wide it
// is, where the caret stands at an offset, which offset a point is nearest to, and the
// painting of the part of a line in view.
//
// A line is laid out by Qt (QTextLayout: bidirectional order, shaping, combining marks,
// wide characters, tabs) when it is drawn or measured, and only then. A line of
// printable ASCII in a fixed-pitch font needs no layout: its characters stand in equal
// cells, where Qt would put them too. A line longer than a few thousand characters is
// laid out in pieces of about a thousand, cut between characters; each piece is its own
// bidirectional paragraph, and a piece of printable ASCII takes the cells too, so that in a
// line of two million characters only the pieces that hold other characters are laid out.
#include <QColor>
#include <QFont>
#include <QString>

#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class QPainter;
class QPaintDevice;

class TextLines {
public:
    struct Colors {
        QColor text;
        QColor highlight;
        QColor highlightedText;
    };

    TextLines();
    ~TextLines();

    void setFont(const QFont& font, QPaintDevice* device);
    // The width that a right-to-left line is aligned to the right of.
    void setAvailableWidth(qreal width);
    // Takes text (kept by reference: the caller keeps it alive and tells every change).
    void reset(const QString* text);
    // The text changed: removed characters at start gave way to inserted ones.
    void replaced(qsizetype start, qsizetype removed, qsizetype inserted);
    // Text that an input method composes at offset; empty when nothing is composed.
    void setPreedit(qsizetype offset, const QString& preedit);

    qsizetype lineCount() const { return static_cast<qsizetype>(starts_.size()); }
    qsizetype lineOf(qsizetype offset) const;
    qsizetype lineStart(qsizetype line) const { return starts_[static_cast<std::size_t>(line)]; }
    qsizetype lineLength(qsizetype line) const;
    qsizetype lineEnd(qsizetype line) const { return lineStart(line) + lineLength(line); }
    bool isRightToLeft(qsizetype line) const;

    // The widest line's width, in pixels. True when it changed since last asked.
    qreal width() const;
    bool takeWidthChange();
    qreal cellWidth() const { return cells().width; }

    // The x of the caret at offset, from the left edge of the text; with composed text
    // at offset, the caret stands preeditCursor characters into it.
    qreal caretX(qsizetype offset, qsizetype preeditCursor = 0) const;
    // The caret offset in line nearest to x, between whole characters.
    qsizetype offsetAtX(qsizetype line, qreal x) const;
    // The left and the right x of the characters from offset to end (whole characters of
    // one line), where they are drawn.
    std::pair<qreal, qreal> characterX(qsizetype offset, qsizetype end) const;

    // Paints line with its top at top; originX is where x 0 of the text falls, and only
    // what lies between left and right is drawn. The selection is [selectionStart,
    // selectionEnd).
    void paint(QPainter& painter, qsizetype line, qreal originX, int top, qreal left, qreal right,
               qsizetype selectionStart, qsizetype selectionEnd, const Colors& colors) const;

private:
    struct Piece;
    struct View;
    // The grid's cells: each printable ASCII character's width, where all are as wide.
    struct Cells {
        qreal width;
        bool fixedPitch;
        int ascent;
        int lineSpacing;
    };

    const Cells& cells() const;
    // The width of count cells.
    qreal cellsWidth(qsizetype count) const;

    const View& view(qsizetype line) const;
    std::unique_ptr<View> build(qsizetype line) const;
    // Appends the pieces of line's text from from to end to view.
    void cut(View& view, qsizetype line, qsizetype from, qsizetype end) const;
    // Puts view's pieces side by side.
    static void place(View& view);
    // Takes an edit within line into its view: at, in the line, removed characters gave way
    // to inserted ones. False when the line must be laid out anew.
    bool recut(View& view, qsizetype line, qsizetype at, qsizetype removed,
               qsizetype inserted) const;
    void index();
    // A line's width: as laid out, laid out now while budget characters last, or estimated
    // from its length beyond (negative).
    float widthOf(qsizetype line, qsizetype& budget) const;
    bool isGridText(qsizetype start, qsizetype length) const;
    qreal measure(qsizetype line) const;
    qsizetype pieceAt(const View& view, qsizetype inLine) const;
    void paintGrid(QPainter& painter, qsizetype lineStart, qsizetype from, qsizetype length,
                   qreal x, int top, qreal left, qreal right, qsizetype selectionStart,
                   qsizetype selectionEnd, const Colors& colors) const;

    const QString* text_ = nullptr;
    QFont font_;
    QPaintDevice* device_ = nullptr;
    mutable std::optional<Cells> cells_;
    qreal availableWidth_ = 0;
    std::vector<qsizetype> starts_{0};
    mutable std::vector<float> widths_{0.0F}; // each line's width; negative while only estimated
    mutable qreal widest_ = 0;
    mutable bool widestKnown_ = false;
    mutable bool widthChanged_ = false;
    qsizetype preeditAt_ = -1;
    QString preedit_;
    mutable std::unordered_map<qsizetype, std::unique_ptr<View>> views_;
};
