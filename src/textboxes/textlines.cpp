/*
 * Finds, measures and paints the lines of a text owned by the caller, without wrapping them.
 * Printable ASCII in a fixed-pitch font is a grid whose places are plain multiplication; other
 * text goes through Qt layouts, in pieces when a line is long. starts_ and widths_ have an entry
 * for each line, while views_ caches the lines recently asked for and is filled by view(), which
 * caret, hit test and painting all use. setFont and reset come first; after an edit of the text,
 * replaced() must be called before anything else is asked, since it brings these tables into step.
 */
#include "textlines.h"

#include "textscan.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// A line up to this long is laid out whole, as one bidirectional paragraph; a longer one
// in pieces of about kPiece characters.
constexpr qsizetype kWholeLine = 4096;
constexpr qsizetype kPiece = 1024;
// Laid out when the text changes, to know the widest line for the scroll bar; the lines
// past this many characters are estimated until they are drawn.
constexpr qsizetype kMeasureBudget = 256 * 1024;
// So many lines keep their layouts between paints.
constexpr std::size_t kKeptViews = 256;
// No line is wider than this.
constexpr qreal kLayoutWidth = 1e7;

// Tabs and control characters are outside this range, since they do not take up one cell each.
bool IsGridCharacter(char16_t c) { return c >= 0x20 && c <= 0x7E; }

} // namespace

// A stretch of a line: a grid of cells, or a Qt layout of its text (and of the text an
// input method composes in it, at preeditAt).
struct TextLines::Piece {
    qsizetype start = 0; // in the line
    // Counts characters of the text only; the layout's string is longer by preeditLength while
    // something is composed here.
    qsizetype length = 0;
    // Counted from the line's first piece, without the view's align or the painting origin.
    qreal x = 0;
    qreal width = 0;
    std::unique_ptr<QTextLayout> layout; // none for a grid
    qsizetype preeditAt = -1;            // in the piece
    qsizetype preeditLength = 0;

    // From an offset in the piece to one in its layout, past the composed text.
    qsizetype toLayout(qsizetype at) const
    {
        // With three composed characters at 5, offset 5 stays 5, before them, and 6 becomes 9.
        // Back again, 9 gives 6, and all places from 5 to 8 give 5.
        return preeditAt >= 0 && at > preeditAt ? at + preeditLength : at;
    }
    qsizetype fromLayout(qsizetype at) const
    {
        if (preeditAt < 0 || at <= preeditAt) return at;
        return at >= preeditAt + preeditLength ? at - preeditLength : preeditAt;
    }
};

struct TextLines::View {
    // A grid view has no pieces, so this must be tested before pieces is used.
    bool grid = false;
    bool rightToLeft = false;
    qreal align = 0; // a right-to-left line stands at the right
    qreal width = 0;
    std::vector<Piece> pieces;
};

// Defined here because destroying the cached views needs the full View type, which only this
// source file has.
TextLines::TextLines() = default;
TextLines::~TextLines() = default;

void TextLines::setFont(const QFont& font, QPaintDevice* device)
{
    font_ = font;
    device_ = device;
    // The cell sizes belong to the old font. They must go before reset(), which measures with them
    // again.
    cells_.reset();
    if (text_ != nullptr) reset(text_);
}

const TextLines::Cells& TextLines::cells() const
{
    // Measured when text first needs them: the glyphs they measure cost a start-up that
    // shows empty boxes more than everything else the boxes do.
    if (!cells_) {
        const QFontMetricsF metrics(font_, device_);
        // At least 1, because offsetAtX and paintGrid divide by it.
        const qreal width = std::max<qreal>(1, metrics.horizontalAdvance(QLatin1Char('M')));
        // The integer metrics give every grid line the same whole-pixel height and baseline.
        const QFontMetrics whole(font_, device_);
        // The grid draws printable ASCII only where every such character is as wide.
        cells_ = Cells{width,
                       metrics.horizontalAdvance(QLatin1Char('i')) == width
                           && metrics.horizontalAdvance(QLatin1Char(' ')) == width
                           && metrics.horizontalAdvance(QLatin1Char('W')) == width,
                       whole.ascent(), whole.lineSpacing()};
    }
    return *cells_;
}

qreal TextLines::cellsWidth(qsizetype count) const
{
    // Nothing needs no measuring: an empty line gets its width without making cells() load glyphs.
    return count == 0 ? 0 : static_cast<qreal>(count) * cells().width;
}

void TextLines::setAvailableWidth(qreal width)
{
    // An unchanged width must not throw layouts away.
    if (width == availableWidth_) return;
    availableWidth_ = width;
    // Only right-to-left lines depend on it.
    for (auto it = views_.begin(); it != views_.end();) {
        if (it->second->rightToLeft)
            it = views_.erase(it);
        else
            ++it;
    }
    // The dropped lines keep their old entries in widths_ until view() builds them again and
    // corrects them.
    widestKnown_ = false;
}

// Keeps the pointer, not a copy: the string must outlive its use here. All that was known about
// the former text is dropped.
void TextLines::reset(const QString* text)
{
    text_ = text;
    views_.clear();
    starts_.assign(1, 0);
    widths_.clear();
    index();
}

// Indexes the lines of the whole text.
void TextLines::index()
{
    const QString& text = *text_;
    // A line starts after each break: "ab\ncd" gives 0 and 3. A break at the very end adds an
    // empty last line.
    for (qsizetype at = 0; (at = text.indexOf(u'\n', at)) >= 0; ++at) starts_.push_back(at + 1);
    // One budget is shared by all the lines, so the work of opening a text stays bounded however
    // many lines need a layout.
    qsizetype budget = kMeasureBudget;
    for (qsizetype line = 0; line < lineCount(); ++line) widths_.push_back(widthOf(line, budget));
    widestKnown_ = false;
}

// Gives the width to store for a line. A negative one is counted in cells and not yet taken from a
// view; with cells of 8, ten characters give -80. width() ignores the sign, and view() replaces
// the number once the line is built.
float TextLines::widthOf(qsizetype line, qsizetype& budget) const
{
    if (const auto laid = views_.find(line); laid != views_.end())
        return static_cast<float>(laid->second->width);
    const qsizetype length = lineLength(line);
    if (isGridText(lineStart(line), length) || length > budget)
        return static_cast<float>(-cellsWidth(length));
    // The budget is the caller's, so what this line costs is missing for the lines after it.
    budget -= length;
    return static_cast<float>(measure(line));
}

void TextLines::replaced(qsizetype start, qsizetype removed, qsizetype inserted)
{
    const qsizetype delta = inserted - removed;
    const qsizetype first = lineOf(start);
    // Both lines are looked up with the old starts, so this has to come before starts_ is cut.
    const qsizetype last = lineOf(start + removed);
    const qsizetype oldCount = lineCount();
    // The lines after the change keep their widths and layouts, a little further on.
    const std::vector<qsizetype> tail(starts_.begin() + last + 1, starts_.end());
    const std::vector<float> tailWidths(widths_.begin() + last + 1, widths_.end());
    // Where the last changed line ends, in new offsets: at the break before the first kept line,
    // or at the end of the text. In the example it is 5 + 3 = 8.
    const qsizetype changedEnd = (tail.empty() ? text_->size() - delta : tail.front() - 1) + delta;

    starts_.resize(static_cast<std::size_t>(first) + 1);
    const QString& text = *text_;
    // The break at changedEnd itself is left out, because the first kept line after the change
    // already stands for it; taking it too would enter that line twice.
    for (qsizetype at = starts_.back(); (at = text.indexOf(u'\n', at)) >= 0 && at < changedEnd;
         ++at)
        starts_.push_back(at + 1);
    const qsizetype changedTo = lineCount();
    for (qsizetype s : tail) starts_.push_back(s + delta);

    // How many lines were added, or lost if negative; views are keyed by line number, so those
    // after the change move by it.
    const qsizetype shift = lineCount() - oldCount;
    std::unordered_map<qsizetype, std::unique_ptr<View>> kept;
    for (auto& [line, view] : views_) {
        if (line < first)
            kept.emplace(line, std::move(view));
        else if (line > last)
            kept.emplace(line + shift, std::move(view));
        // A long line edited within keeps the layouts of the pieces that the edit leaves.
        else if (line == first && first == last && changedTo == first + 1
                 && recut(*view, line, start - lineStart(line), removed, inserted))
            kept.emplace(line, std::move(view));
    }
    // Must be in place before widths are asked for below: widthOf looks in views_ first and would
    // find the old line numbers.
    views_ = std::move(kept);
    // The composition point moves with the text after the edit but not to before its start. At 10,
    // with 4 to 12 removed, it would come to 2 and is held at 4.
    if (preeditAt_ >= start) preeditAt_ = std::max(start, preeditAt_ + delta);

    widths_.resize(static_cast<std::size_t>(first));
    for (qsizetype line = first; line < changedTo; ++line) {
        // Each changed line has a fresh budget, so typing in a line of moderate length measures it
        // whatever the rest of the text costs.
        qsizetype budget = kMeasureBudget;
        widths_.push_back(widthOf(line, budget));
    }
    widths_.insert(widths_.end(), tailWidths.begin(), tailWidths.end());
    widestKnown_ = false;
}

// Takes the text an input method is composing at offset; an empty string ends the composition. The
// composed text is not part of text_ and exists only in the layouts.
void TextLines::setPreedit(qsizetype offset, const QString& preedit)
{
    // The line that showed the old composition and the one that shows the new are both built
    // again. They may be the same line or two different ones.
    if (preeditAt_ >= 0) views_.erase(lineOf(preeditAt_));
    preeditAt_ = preedit.isEmpty() ? -1 : offset;
    preedit_ = preedit;
    if (preeditAt_ >= 0) views_.erase(lineOf(preeditAt_));
}

qsizetype TextLines::lineOf(qsizetype offset) const
{
    const auto after = std::upper_bound(starts_.begin(), starts_.end(), offset);
    return std::max<qsizetype>(0, (after - starts_.begin()) - 1);
}

qsizetype TextLines::lineLength(qsizetype line) const
{
    // The break is not counted, except that the last line has none and runs to the end of the
    // text.
    const qsizetype end = line + 1 < lineCount() ? lineStart(line + 1) - 1 : text_->size();
    return end - lineStart(line);
}

bool TextLines::isGridText(qsizetype start, qsizetype length) const
{
    // Asked before the font, so an empty line does not cause it to be measured.
    if (length == 0) return true;
    if (!cells().fixedPitch) return false;
    const auto* c = reinterpret_cast<const char16_t*>(text_->utf16()) + start;
    return std::all_of(c, c + length, IsGridCharacter);
}

bool TextLines::isRightToLeft(qsizetype line) const { return view(line).rightToLeft; }

qreal TextLines::width() const
{
    if (!widestKnown_) {
        qreal widest = 0;
        for (float w : widths_) widest = std::max<qreal>(widest, std::abs(w));
        // Adds to an earlier change rather than replacing it: the width may be worked out several
        // times before takeWidthChange asks.
        widthChanged_ = widthChanged_ || widest != widest_;
        widest_ = widest;
        widestKnown_ = true;
    }
    return widest_;
}

bool TextLines::takeWidthChange()
{
    // Brings the widest line up to date first, or a change still waiting to be worked out would be
    // missed.
    width();
    const bool changed = widthChanged_;
    widthChanged_ = false;
    return changed;
}

qreal TextLines::measure(qsizetype line) const { return view(line).width; }

// Returns the line's view, building it if it is not cached. The reference lasts only until the
// cache drops the view, which a call for another line can cause, so do not hold two of them.
const TextLines::View& TextLines::view(qsizetype line) const
{
    const auto found = views_.find(line);
    if (found != views_.end()) return *found->second;
    // A full cache is emptied as a whole, and before the new view goes in, so that the one
    // returned survives.
    if (views_.size() >= kKeptViews) views_.clear();
    std::unique_ptr<View> built = build(line);
    // A line measured only now may be the widest.
    if (line < static_cast<qsizetype>(widths_.size())) {
        float& width = widths_[static_cast<std::size_t>(line)];
        // A negative width is replaced even if its size was right, so that the entry counts as
        // measured from now on.
        if (width < 0 || static_cast<qreal>(width) != built->width) {
            width = static_cast<float>(built->width);
            widestKnown_ = false;
        }
    }
    return *views_.emplace(line, std::move(built)).first->second;
}

std::unique_ptr<TextLines::View> TextLines::build(qsizetype line) const
{
    auto view = std::make_unique<View>();
    const qsizetype start = lineStart(line);
    const qsizetype length = lineLength(line);
    const QStringView text = QStringView(*text_).mid(start, length);
    // The end of the line counts as inside, since text can be composed after the last character.
    // No composition is -1, which is before every line.
    const bool composing = preeditAt_ >= start && preeditAt_ <= start + length;
    if (!composing && isGridText(start, length)) { // printable ASCII: left to right
        view->grid = true;
        view->width = cellsWidth(length);
        return view;
    }
    // The paragraph's direction is that of its first strong character, found as Qt finds
    // it, without a copy of the line.
    view->rightToLeft = text.isRightToLeft();

    // cut() needs the direction set above, and place() needs the widths that cut() finds.
    cut(*view, line, 0, length);
    place(*view);
    if (view->rightToLeft && view->pieces.size() == 1 && view->pieces.front().layout) {
        const QTextLine textLine = view->pieces.front().layout->lineAt(0);
        view->align = std::max<qreal>(0, availableWidth_ - textLine.naturalTextWidth());
    }
    // From here the width reaches the line's right edge, with the empty space before it included.
    view->width += view->align;
    return view;
}

// Appends the pieces for from to end, both counted in the line, and leaves their x to place(). The
// loop runs at least once, so an empty line in which text is composed still gets a piece to hold
// it.
void TextLines::cut(View& view, qsizetype line, qsizetype from, qsizetype end) const
{
    const qsizetype start = lineStart(line);
    const qsizetype length = lineLength(line);
    const QStringView text = QStringView(*text_).mid(start, length);
    const bool composing = preeditAt_ >= start && preeditAt_ <= start + length;
    const qsizetype preeditInLine = composing ? preeditAt_ - start : -1;
    // Each piece cut after a whole character.
    do {
        qsizetype to = end;
        // A line of 5000 simple characters is cut at 1024, 2048, 3072 and 4096; one of 4096 stays
        // whole.
        if (length > kWholeLine && end - from > kPiece) {
            to = textscan::ClusterBoundaryAtOrBefore(text, from + kPiece);
            // A single character cluster may be longer than a piece. The cut then goes after it,
            // as a piece of no length would keep the loop from advancing.
            if (to <= from) to = textscan::NextCluster(text, from + kPiece);
        }
        Piece piece;
        piece.start = from;
        piece.length = to - from;
        // A composition on the border of two pieces goes to the one that starts there, and at the
        // line's end to the last one, so exactly one piece shows it.
        const bool hasPreedit =
            composing && preeditInLine >= from && (preeditInLine < to || to == length);
        // A long line can mix both kinds: its ASCII stretches stay cheap grids beside pieces that
        // need a layout.
        if (!hasPreedit && isGridText(start + from, to - from)) {
            piece.width = cellsWidth(to - from);
        } else {
            QString laid = text.mid(from, to - from).toString();
            if (hasPreedit) {
                piece.preeditAt = preeditInLine - from;
                piece.preeditLength = preedit_.size();
                laid.insert(piece.preeditAt, preedit_);
            }
            piece.layout = std::make_unique<QTextLayout>(laid, font_, device_);
            QTextOption option;
            option.setWrapMode(QTextOption::NoWrap);
            // Without AlignAbsolute, left would mean right in right-to-left text and push the line
            // to the far end of the layout's width. build() does the aligning instead.
            option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
            // Each piece gets the direction of the whole line, not one guessed from its own first
            // letters.
            option.setTextDirection(view.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            piece.layout->setTextOption(option);
            piece.layout->setCacheEnabled(true);
            piece.layout->beginLayout();
            QTextLine textLine = piece.layout->createLine();
            textLine.setLeadingIncluded(true);
            // Wide enough, with wrapping off, for one line to take the whole piece; the other
            // methods rely on that when they ask for lineAt(0).
            textLine.setLineWidth(kLayoutWidth);
            textLine.setPosition(QPointF(0, 0));
            piece.layout->endLayout();
            piece.width = textLine.horizontalAdvance();
        }
        view.pieces.push_back(std::move(piece));
        from = to;
    } while (from < end);
}

void TextLines::place(View& view)
{
    view.width = 0;
    for (Piece& piece : view.pieces) {
        // The pieces stand side by side in text order, so x never decreases, which the binary
        // search in offsetAtX needs.
        piece.x = view.width;
        view.width += piece.width;
    }
}

// Updates a cached long line after an edit at the offset at, counted in the line. The pieces still
// have the old offsets, while the text and lineStart are already new. False means that the view
// cannot be kept, and the caller lets it go.
bool TextLines::recut(View& view, qsizetype line, qsizetype at, qsizetype removed,
                      qsizetype inserted) const
{
    const qsizetype length = lineLength(line);
    // A grid has no pieces, a shorter line is laid out whole, a composition shifts offsets within
    // its piece, and a new direction changes every layout.
    if (view.grid || length <= kWholeLine || preeditAt_ >= 0
        || QStringView(*text_).mid(lineStart(line), length).isRightToLeft() != view.rightToLeft)
        return false;
    // The pieces that hold the edit or touch it are cut again: an inserted mark may join
    // the character before it.
    std::vector<Piece>& pieces = view.pieces;
    qsizetype first = pieceAt(view, at);
    if (first > 0 && pieces[static_cast<std::size_t>(first)].start == at) --first;
    const auto last = static_cast<std::size_t>(pieceAt(view, at + removed));
    const qsizetype delta = inserted - removed;
    const qsizetype from = pieces[static_cast<std::size_t>(first)].start;
    // The end of the last piece touched, in new offsets. With pieces of 1024, ten characters typed
    // at 1500 have 1024 to 2058 cut again, into 1024 to 2048 and 2048 to 2058.
    const qsizetype to = pieces[last].start + pieces[last].length + delta;
    // Flags pair up from the start of their run: an edit can move every cut after it.
    const QStringView text = QStringView(*text_).mid(lineStart(line), length);
    if (textscan::ClusterBoundaryAtOrBefore(text, to) != to) return false;
    // The later pieces are set aside so that cut() can append the new ones in their place; their
    // layouts move along unchanged.
    std::vector<Piece> after(std::make_move_iterator(pieces.begin() + last + 1),
                             std::make_move_iterator(pieces.end()));
    pieces.resize(static_cast<std::size_t>(first));
    cut(view, line, from, to);
    for (Piece& piece : after) {
        piece.start += delta;
        pieces.push_back(std::move(piece));
    }
    place(view);
    return true;
}

qsizetype TextLines::pieceAt(const View& view, qsizetype inLine) const
{
    // The last piece that starts at or before inLine: a border belongs to the piece after it, and
    // the end of the line to the last piece.
    const auto after =
        std::upper_bound(view.pieces.begin(), view.pieces.end(), inLine,
                         [](qsizetype at, const Piece& piece) { return at < piece.start; });
    return std::max<qsizetype>(0, (after - view.pieces.begin()) - 1);
}

// The caret's x from the line's left edge, align included. preeditCursor counts within the
// composed text and matters only when offset is where that text stands.
qreal TextLines::caretX(qsizetype offset, qsizetype preeditCursor) const
{
    const qsizetype line = lineOf(offset);
    const View& v = view(line);
    const qsizetype inLine = std::clamp<qsizetype>(offset - lineStart(line), 0, lineLength(line));
    if (v.grid) return cellsWidth(inLine);
    const Piece& piece = v.pieces[static_cast<std::size_t>(pieceAt(v, inLine))];
    const qsizetype at = inLine - piece.start;
    if (!piece.layout) return v.align + piece.x + cellsWidth(at);
    // With text composed at 5 and its cursor at 2, the caret stands at 7 in the layout. A negative
    // cursor counts as 0.
    const qsizetype inLayout =
        piece.toLayout(at) + (at == piece.preeditAt ? std::max<qsizetype>(0, preeditCursor) : 0);
    return v.align + piece.x + piece.layout->lineAt(0).cursorToX(static_cast<int>(inLayout));
}

qsizetype TextLines::offsetAtX(qsizetype line, qreal x) const
{
    const View& v = view(line);
    const qsizetype start = lineStart(line);
    const qsizetype length = lineLength(line);
    const qreal within = x - v.align;
    const auto cells = [this](qreal dx, qsizetype count) {
        // Rounds to the nearer edge of a cell: with cells of 8, x 11 gives offset 1 and x 13 gives
        // 2. Places beyond either end give that end.
        return static_cast<qsizetype>(
            std::clamp<qreal>(std::round(dx / cellWidth()), 0, static_cast<qreal>(count)));
    };
    if (v.grid) return start + cells(within, length);
    const auto after = std::upper_bound(v.pieces.begin(), v.pieces.end(), within,
                                        [](qreal at, const Piece& piece) { return at < piece.x; });
    // A place left of every piece belongs to the first one.
    const Piece& piece = after == v.pieces.begin() ? v.pieces.front() : *(after - 1);
    if (!piece.layout) return start + piece.start + cells(within - piece.x, piece.length);
    const int inLayout =
        piece.layout->lineAt(0).xToCursor(within - piece.x, QTextLine::CursorBetweenCharacters);
    // A click inside the composed text gives the offset at which it is composed, as it has no
    // offsets of its own in the text.
    return start + piece.start + std::clamp<qsizetype>(piece.fromLayout(inLayout), 0, piece.length);
}

// The left and right edge of the character from offset to end, which must be in the same line.
std::pair<qreal, qreal> TextLines::characterX(qsizetype offset, qsizetype end) const
{
    const qsizetype line = lineOf(offset);
    const View& v = view(line);
    const qsizetype inLine = offset - lineStart(line);
    const Piece* piece = v.grid ? nullptr : &v.pieces[static_cast<std::size_t>(pieceAt(v, inLine))];
    if (piece != nullptr && piece->layout) {
        // Where the glyphs are: at the edges of a run in the other direction the caret's
        // place is that of the neighbouring run, not of the character.
        const qsizetype from = piece->toLayout(inLine - piece->start);
        const qsizetype to = piece->toLayout(end - lineStart(line) - piece->start);
        QRectF drawn;
        for (const QGlyphRun& run : piece->layout->lineAt(0).glyphRuns(static_cast<int>(from),
                                                                       static_cast<int>(to - from)))
            drawn |= run.boundingRect();
        const qreal x = v.align + piece->x;
        // Where no glyph is drawn the rectangle stays empty, and the caret places below are used.
        if (!drawn.isEmpty()) return {x + drawn.left(), x + drawn.right()};
    }
    const qreal a = caretX(offset);
    const qreal b = caretX(end);
    // In right-to-left text the caret after a character is left of the one before it, so the two
    // are put in order.
    return {std::min(a, b), std::max(a, b)};
}

// Paints length characters that start at from in the line, the first of them at x. The selection
// is given in offsets of the whole text, left and right in the painter's coordinates.
void TextLines::paintGrid(QPainter& painter, qsizetype lineStart, qsizetype from, qsizetype length,
                          qreal x, int top, qreal left, qreal right, qsizetype selectionStart,
                          qsizetype selectionEnd, const Colors& colors) const
{
    if (length == 0) return;
    // The cells in view, and of those the selected ones.
    const Cells& cells = this->cells();
    const auto first = static_cast<qsizetype>(
        std::clamp<qreal>(std::floor((left - x) / cells.width), 0, static_cast<qreal>(length)));
    // One cell more than the view needs at the right. With cells of 8 from x 0, a view from 20 to
    // 50 paints cells 2 to 7.
    const auto end = static_cast<qsizetype>(
        std::clamp<qreal>(std::ceil((right - x) / cells.width) + 1, 0, static_cast<qreal>(length)));
    if (first >= end) return;
    const qsizetype offset = lineStart + from;
    // Clamped to the cells in view, so a selection outside them becomes empty and no highlight is
    // filled.
    const qsizetype selectedFrom = std::clamp(selectionStart - offset, first, end);
    const qsizetype selectedTo = std::clamp(selectionEnd - offset, selectedFrom, end);
    const int height = cells.lineSpacing;
    const auto cellX = [&](qsizetype cell) { return x + cellsWidth(cell); };
    // Filled before the text is drawn, or it would cover the characters.
    if (selectedTo > selectedFrom)
        painter.fillRect(
            QRectF(cellX(selectedFrom), top, cellX(selectedTo) - cellX(selectedFrom), height),
            colors.highlight);
    // Each stretch starts at its own cell, so the three below join without gaps, and none of them
    // depends on how wide the one before was drawn.
    const auto run = [&](qsizetype a, qsizetype b, const QColor& color) {
        if (b <= a) return;
        painter.setPen(color);
        // drawText takes the baseline at this point, so the ascent is added to the line's top.
        painter.drawText(QPointF(cellX(a), top + cells.ascent),
                         QStringView(*text_).mid(offset + a, b - a).toString());
    };
    run(first, selectedFrom, colors.text);
    run(selectedFrom, selectedTo, colors.highlightedText);
    run(selectedTo, end, colors.text);
}

void TextLines::paint(QPainter& painter, qsizetype line, qreal originX, int top, qreal left,
                      qreal right, qsizetype selectionStart, qsizetype selectionEnd,
                      const Colors& colors) const
{
    const View& v = view(line);
    const qsizetype start = lineStart(line);
    if (v.grid) {
        paintGrid(painter, start, 0, lineLength(line), originX, top, left, right, selectionStart,
                  selectionEnd, colors);
        return;
    }
    for (const Piece& piece : v.pieces) {
        const qreal x = originX + v.align + piece.x;
        // Pieces wholly outside the view are skipped, so a very long line costs little more than
        // what shows of it.
        if (x > right || x + piece.width < left) continue;
        if (!piece.layout) {
            paintGrid(painter, start, piece.start, piece.length, x, top, left, right,
                      selectionStart, selectionEnd, colors);
            continue;
        }
        QList<QTextLayout::FormatRange> formats;
        const qsizetype pieceStart = start + piece.start;
        // The selection within this piece; a selection elsewhere clamps to an empty range and adds
        // no format.
        const qsizetype from = std::clamp(selectionStart - pieceStart, qsizetype{0}, piece.length);
        const qsizetype to = std::clamp(selectionEnd - pieceStart, from, piece.length);
        if (to > from) {
            QTextLayout::FormatRange selected;
            selected.start = static_cast<int>(piece.toLayout(from));
            // Both ends go through toLayout, so a selection that runs across the composition point
            // covers the composed text as well.
            selected.length = static_cast<int>(piece.toLayout(to) - piece.toLayout(from));
            selected.format.setBackground(colors.highlight);
            selected.format.setForeground(colors.highlightedText);
            formats.append(selected);
        }
        if (piece.preeditAt >= 0) {
            // The composed text is underlined, as input methods expect.
            QTextLayout::FormatRange composed;
            // Already a place in the layout, since nothing is inserted before it; toLayout is not
            // needed.
            composed.start = static_cast<int>(piece.preeditAt);
            composed.length = static_cast<int>(piece.preeditLength);
            composed.format.setFontUnderline(true);
            formats.append(composed);
        }
        painter.setPen(colors.text);
        piece.layout->draw(&painter, QPointF(x, top), formats);
    }
}
