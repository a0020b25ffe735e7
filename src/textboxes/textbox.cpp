#include "textbox.h"

#include "textboxaccessible.h"
#include "textscan.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDrag>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <tuple>

namespace {

constexpr int kMargin = 2;    // blank pixels left and right of the text
constexpr int kTopMargin = 1; // and above the first line
// Scroll bars count in int; a line wider than this many pixels is cut at its width.
constexpr qreal kMaxContentWidth = INT_MAX / 2;
constexpr int kDragScrollInterval = 50; // ms between steps while a drag is held beyond an edge

// How the keyboard moves the caret. Left and Right, and the word keys, go by what is on
// screen: in a right-to-left line Left moves on to the next character.
enum class Move {
    Right,
    Left,
    WordRight,
    WordLeft,
    LineStart,
    LineEnd,
    TextStart,
    TextEnd,
    NextLine,
    PreviousLine,
    NextPage,
    PreviousPage
};

struct NavigationKey {
    QKeySequence::StandardKey key;
    Move move;
    bool extend;
};

constexpr std::array kNavigationKeys = {
    NavigationKey{QKeySequence::MoveToNextChar, Move::Right, false},
    NavigationKey{QKeySequence::SelectNextChar, Move::Right, true},
    NavigationKey{QKeySequence::MoveToPreviousChar, Move::Left, false},
    NavigationKey{QKeySequence::SelectPreviousChar, Move::Left, true},
    NavigationKey{QKeySequence::MoveToNextWord, Move::WordRight, false},
    NavigationKey{QKeySequence::SelectNextWord, Move::WordRight, true},
    NavigationKey{QKeySequence::MoveToPreviousWord, Move::WordLeft, false},
    NavigationKey{QKeySequence::SelectPreviousWord, Move::WordLeft, true},
    NavigationKey{QKeySequence::MoveToStartOfLine, Move::LineStart, false},
    NavigationKey{QKeySequence::SelectStartOfLine, Move::LineStart, true},
    NavigationKey{QKeySequence::MoveToEndOfLine, Move::LineEnd, false},
    NavigationKey{QKeySequence::SelectEndOfLine, Move::LineEnd, true},
    NavigationKey{QKeySequence::MoveToStartOfDocument, Move::TextStart, false},
    NavigationKey{QKeySequence::SelectStartOfDocument, Move::TextStart, true},
    NavigationKey{QKeySequence::MoveToEndOfDocument, Move::TextEnd, false},
    NavigationKey{QKeySequence::SelectEndOfDocument, Move::TextEnd, true},
    NavigationKey{QKeySequence::MoveToNextLine, Move::NextLine, false},
    NavigationKey{QKeySequence::SelectNextLine, Move::NextLine, true},
    NavigationKey{QKeySequence::MoveToPreviousLine, Move::PreviousLine, false},
    NavigationKey{QKeySequence::SelectPreviousLine, Move::PreviousLine, true},
    NavigationKey{QKeySequence::MoveToNextPage, Move::NextPage, false},
    NavigationKey{QKeySequence::SelectNextPage, Move::NextPage, true},
    NavigationKey{QKeySequence::MoveToPreviousPage, Move::PreviousPage, false},
    NavigationKey{QKeySequence::SelectPreviousPage, Move::PreviousPage, true},
};

const NavigationKey* FindNavigationKey(const QKeyEvent* event)
{
    for (const NavigationKey& entry : kNavigationKeys) {
        if (event->matches(entry.key)) return &entry;
    }
    return nullptr;
}

} // namespace

TextBox::TextBox(QPalette::ColorRole textRole, QWidget* parent)
    : QAbstractScrollArea(parent), textRole_(textRole)
{
    InstallTextBoxAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    lines_.reset(&text_);
    updateMetrics();
}

TextBox::~TextBox() = default;

void TextBox::setPlainText(const QString& text)
{
    const QString oldText = text_;
    const SelectionNotice notice(this);
    text_ = text;
    anchor_ = position_ = 0;
    forgetClickedUnit();
    lines_.reset(&text_);
    updateScrollBars();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    restartBlinking();
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent update(this, 0, oldText, text_);
        QAccessible::updateAccessibility(&update);
    }
}

QString TextBox::toPlainText() const { return text_; }

qsizetype TextBox::cursorPosition() const { return position_; }

qsizetype TextBox::anchorPosition() const { return anchor_; }

qsizetype TextBox::selectionStart() const { return std::min(anchor_, position_); }

qsizetype TextBox::selectionEnd() const { return std::max(anchor_, position_); }

bool TextBox::hasSelection() const { return anchor_ != position_; }

QString TextBox::selectedText() const
{
    return text_.mid(selectionStart(), selectionEnd() - selectionStart());
}

void TextBox::setSelection(qsizetype anchor, qsizetype position)
{
    const SelectionNotice notice(this);
    anchor_ = std::clamp<qsizetype>(anchor, 0, text_.size());
    position_ = std::clamp<qsizetype>(position, 0, text_.size());
    ensureVisible(position_);
    restartBlinking();
}

void TextBox::selectAll()
{
    // The view stays where it is, as in the stock text boxes.
    const SelectionNotice notice(this);
    anchor_ = 0;
    position_ = text_.size();
    restartBlinking();
}

void TextBox::copy()
{
    if (hasSelection()) QGuiApplication::clipboard()->setText(selectedText());
}

void TextBox::publishSelection() const
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

QMenu* TextBox::createStandardContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    addEditItems(menu, MenuPart::BeforeCopy);
    addMenuItem(menu, QtMenuText("&Copy"), QKeySequence::Copy, "edit-copy", hasSelection(),
                [this] { copy(); });
    addEditItems(menu, MenuPart::AfterCopy);
    menu->addSeparator();
    addMenuItem(menu, QtMenuText("Select All"), QKeySequence::SelectAll, "select-all",
                !text_.isEmpty(), [this] { selectAll(); });
    return menu;
}

QString TextBox::QtMenuText(const char* caption)
{
    return QCoreApplication::translate("QWidgetTextControl", caption);
}

void TextBox::addMenuItem(QMenu* menu, const QString& caption, QKeySequence::StandardKey key,
                          const char* name, bool enabled, const std::function<void()>& run)
{
    const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
    QAction* action =
        menu->addAction(shortcut.isEmpty() ? caption : caption + u'\t' + shortcut, menu, run);
    action->setObjectName(QLatin1String(name));
    action->setEnabled(enabled);
}

void TextBox::replaceForUser(qsizetype /*start*/, qsizetype /*end*/, const QString& /*text*/) {}

qreal TextBox::viewX(qreal contentX) const
{
    return kMargin + contentX - horizontalScrollBar()->value();
}

qreal TextBox::contentX(qreal viewX) const
{
    return viewX - kMargin + horizontalScrollBar()->value();
}

QRect TextBox::caretRect(qsizetype offset) const
{
    const qsizetype at = std::clamp<qsizetype>(offset, 0, text_.size());
    const bool composing = !preedit_.isEmpty() && at == position_;
    const qreal x = viewX(lines_.caretX(at, composing ? preeditCursor_ : 0));
    return {static_cast<int>(std::floor(x)), lineTop(lineOf(at)), 1, lineHeight()};
}

QRect TextBox::characterRect(qsizetype offset) const
{
    const qsizetype at = std::clamp<qsizetype>(offset, 0, text_.size());
    const qsizetype line = lineOf(at);
    qreal left = lines_.caretX(at);
    qreal right = left + lines_.cellWidth();
    if (at < lineEnd(line))
        std::tie(left, right) =
            lines_.characterX(at, std::min(textscan::NextCluster(text_, at), lineEnd(line)));
    return QRectF(QPointF(viewX(left), lineTop(line)),
                  QPointF(viewX(right), lineTop(line) + lineHeight()))
        .toAlignedRect();
}

qsizetype TextBox::offsetAt(const QPoint& point) const
{
    const qsizetype row = point.y() < kTopMargin ? -1 : (point.y() - kTopMargin) / lineHeight();
    const qsizetype line =
        std::clamp<qsizetype>(firstVisibleLine() + row, 0, lines_.lineCount() - 1);
    return lines_.offsetAtX(line, contentX(point.x()));
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const QPoint viewportOffset = viewport()->geometry().topLeft();
    switch (query) {
    case Qt::ImCursorRectangle: return caretRect(position_).translated(viewportOffset);
    case Qt::ImAnchorRectangle: return caretRect(anchor_).translated(viewportOffset);
    case Qt::ImFont: return font();
    default: return QAbstractScrollArea::inputMethodQuery(query);
    }
}

bool TextBox::isOwnShortcut(const QKeyEvent* event) const
{
    return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll)
           || FindNavigationKey(event) != nullptr;
}

bool TextBox::event(QEvent* event)
{
    // The box's own keys win over the window's shortcuts.
    if (event->type() == QEvent::ShortcutOverride
        && isOwnShortcut(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

void TextBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled
                                       : hasFocus() ? QPalette::Active
                                                    : QPalette::Inactive;
    const TextLines::Colors colors{palette().color(group, textRole_),
                                   palette().color(group, QPalette::Highlight),
                                   palette().color(group, QPalette::HighlightedText)};
    painter.setFont(font());
    const QRect dirty = event->rect();
    // An empty box has no line to draw, nor one to measure.
    const qsizetype firstLine = firstVisibleLine();
    const qsizetype endLine =
        text_.isEmpty() && preedit_.isEmpty()
            ? firstLine
            : std::min(lines_.lineCount(), firstLine + visibleLineCount() + 1);
    for (qsizetype line = firstLine; line < endLine; ++line) {
        const int top = lineTop(line);
        if (top > dirty.bottom() || top + lineHeight() <= dirty.top()) continue;
        lines_.paint(painter, line, viewX(0), top, dirty.left(), dirty.right() + 1,
                     selectionStart(), selectionEnd(), colors);
    }
    if (caretShown_) painter.fillRect(caretRect(position_), colors.text);
    // A line laid out only now can be wider than its estimate.
    if (lines_.takeWidthChange())
        QMetaObject::invokeMethod(this, &TextBox::updateScrollBars, Qt::QueuedConnection);
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    lines_.setAvailableWidth(viewport()->width() - 2 * kMargin);
    updateScrollBars();
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        publishSelection();
        return;
    }
    const Navigation move = navigationTarget(event);
    if (move.target >= 0) {
        // Up on the first line and Down on the last leave the caret and the selection.
        if (move.vertical && move.target == position_) return;
        const qreal keptX = desiredX_;
        const qsizetype keptTop = pageTop_;
        moveCursor(move.target, move.extend);
        if (move.vertical) desiredX_ = keptX;
        if (move.page) pageTop_ = keptTop;
        publishSelection();
        return;
    }
    // Everything else (Enter, Tab, access keys) belongs to the window.
    event->ignore();
}

void TextBox::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint point = event->position().toPoint();
    const qsizetype at = offsetAt(point);
    if (tripleClickTimer_.isActive()
        && (point - tripleClickPoint_).manhattanLength() < QApplication::startDragDistance()) {
        // A third click selects the whole line with its line break.
        tripleClickTimer_.stop();
        const qsizetype line = lineOf(at);
        clickedStart_ = lineStart(line);
        clickedEnd_ = line + 1 < lines_.lineCount() ? lineStart(line + 1) : text_.size();
        mouseUnit_ = MouseUnit::Lines;
        selectingWithMouse_ = true;
        setSelection(clickedStart_, clickedEnd_);
        return;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        // Shift+click extends as a drag does: by the word or line of the last double or
        // triple click, until a plain click.
        selectingWithMouse_ = true;
        extendSelectionTo(point);
        return;
    }
    const qsizetype line = lineOf(at);
    const qreal x = contentX(point.x());
    const qreal startX = lines_.caretX(lineStart(line));
    const qreal endX = lines_.caretX(lineEnd(line));
    const bool overText = x >= std::min(startX, endX) && x <= std::max(startX, endX);
    if (hasSelection() && at >= selectionStart() && at <= selectionEnd() && overText) {
        // A press on the selection may start dragging it.
        mightStartDrag_ = true;
        pressPoint_ = point;
        return;
    }
    forgetClickedUnit();
    selectingWithMouse_ = true;
    moveCursor(at, false);
}

void TextBox::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint point = event->position().toPoint();
    if (mightStartDrag_) {
        if ((event->buttons() & Qt::LeftButton)
            && (point - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
            mightStartDrag_ = false;
            dragSelection();
        }
        return;
    }
    if (!selectingWithMouse_ || !(event->buttons() & Qt::LeftButton)) return;
    lastMousePosition_ = point;
    extendSelectionTo(lastMousePosition_);
    // Held beyond an edge, the selection goes on growing, as in the stock text boxes.
    if (viewport()->rect().contains(lastMousePosition_))
        dragScrollTimer_.stop();
    else if (!dragScrollTimer_.isActive())
        dragScrollTimer_.start(kDragScrollInterval, this);
}

void TextBox::extendSelectionTo(const QPoint& point)
{
    const QRect inside = viewport()->rect();
    const QPoint clamped(std::clamp(point.x(), inside.left(), inside.right()),
                         std::clamp(point.y(), inside.top(), inside.bottom()));
    qsizetype target = offsetAt(clamped);
    // Beyond the left or right edge: one cell further for every few pixels of distance.
    const int beyond = point.x() < inside.left()    ? point.x() - inside.left()
                       : point.x() > inside.right() ? point.x() - inside.right()
                                                    : 0;
    if (beyond != 0) {
        const qreal cells = 1 + std::abs(beyond) / 4;
        const qreal step = (beyond < 0 ? -cells : cells) * lines_.cellWidth();
        target = lines_.offsetAtX(lineOf(target), lines_.caretX(target) + step);
    } else if (point.y() != clamped.y()) {
        target = verticalMove(target, point.y() < clamped.y() ? -1 : 1);
    }
    // A unit edited away leaves characters; within the unit, its ends included, the unit
    // stays selected.
    const MouseUnit unit = clickedStart_ < clickedEnd_ ? mouseUnit_ : MouseUnit::Characters;
    if (unit != MouseUnit::Characters && target >= clickedStart_ && target <= clickedEnd_) {
        setSelection(clickedStart_, clickedEnd_);
        return;
    }
    switch (unit) {
    case MouseUnit::Characters: moveCursor(target, true); break;
    case MouseUnit::Words: {
        // The word under the pointer joins whole, to its nearer end. Over the text, as in
        // the stock boxes, only while the pointer is over that word, and never at a line's
        // start; beyond an edge, the word that the selection has reached.
        const textscan::Span word = textscan::WordAt(text_, target);
        const qreal x = contentX(point.x());
        const qreal startX = lines_.caretX(word.start);
        const qreal endX = lines_.caretX(word.end);
        if (point == clamped
            && (target == lineStart(lineOf(target)) || word.start == word.end || x < startX
                || x > endX))
            break;
        const qsizetype end = std::abs(x - startX) < std::abs(endX - x) ? word.start : word.end;
        if (target < clickedStart_)
            setSelection(clickedEnd_, std::min(end, clickedStart_));
        else
            setSelection(clickedStart_, std::max(end, clickedEnd_));
        break;
    }
    case MouseUnit::Lines: {
        const qsizetype line = lineOf(target);
        if (target < clickedStart_)
            setSelection(clickedEnd_, lineStart(line));
        else
            setSelection(clickedStart_,
                         line + 1 < lines_.lineCount() ? lineStart(line + 1) : text_.size());
        break;
    }
    }
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    if (mightStartDrag_) {
        // Pressed and released on the selection without dragging: a plain click.
        mightStartDrag_ = false;
        forgetClickedUnit();
        moveCursor(offsetAt(event->position().toPoint()), false);
        return;
    }
    if (!selectingWithMouse_) {
        event->ignore();
        return;
    }
    selectingWithMouse_ = false;
    dragScrollTimer_.stop();
    publishSelection();
    // A release ends a selection made with the mouse, even an empty one.
    AnnounceSelection(this, selectionStart(), selectionEnd(), position_);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint point = event->position().toPoint();
    const qsizetype at = offsetAt(point);
    mightStartDrag_ = false;
    if (lineLength(lineOf(at)) > 0) {
        const textscan::Span word = textscan::WordAt(text_, at);
        setSelection(word.start, word.end);
    } else {
        setSelection(at, at);
    }
    clickedStart_ = selectionStart();
    clickedEnd_ = selectionEnd();
    mouseUnit_ = MouseUnit::Words;
    selectingWithMouse_ = true;
    tripleClickPoint_ = point;
    tripleClickTimer_.start(QApplication::doubleClickInterval(), this);
    publishSelection();
}

void TextBox::dragSelection() { dragSelectedText(Qt::CopyAction); }

Qt::DropAction TextBox::dragSelectedText(Qt::DropActions allowed, Qt::DropAction preferred)
{
    auto* drag = new QDrag(this);
    auto* offered = new QMimeData;
    offered->setText(selectedText());
    drag->setMimeData(offered);
    return drag->exec(allowed, preferred);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // From the Menu key, the menu opens at the caret.
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard
                          ? viewport()->mapToGlobal(caretRect(position_).center())
                          : event->globalPos();
    menu->popup(at);
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    restartBlinking();
    viewport()->update();
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    blinkTimer_.stop();
    caretShown_ = false;
    viewport()->update();
}

void TextBox::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateMetrics();
    else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange
             || event->type() == QEvent::ActivationChange)
        viewport()->update();
}

void TextBox::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == dragScrollTimer_.timerId()) {
        extendSelectionTo(lastMousePosition_);
        return;
    }
    if (event->timerId() == tripleClickTimer_.timerId()) {
        tripleClickTimer_.stop();
        return;
    }
    if (event->timerId() != blinkTimer_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    caretShown_ = !caretShown_;
    updateCaret();
}

void TextBox::spliceText(qsizetype start, qsizetype length, const QString& text, qsizetype anchor,
                         qsizetype position)
{
    if (start == 0 && length == text_.size())
        text_ = text; // shared, not copied
    else
        text_.replace(start, length, text);
    lines_.replaced(start, length, text.size());
    // The word or line of the last double or triple click follows the edit as a stock
    // box's text cursor does: what was removed closes up, and text inserted at its ends
    // stays outside.
    const auto closeUp = [&](qsizetype at) {
        return at <= start ? at : std::max(start, at - length);
    };
    clickedStart_ = closeUp(clickedStart_);
    clickedEnd_ = closeUp(clickedEnd_);
    if (clickedEnd_ > start || clickedStart_ == start) clickedEnd_ += text.size();
    if (clickedStart_ >= start) clickedStart_ += text.size();
    anchor_ = std::clamp<qsizetype>(anchor, 0, text_.size());
    position_ = std::clamp<qsizetype>(position, 0, text_.size());
    updateScrollBars();
    viewport()->update();
}

void TextBox::setPreedit(const QString& text, qsizetype cursor)
{
    preedit_ = text;
    preeditCursor_ = std::clamp<qsizetype>(cursor, 0, text.size());
    lines_.setPreedit(position_, preedit_);
    updateScrollBars();
    ensureVisible(position_);
    viewport()->update();
}

qsizetype TextBox::firstVisibleLine() const { return verticalScrollBar()->value(); }

qsizetype TextBox::visibleLineCount() const
{
    return std::max(1, (viewport()->height() - kTopMargin) / lineHeight());
}

int TextBox::lineHeight() const
{
    // Measured when first needed: the font's set-up costs a start-up that shows an empty box
    // without a caret more than the rest of the box.
    if (lineHeight_ == 0) lineHeight_ = std::max(1, QFontMetrics(font()).lineSpacing());
    return lineHeight_;
}

int TextBox::lineTop(qsizetype line) const
{
    return kTopMargin + static_cast<int>(line - firstVisibleLine()) * lineHeight();
}

qsizetype TextBox::verticalMove(qsizetype offset, qsizetype lines)
{
    const qsizetype line = lineOf(offset);
    const qsizetype target = std::clamp<qsizetype>(line + lines, 0, lines_.lineCount() - 1);
    if (target == line) return offset; // the first and the last line keep the caret
    if (desiredX_ < 0) desiredX_ = lines_.caretX(offset);
    return lines_.offsetAtX(target, desiredX_);
}

qsizetype TextBox::pageMove(int direction)
{
    // The view turns a page; the caret then goes line by line, keeping its x, to the first
    // line that stands where it stood on screen, or as far as there are lines. The top
    // margin goes with the first line, as in the stock text boxes.
    ensureVisible(position_);
    const qsizetype page = visibleLineCount();
    const qsizetype first = firstVisibleLine();
    const qsizetype line = lineOf(position_);
    const qsizetype last = lines_.lineCount() - 1;
    const auto top = [this](qsizetype of, qsizetype from) {
        return (from == 0 ? kTopMargin : 0) + (of - from) * lineHeight();
    };
    // Page after page, the caret keeps the place it had before the first.
    if (pageTop_ < 0) pageTop_ = top(line, first);
    const qsizetype stood = pageTop_;
    qsizetype target = line;
    if (direction > 0) {
        if (last - first < page) return verticalMove(position_, last - line);
        verticalScrollBar()->setValue(static_cast<int>(first + page));
        const qsizetype now = firstVisibleLine();
        do {
            ++target;
        } while (target < last && top(target, now) < stood);
    } else {
        if (first == 0) return verticalMove(position_, -line);
        verticalScrollBar()->setValue(static_cast<int>(std::max<qsizetype>(0, first - page)));
        const qsizetype now = firstVisibleLine();
        do {
            --target;
        } while (target > 0 && top(target, now) > stood);
    }
    return verticalMove(position_, std::clamp<qsizetype>(target, 0, last) - line);
}

TextBox::Navigation TextBox::navigationTarget(const QKeyEvent* event)
{
    const NavigationKey* key = FindNavigationKey(event);
    if (key == nullptr) return {};
    const auto to = [key](qsizetype target) { return Navigation{target, key->extend}; };
    const auto vertically = [key](qsizetype target, bool page = false) {
        return Navigation{target, key->extend, true, page};
    };
    const qsizetype line = lineOf(position_);
    const bool rightToLeft = lines_.isRightToLeft(line);
    // Without Shift, an arrow first closes the selection towards its side.
    const bool collapse = !key->extend && hasSelection();
    const bool forward = (key->move == Move::Right) != rightToLeft;
    switch (key->move) {
    case Move::Right:
    case Move::Left:
        if (collapse) return to(forward ? selectionEnd() : selectionStart());
        if (forward)
            return to(position_ < lines_.lineEnd(line) ? textscan::NextCluster(text_, position_)
                                                       : std::min(position_ + 1, text_.size()));
        return to(position_ > lineStart(line) ? textscan::PreviousCluster(text_, position_)
                                              : std::max<qsizetype>(position_ - 1, 0));
    case Move::WordRight:
        return to(rightToLeft ? textscan::PreviousWord(text_, position_)
                              : textscan::NextWord(text_, position_));
    case Move::WordLeft:
        return to(rightToLeft ? textscan::NextWord(text_, position_)
                              : textscan::PreviousWord(text_, position_));
    case Move::LineStart: return to(lineStart(line));
    case Move::LineEnd: return to(lines_.lineEnd(line));
    case Move::TextStart: return to(0);
    case Move::TextEnd: return to(text_.size());
    // Selecting, Shift+Down on the last line goes on to the end and Shift+Up on the first
    // to the start.
    case Move::NextLine:
        if (key->extend && line == lines_.lineCount() - 1) return to(text_.size());
        return vertically(verticalMove(position_, 1));
    case Move::PreviousLine:
        if (key->extend && line == 0) return to(0);
        return vertically(verticalMove(position_, -1));
    case Move::NextPage: return vertically(pageMove(1), true);
    case Move::PreviousPage: return vertically(pageMove(-1), true);
    }
    return {};
}

void TextBox::moveCursor(qsizetype position, bool extend)
{
    setSelection(extend ? anchor_ : position, position);
}

void TextBox::ensureVisible(qsizetype offset)
{
    const qsizetype line = lineOf(offset);
    const qsizetype first = firstVisibleLine();
    // The first line in view is in view whatever the lines' height.
    if (line < first)
        verticalScrollBar()->setValue(static_cast<int>(line));
    else if (line > first && line >= first + visibleLineCount())
        verticalScrollBar()->setValue(static_cast<int>(line - visibleLineCount() + 1));

    // The caret's place in the whole line, and the room it needs on either side.
    const bool composing = !preedit_.isEmpty() && offset == position_;
    const qreal x = kMargin + lines_.caretX(offset, composing ? preeditCursor_ : 0);
    QScrollBar* bar = horizontalScrollBar();
    const qreal left = x - kMargin;
    const qreal right = x + 1 + kMargin - viewport()->width();
    if (left < bar->value())
        bar->setValue(static_cast<int>(std::floor(std::min(left, kMaxContentWidth))));
    else if (right > bar->value())
        bar->setValue(static_cast<int>(std::ceil(std::min(right, kMaxContentWidth))));
}

void TextBox::updateMetrics()
{
    lines_.setFont(font(), viewport());
    lines_.setAvailableWidth(viewport()->width() - 2 * kMargin);
    lineHeight_ = 0;
    updateScrollBars();
    viewport()->update();
}

void TextBox::updateScrollBars()
{
    const qreal content = 2 * kMargin + 1 + lines_.width();
    const auto contentWidth = static_cast<int>(std::ceil(std::min(content, kMaxContentWidth)));
    const int width = viewport()->width();
    QScrollBar* bar = horizontalScrollBar();
    bar->setRange(0, std::max(0, contentWidth - width));
    bar->setPageStep(std::max(1, width));
    // A step only where there is room to scroll: the cells are measured from glyphs, which
    // an empty box does not load.
    if (bar->maximum() > 0)
        bar->setSingleStep(std::max(1, static_cast<int>(std::lround(2 * lines_.cellWidth()))));

    // A single line never scrolls down, whatever its height.
    QScrollBar* lines = verticalScrollBar();
    lines->setSingleStep(1);
    if (lines_.lineCount() == 1) {
        lines->setRange(0, 0);
        return;
    }
    const qsizetype visible = visibleLineCount();
    lines->setRange(0, static_cast<int>(std::max<qsizetype>(0, lines_.lineCount() - visible)));
    lines->setPageStep(static_cast<int>(visible));
}

void TextBox::restartBlinking()
{
    if (!hasFocus()) return;
    caretShown_ = true;
    const int flashTime = QApplication::cursorFlashTime();
    if (flashTime > 0)
        blinkTimer_.start(flashTime / 2, this);
    else
        blinkTimer_.stop();
    updateCaret();
}

void TextBox::updateCaret()
{
    const QRect caret = caretRect(position_);
    if (!preedit_.isEmpty()) {
        viewport()->update(QRect(0, caret.top(), viewport()->width(), lineHeight()));
        return;
    }
    viewport()->update(caret.adjusted(-1, 0, 1, 0));
}

TextBox::SelectionNotice::SelectionNotice(TextBox* box)
    : box_(box), start_(box->selectionStart()), end_(box->selectionEnd()), position_(box->position_)
{
}

TextBox::SelectionNotice::~SelectionNotice()
{
    TextBox* box = box_;
    const bool selectionMoved = start_ != box->selectionStart() || end_ != box->selectionEnd();
    if (selectionMoved) box->viewport()->update();
    // Any other move of the caret than Up and Down forgets the x that they keep, and any
    // other than the page keys the place on screen that those keep.
    box->desiredX_ = -1;
    box->pageTop_ = -1;
    if (position_ != box->position_) AnnounceCaret(box, box->position_);
    if (selectionMoved && (box->hasSelection() || start_ != end_))
        AnnounceSelection(box, box->selectionStart(), box->selectionEnd(), box->position_);
    if (selectionMoved) {
        emit box->selectionChanged();
        if ((start_ != end_) != box->hasSelection()) emit box->copyAvailable(box->hasSelection());
    }
    if (position_ != box->position_) emit box->cursorPositionChanged();
    box->cursorMoved();
}
