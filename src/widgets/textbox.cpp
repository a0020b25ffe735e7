/*
 * Shows plain text on a grid of equal cells, one for each UTF-16 unit, and lets the user move a
 * caret, select and copy. The text and its index of line starts change together in setPlainText()
 * and spliceText(), and painting, hit testing and caret moves all rest on that index. A key press
 * or a mouse point is first turned into an offset, which moveCursor() hands to setSelection();
 * that one scrolls, restarts the caret and reports the change. The scroll bars hold the view's
 * position: pixels across, whole lines down. Screen readers work through an adapter that calls the
 * same public methods and counts in int.
 */
#include "textbox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace {

// cellLeft() adds this margin and offsetAt() takes it off again, so a click lands on the cell that
// is drawn there.
constexpr int kMargin = 2;    // blank pixels left and right of the text
constexpr int kTopMargin = 1; // and above the first line
// Scroll bars count in int; a line wider than this many pixels is cut at its width.
constexpr qreal kMaxContentWidth = INT_MAX / 2;
constexpr int kDragScrollInterval = 50; // ms between steps while a drag is held beyond an edge

// Looks at a single UTF-16 unit, so either half of a surrogate pair counts as no word character,
// even where the pair stands for a letter.
bool IsWordCharacter(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Offsets for the accessibility interfaces, which count in int.
int AccessibleOffset(qsizetype offset)
{
    // An offset too large for int is reported as INT_MAX instead of wrapping round to a negative
    // number.
    return static_cast<int>(std::min<qsizetype>(offset, INT_MAX));
}

// How the keyboard moves the caret.
enum class Move {
    NextChar,
    PreviousChar,
    NextWord,
    PreviousWord,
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

// Each movement stands here twice, without and with extending the selection. The table serves both
// the key handler and the shortcut override, so a row added here works in both places.
constexpr std::array kNavigationKeys = {
    NavigationKey{QKeySequence::MoveToNextChar, Move::NextChar, false},
    NavigationKey{QKeySequence::SelectNextChar, Move::NextChar, true},
    NavigationKey{QKeySequence::MoveToPreviousChar, Move::PreviousChar, false},
    NavigationKey{QKeySequence::SelectPreviousChar, Move::PreviousChar, true},
    NavigationKey{QKeySequence::MoveToNextWord, Move::NextWord, false},
    NavigationKey{QKeySequence::SelectNextWord, Move::NextWord, true},
    NavigationKey{QKeySequence::MoveToPreviousWord, Move::PreviousWord, false},
    NavigationKey{QKeySequence::SelectPreviousWord, Move::PreviousWord, true},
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
    // The platform decides which keys stand for a standard key, so the event is compared with each
    // row and the first match wins. The result points into the constant table and stays valid.
    for (const NavigationKey& entry : kNavigationKeys) {
        if (event->matches(entry.key)) return &entry;
    }
    return nullptr;
}

// The box as screen readers see it: multi-line, selectable text, editable unless the box
// is read-only.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The caller gets a bare void pointer, so the cast to the exact interface has to happen
        // here: with several base classes each one lies at its own address within the object.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        // A read-only box does not offer the editing interface from here; the question goes on to
        // the base class.
        if (type == QAccessible::EditableTextInterface && !box()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        state.editable = !box()->isReadOnly();
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value) return box()->toPlainText();
        return QAccessibleWidget::text(type);
    }

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override
    {
        *startOffset = *endOffset = 0;
        // There is at most one selection, with index 0. For another index, or with nothing
        // selected, both offsets stay 0.
        if (selectionIndex == 0 && box()->hasSelection()) {
            *startOffset = AccessibleOffset(box()->selectionStart());
            *endOffset = AccessibleOffset(box()->selectionEnd());
        }
    }
    int selectionCount() const override { return box()->hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        // The box holds a single selection, so an added one replaces the one before.
        box()->setSelection(startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        // Removing the selection leaves the caret in place and brings the anchor to it.
        if (selectionIndex == 0)
            box()->setSelection(box()->cursorPosition(), box()->cursorPosition());
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0) box()->setSelection(startOffset, endOffset);
    }
    int cursorPosition() const override { return AccessibleOffset(box()->cursorPosition()); }
    void setCursorPosition(int position) override { box()->setSelection(position, position); }
    QString text(int startOffset, int endOffset) const override
    {
        // After clamping, the length cannot be negative, which matters because mid() reads a
        // length of -1 as everything up to the end.
        const Unit unit = clamped(startOffset, endOffset);
        return box()->toPlainText().mid(unit.start, unit.end - unit.start);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        const Unit at = unitAt(offset, boundary);
        // The unit before is the one that holds the character just left of this one. In "ab cd",
        // the word at offset 4 is 3 to 5, so the unit before it is 2 to 3, the space: a run of
        // other characters counts as a unit too.
        if (at.start == 0) return emptyAt(offset, startOffset, endOffset);
        return textOf(unitAt(at.start - 1, boundary), startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        const Unit at = unitAt(offset, boundary);
        // Nothing follows the last unit, so the answer is an empty range at the end of the text.
        if (at.end >= characterCount()) return emptyAt(characterCount(), startOffset, endOffset);
        return textOf(unitAt(at.end, boundary), startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        return textOf(unitAt(offset, boundary), startOffset, endOffset);
    }
    int characterCount() const override { return AccessibleOffset(box()->toPlainText().size()); }
    QRect characterRect(int offset) const override
    {
        // The box answers in viewport coordinates, while the accessibility interface wants screen
        // coordinates.
        const QRect cell = box()->characterRect(offset);
        return {box()->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = box()->viewport()->mapFromGlobal(point);
        // offsetAt() finds the nearest offset for a point anywhere, so a point outside the
        // viewport has to be turned away first.
        if (!box()->viewport()->rect().contains(local)) return -1;
        return AccessibleOffset(box()->offsetAt(local));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        const qsizetype anchor = box()->anchorPosition();
        const qsizetype position = box()->cursorPosition();
        box()->setSelection(endIndex, endIndex);
        box()->setSelection(startIndex, startIndex);
        box()->setSelection(anchor, position);
    }
    QString attributes(int /*offset*/, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        // The text has no formatting to report, so one run without attributes covers all of it.
        return {};
    }

    void deleteText(int startOffset, int endOffset) override
    {
        // Edits from a screen reader are not made here: the clamped range goes to
        // replaceForUser(), and the box decides what becomes of it.
        const Unit unit = clamped(startOffset, endOffset);
        box()->replaceForUser(unit.start, unit.end, QString());
    }
    void insertText(int offset, const QString& text) override
    {
        // An insertion is a replacement of the empty range at the offset.
        const Unit unit = clamped(offset, offset);
        box()->replaceForUser(unit.start, unit.start, text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        const Unit unit = clamped(startOffset, endOffset);
        box()->replaceForUser(unit.start, unit.end, text);
    }

private:
    struct Unit {
        int start;
        int end;
    };

    TextBox* box() const { return static_cast<TextBox*>(widget()); }

    Unit clamped(int startOffset, int endOffset) const
    {
        // The end is clamped to no less than the start, so a reversed range becomes an empty one:
        // 5 to 2 in a text of 10 gives 5 to 5.
        const int start = std::clamp(startOffset, 0, characterCount());
        return {start, std::clamp(endOffset, start, characterCount())};
    }

    // The character, word, line or whole text around offset.
    Unit unitAt(int offset, QAccessible::TextBoundaryType boundary) const
    {
        const QString all = box()->toPlainText();
        const int size = characterCount();
        // An empty text has to leave here, because the clamp below would otherwise get an upper
        // bound of -1.
        if (boundary == QAccessible::NoBoundary || size == 0) return {0, size};
        // An offset at the very end stands for the last character.
        const int at = std::clamp(offset, 0, size - 1);
        switch (boundary) {
        case QAccessible::CharBoundary: {
            // Both halves of a surrogate pair are given as one character when the offset is at its
            // first half.
            const bool pair =
                all[at].isHighSurrogate() && at + 1 < size && all[at + 1].isLowSurrogate();
            return {at, at + (pair ? 2 : 1)};
        }
        case QAccessible::WordBoundary: {
            // The character at the offset decides the kind of run, and the run then grows both
            // ways while the kind stays the same. Unlike wordStart(), this one does not stop at
            // line breaks.
            const bool word = IsWordCharacter(all[at]);
            int start = at;
            while (start > 0 && IsWordCharacter(all[start - 1]) == word) --start;
            int end = at + 1;
            while (end < size && IsWordCharacter(all[end]) == word) ++end;
            return {start, end};
        }
        default: { // sentences and paragraphs are lines here
            // The line break belongs to the line it ends. In "ab\ncd", offset 1 gives 0 to 3 and
            // offset 3 gives 3 to 5.
            const qsizetype lineBreak = all.indexOf(u'\n', at);
            // Offset 0 needs its own case, because lastIndexOf() takes a start of -1 as the last
            // character and would search the whole text. When no break is found, -1 + 1 gives the
            // start of the text.
            const int start = at == 0 ? 0 : AccessibleOffset(all.lastIndexOf(u'\n', at - 1) + 1);
            return {start, lineBreak < 0 ? size : AccessibleOffset(lineBreak + 1)};
        }
        }
    }

    QString textOf(Unit unit, int* startOffset, int* endOffset) const
    {
        *startOffset = unit.start;
        *endOffset = unit.end;
        return box()->toPlainText().mid(unit.start, unit.end - unit.start);
    }

    static QString emptyAt(int offset, int* startOffset, int* endOffset)
    {
        *startOffset = *endOffset = offset;
        return {};
    }
};

QAccessibleInterface* TextBoxAccessibleFactory(const QString& className, QObject* object)
{
    // Asked for every class from the object's own up, so this also answers for subclasses.
    if (className == QLatin1String("TextBox")) {
        // The name comes as a plain string, so the object's real type is checked before the
        // adapter relies on it.
        if (auto* box = qobject_cast<TextBox*>(object)) return new TextBoxAccessible(box);
    }
    // A null answer leaves the object to the other factories.
    return nullptr;
}

} // namespace

TextBox::TextBox(QPalette::ColorRole textRole, QWidget* parent)
    : QAbstractScrollArea(parent), textRole_(textRole)
{
    // The first box made installs the factory; the static variable keeps later boxes from
    // installing it again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&TextBoxAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    setFocusPolicy(Qt::StrongFocus);
    // Shown at all times, so the height left for the lines does not change with the length of the
    // text.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Hidden but still in use: its value is the number of the first line shown, which
    // firstVisibleLine() reads.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(true);
    viewport()->setCursor(Qt::IBeamCursor);
    // Sets the cell width and line height that hit testing, painting and scrolling divide by.
    updateMetrics();
}

TextBox::~TextBox() = default;

void TextBox::setPlainText(const QString& text)
{
    // The old text and selection are kept before anything changes, since the reports at the end
    // compare them with the new state.
    const QString oldText = text_;
    const qsizetype oldStart = selectionStart();
    const qsizetype oldEnd = selectionEnd();
    const qsizetype oldPosition = position_;
    text_ = text;
    // The old offsets may lie beyond the new text, so they go back to 0 before the lines are
    // indexed again.
    anchor_ = position_ = 0;
    // Has to come before the steps below, which ask for lines by offset and would otherwise read
    // the old text's line starts.
    indexLines();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    restartBlinking();
    viewport()->update();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent update(this, 0, oldText, text_);
        QAccessible::updateAccessibility(&update);
    }
    // Comes last, so that whoever receives the signals finds the text, the index and the view
    // already in their new state.
    notifySelection(oldStart, oldEnd, oldPosition);
}

QString TextBox::toPlainText() const { return text_; }

qsizetype TextBox::cursorPosition() const { return position_; }

qsizetype TextBox::anchorPosition() const { return anchor_; }

// The anchor may stand on either side of the caret, so the ends are sorted here. The selection
// runs up to, but not including, selectionEnd().
qsizetype TextBox::selectionStart() const { return std::min(anchor_, position_); }

qsizetype TextBox::selectionEnd() const { return std::max(anchor_, position_); }

bool TextBox::hasSelection() const { return anchor_ != position_; }

QString TextBox::selectedText() const
{
    return text_.mid(selectionStart(), selectionEnd() - selectionStart());
}

// The anchor is the end that stays and position is the caret, so anchor 5 with position 2 selects
// 2 to 5 with the caret at the left. Values outside the text are clamped to it.
void TextBox::setSelection(qsizetype anchor, qsizetype position)
{
    const qsizetype oldStart = selectionStart();
    const qsizetype oldEnd = selectionEnd();
    const qsizetype oldPosition = position_;
    anchor_ = std::clamp<qsizetype>(anchor, 0, text_.size());
    position_ = std::clamp<qsizetype>(position, 0, text_.size());
    // Needs the new position_, since it adds the input method's cursor only for the offset where
    // the caret stands.
    ensureVisible(position_);
    restartBlinking();
    notifySelection(oldStart, oldEnd, oldPosition);
}

void TextBox::selectAll()
{
    // The view stays where it is, as in the stock text boxes.
    const qsizetype oldStart = selectionStart();
    const qsizetype oldEnd = selectionEnd();
    const qsizetype oldPosition = position_;
    anchor_ = 0;
    position_ = text_.size();
    // There is no call to ensureVisible() before this one, which is what keeps the view from
    // jumping to the end.
    restartBlinking();
    notifySelection(oldStart, oldEnd, oldPosition);
}

void TextBox::copy()
{
    // Without a selection the clipboard keeps what it has.
    if (hasSelection()) QGuiApplication::clipboard()->setText(selectedText());
}

// The menu is a child of the box and is deleted with it at the latest. Its items are enabled by
// the state at this moment and do not follow later changes.
QMenu* TextBox::createStandardContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    addMenuItem(menu, QtMenuText("&Copy"), QKeySequence::Copy, "edit-copy", hasSelection(),
                [this] { copy(); });
    menu->addSeparator();
    addMenuItem(menu, QtMenuText("Select All"), QKeySequence::SelectAll, "select-all",
                !text_.isEmpty(), [this] { selectAll(); });
    return menu;
}

QString TextBox::QtMenuText(const char* caption)
{
    // Looks the caption up among Qt's own translations for its text widgets. The caption must
    // match Qt's source text to the letter, "&" included, or it comes back untranslated.
    return QCoreApplication::translate("QWidgetTextControl", caption);
}

void TextBox::addMenuItem(QMenu* menu, const QString& caption, QKeySequence::StandardKey key,
                          const char* name, bool enabled, const std::function<void()>& run)
{
    // The key is only written into the caption, after a tab that puts it in the menu's shortcut
    // column. The action itself gets no shortcut; the box handles the key in keyPressEvent().
    const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
    QAction* action =
        menu->addAction(shortcut.isEmpty() ? caption : caption + u'\t' + shortcut, menu, run);
    action->setObjectName(QLatin1String(name));
    action->setEnabled(enabled);
}

// Edits asked for through the accessibility interface end here, and this version changes nothing.
void TextBox::replaceForUser(qsizetype /*start*/, qsizetype /*end*/, const QString& /*text*/) {}

// The rectangle is in viewport coordinates and may lie outside the visible part. The end of the
// text is a valid offset too: it gives the empty cell where the caret stands after the last
// character.
QRect TextBox::characterRect(qsizetype offset) const
{
    const qsizetype at = std::clamp<qsizetype>(offset, 0, text_.size());
    const qsizetype line = lineOf(at);
    const qreal left = cellLeft(displayColumn(line, at));
    // Cell widths can be fractions, so the rectangle is rounded outwards to whole pixels.
    return QRectF(left, lineTop(line), cellWidth_, lineHeight_).toAlignedRect();
}

qsizetype TextBox::offsetAt(const QPoint& point) const
{
    const qsizetype row = point.y() < kTopMargin ? -1 : (point.y() - kTopMargin) / lineHeight_;
    // Points above the first line or below the last one count as being on that line.
    const qsizetype line = std::clamp<qsizetype>(firstVisibleLine() + row, 0, lineCount() - 1);
    // Rounded to the nearest edge between cells, so a click on the right half of a character lands
    // after it. With cells of 8 pixels and no scrolling, x = 13 gives 1.375 and column 1, x = 15
    // gives 1.625 and column 2.
    const qreal column =
        std::round((point.x() + horizontalScrollBar()->value() - kMargin) / cellWidth_);
    // The break is not part of the length, so a point to the right of the text gives the end of
    // that line and not the start of the next.
    const qsizetype length = lineLength(line);
    const qsizetype offset =
        lineStart(line)
        + static_cast<qsizetype>(std::clamp<qreal>(column, 0, static_cast<qreal>(length)));
    // Never between the two halves of a surrogate pair.
    if (offset > 0 && offset < text_.size() && text_[offset].isLowSurrogate()
        && text_[offset - 1].isHighSurrogate())
        return offset - 1;
    return offset;
}

// Has to name the same keys that keyPressEvent() acts on: one that is handled there but missing
// here could be taken by a window's shortcut first.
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
        // Once the override is accepted, Qt sends the key to the box as an ordinary key press.
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

void TextBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // The colours follow the focus of the box itself, so its selection looks inactive while
    // another widget of the same window has the focus.
    const QPalette::ColorGroup group = !isEnabled() ? QPalette::Disabled
                                       : hasFocus() ? QPalette::Active
                                                    : QPalette::Inactive;
    const QColor textColor = palette().color(group, textRole_);
    const QColor highlight = palette().color(group, QPalette::Highlight);
    const QColor highlightedText = palette().color(group, QPalette::HighlightedText);
    painter.setFont(font());
    const QString& text = text_;

    const qreal scroll = horizontalScrollBar()->value();
    // The first cell that may reach into view. With cells of 8 pixels and a scroll of 50, (50 - 2)
    // / 8 gives column 6. Unscrolled, the margin makes this negative, hence the lower bound of 0.
    const auto firstColumn =
        static_cast<qsizetype>(std::max<qreal>(0, std::floor((scroll - kMargin) / cellWidth_)));
    // Two cells more than fit across, for those cut by the left and right edges.
    const auto columnsInView =
        static_cast<qsizetype>(std::ceil(viewport()->width() / cellWidth_)) + 2;
    const qsizetype firstLine = firstVisibleLine();
    // One line more than fits whole, for the one cut by the lower edge.
    const qsizetype endLine = std::min(lineCount(), firstLine + visibleLineCount() + 1);
    const qsizetype selectedFrom = selectionStart();
    const qsizetype selectedTo = selectionEnd();
    const QRect dirty = event->rect();
    const qsizetype caretLine = lineOf(position_);

    for (qsizetype line = firstLine; line < endLine; ++line) {
        const int top = lineTop(line);
        // A blinking caret asks for a few pixels of one line only, so lines outside the area to
        // repaint are skipped.
        if (top > dirty.bottom() || top + lineHeight_ <= dirty.top()) continue;
        const qsizetype start = lineStart(line);
        // On the caret's line the text that an input method composes stands at the caret
        // and pushes the rest of the line to the right.
        const qsizetype composing = line == caretLine ? preedit_.size() : 0;
        // Has a meaning only on the caret's line; on other lines composing is 0, and offsetOf()
        // then returns before the value can matter.
        const qsizetype caretColumn = position_ - start;
        const qsizetype length = lineLength(line) + composing;
        const qsizetype from = std::min(firstColumn, length);
        const qsizetype to = std::min(length, firstColumn + columnsInView);
        // Turns a column on screen into an offset in the text. With the line starting at 10, the
        // caret in column 3 and two composed characters, column 2 is offset 12, columns 3 and 4
        // are -1 and column 5 is offset 13.
        const auto offsetOf = [&](qsizetype column) { // -1 inside the composed text
            if (column < caretColumn || composing == 0) return start + column;
            return column < caretColumn + composing ? -1 : start + column - composing;
        };
        const auto selected = [&](qsizetype column) {
            // Composed text gives -1, which lies before any selection and so is never highlighted.
            const qsizetype offset = offsetOf(column);
            return offset >= selectedFrom && offset < selectedTo;
        };
        // The highlight of the whole line is painted before its characters, so that it cannot
        // cover a glyph that reaches beyond its cell.
        for (qsizetype column = from; column < to;) {
            if (!selected(column)) {
                ++column;
                continue;
            }
            // Neighbouring selected cells are filled as one rectangle, which leaves no seams where
            // cell edges fall between pixels.
            qsizetype end = column + 1;
            while (end < to && selected(end)) ++end;
            painter.fillRect(QRectF(cellLeft(column), top,
                                    static_cast<qreal>(end - column) * cellWidth_, lineHeight_),
                             highlight);
            column = end;
        }
        for (qsizetype column = from; column < to; ++column) {
            // From here a character comes from one of two strings, the composed text or the box's
            // own, with its index and end counted in that string.
            const qsizetype offset = offsetOf(column);
            const QString& source = offset < 0 ? preedit_ : text;
            const qsizetype at = offset < 0 ? column - caretColumn : offset;
            const qsizetype sourceEnd = offset < 0 ? preedit_.size() : start + lineLength(line);
            const QChar c = source[at];
            // Control characters such as tabs keep their cell but leave it blank.
            if (c.unicode() < 0x20 || c.unicode() == 0x7F) continue;
            // The pair was drawn from the cell of its first half; the second half's cell gets no
            // glyph of its own.
            if (c.isLowSurrogate() && at > 0 && source[at - 1].isHighSurrogate()) continue;
            const bool pair =
                c.isHighSurrogate() && at + 1 < sourceEnd && source[at + 1].isLowSurrogate();
            painter.setPen(offset >= 0 && selected(column) ? highlightedText : textColor);
            // drawText() places a glyph by its baseline, which lies the font's ascent below the
            // top of the line.
            const QPointF origin(cellLeft(column), top + ascent_);
            painter.drawText(origin, pair ? source.mid(at, 2) : QString(c));
        }
        if (composing > 0) {
            // The composed text is underlined, as input methods expect.
            const qreal left = cellLeft(caretColumn);
            const int underline = top + ascent_ + 1;
            painter.fillRect(QRectF(left, underline, static_cast<qreal>(composing) * cellWidth_, 1),
                             textColor);
        }
    }

    if (caretShown_) {
        // This is where the composed text begins, as displayColumn() pushes only what lies after
        // the caret. The input method's own cursor is added to it below.
        QRect caret = characterRect(position_);
        if (!preedit_.isEmpty())
            caret.translate(
                static_cast<int>(std::lround(static_cast<qreal>(preeditCursor_) * cellWidth_)), 0);
        painter.fillRect(QRect(caret.left(), caret.top(), 1, lineHeight_), textColor);
    }
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // The ranges of both scroll bars depend on how much the viewport can show.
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
        return;
    }
    bool extend = false;
    // A target of -1 means that the key moves nothing; 0 is a real target, the start of the text.
    const qsizetype target = navigationTarget(event, &extend);
    if (target >= 0) {
        moveCursor(target, extend);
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
    selectingWithMouse_ = true;
    // With Shift the anchor stays and the selection reaches to the click; otherwise anchor and
    // caret both go there.
    moveCursor(offsetAt(event->position().toPoint()),
               (event->modifiers() & Qt::ShiftModifier) != 0);
}

void TextBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!selectingWithMouse_ || !(event->buttons() & Qt::LeftButton)) return;
    // Kept for the timer, which repeats the last step while the mouse is held still outside the
    // box.
    lastMousePosition_ = event->position().toPoint();
    extendSelectionTo(lastMousePosition_);
    // Held beyond an edge, the selection goes on growing, as in the stock text boxes.
    if (viewport()->rect().contains(lastMousePosition_))
        dragScrollTimer_.stop();
    else if (!dragScrollTimer_.isActive())
        dragScrollTimer_.start(kDragScrollInterval, this);
}

void TextBox::extendSelectionTo(const QPoint& point)
{
    // The point is first brought back inside, so the selection reaches what is visible at the
    // edge. The steps below then go a little further, setSelection() scrolls there, and the next
    // tick starts from the new edge.
    const QRect inside = viewport()->rect();
    const QPoint clamped(std::clamp(point.x(), inside.left(), inside.right()),
                         std::clamp(point.y(), inside.top(), inside.bottom()));
    qsizetype target = offsetAt(clamped);
    // Beyond the left or right edge: one cell further for every few pixels of distance.
    const int beyond = point.x() < inside.left()    ? point.x() - inside.left()
                       : point.x() > inside.right() ? point.x() - inside.right()
                                                    : 0;
    if (beyond != 0) {
        const qsizetype line = lineOf(target);
        // 10 pixels beyond the edge make 1 + 10 / 4 = 3 cells in each step, so pulling further
        // scrolls faster. The target stays within its line.
        const qsizetype cells = 1 + std::abs(beyond) / 4;
        target = std::clamp(target + (beyond < 0 ? -cells : cells), lineStart(line),
                            lineStart(line) + lineLength(line));
    } else if (point.y() != clamped.y()) {
        // Above or below, the distance does not count: each step takes one line. This applies only
        // when the point is not also beyond the left or right edge.
        target = verticalMove(target, point.y() < clamped.y() ? -1 : 1);
    }
    moveCursor(target, true);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !selectingWithMouse_) {
        event->ignore();
        return;
    }
    selectingWithMouse_ = false;
    dragScrollTimer_.stop();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Platforms with a separate mouse selection, such as X11, get the selected text for pasting
    // with the middle button.
    if (hasSelection() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // selectingWithMouse_ is left unset here, so moving the mouse before the release does not
    // change the word just selected.
    if (event->button() != Qt::LeftButton || text_.isEmpty()) return;
    const qsizetype at = offsetAt(event->position().toPoint());
    const qsizetype line = lineOf(at);
    // An empty line has no character to start from, and stepping back to its last character would
    // leave the line.
    if (lineLength(line) == 0) return;
    // The run of word characters (or of other characters) under the pointer.
    const qsizetype inLine = std::min(at, lineStart(line) + lineLength(line) - 1);
    setSelection(wordStart(inLine), wordEnd(inLine));
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Works only while the box has the focus, which it has by now. The repaint that follows gives
    // the selection its active colours.
    restartBlinking();
    viewport()->update();
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    // Without the focus there is no caret, so the timer stops and the caret is marked as hidden
    // before the repaint.
    blinkTimer_.stop();
    caretShown_ = false;
    viewport()->update();
}

void TextBox::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // A new font changes every cell and thus the scroll ranges; updateMetrics() also asks for the
    // repaint.
    if (event->type() == QEvent::FontChange)
        updateMetrics();
    else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange
             || event->type() == QEvent::ActivationChange)
        viewport()->update();
}

void TextBox::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == dragScrollTimer_.timerId()) {
        // Goes through the same step as a mouse move, with the last known point, so the selection
        // grows even without new mouse events.
        extendSelectionTo(lastMousePosition_);
        return;
    }
    if (event->timerId() != blinkTimer_.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    caretShown_ = !caretShown_;
    updateCaret();
}

// Replaces length units from start; anchor and position are offsets in the resulting text. It
// neither scrolls nor reports the change, so the caller has to do both.
void TextBox::spliceText(qsizetype start, qsizetype length, const QString& text, qsizetype anchor,
                         qsizetype position)
{
    if (start == 0 && length == text_.size())
        text_ = text; // shared, not copied
    else
        text_.replace(start, length, text);
    anchor_ = std::clamp<qsizetype>(anchor, 0, text_.size());
    position_ = std::clamp<qsizetype>(position, 0, text_.size());
    // The line starts are rebuilt from the whole text, so any earlier line number may now mean
    // another line.
    indexLines();
    viewport()->update();
}

void TextBox::setPreedit(const QString& text, qsizetype cursor)
{
    // The composed text stays outside text_: it takes up columns on screen but no offsets, and
    // selection and copying do not see it.
    preedit_ = text;
    preeditCursor_ = std::clamp<qsizetype>(cursor, 0, text.size());
    // Called after preeditCursor_ is set, since the place to bring into view lies that many cells
    // past the caret.
    ensureVisible(position_);
    viewport()->update();
}

qsizetype TextBox::lineCount() const { return static_cast<qsizetype>(lineStarts_.size()); }

qsizetype TextBox::lineOf(qsizetype offset) const
{
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), offset);
    return std::max<qsizetype>(0, (after - lineStarts_.begin()) - 1);
}

// The line is not checked: it must lie between 0 and lineCount() - 1, which callers get from
// lineOf() or by clamping.
qsizetype TextBox::lineStart(qsizetype line) const
{
    return lineStarts_[static_cast<std::size_t>(line)];
}

qsizetype TextBox::lineLength(qsizetype line) const
{
    // The next line's start less one leaves the break out; the last line has none and runs to the
    // end of the text.
    const qsizetype end = line + 1 < lineCount() ? lineStart(line + 1) - 1 : text_.size();
    return end - lineStart(line);
}

qsizetype TextBox::displayColumn(qsizetype line, qsizetype offset) const
{
    const qsizetype column = offset - lineStart(line);
    // Only offsets after the caret are pushed aside by composed text. The caret's own offset keeps
    // its column, and painting builds on that.
    const bool pushed = !preedit_.isEmpty() && offset > position_ && line == lineOf(position_);
    return pushed ? column + preedit_.size() : column;
}

qsizetype TextBox::firstVisibleLine() const { return verticalScrollBar()->value(); }

qsizetype TextBox::visibleLineCount() const
{
    // Counts whole lines only, but at least one, so that a page step moves even in a box lower
    // than a line.
    return std::max(1, (viewport()->height() - kTopMargin) / lineHeight_);
}

qreal TextBox::cellLeft(qsizetype column) const
{
    return kMargin + static_cast<qreal>(column) * cellWidth_ - horizontalScrollBar()->value();
}

int TextBox::lineTop(qsizetype line) const
{
    // Negative for lines above the view. The difference is taken before the cast, so large line
    // numbers do no harm near the view.
    return kTopMargin + static_cast<int>(line - firstVisibleLine()) * lineHeight_;
}

// The offset must be that of a character, not the end of the text. The run stops at line breaks,
// so a double click stays within its line.
qsizetype TextBox::wordStart(qsizetype offset) const
{
    const bool word = IsWordCharacter(text_[offset]);
    qsizetype start = offset;
    while (start > 0 && text_[start - 1] != u'\n' && IsWordCharacter(text_[start - 1]) == word)
        --start;
    return start;
}

qsizetype TextBox::wordEnd(qsizetype offset) const
{
    const bool word = IsWordCharacter(text_[offset]);
    qsizetype end = offset + 1;
    while (end < text_.size() && text_[end] != u'\n' && IsWordCharacter(text_[end]) == word) ++end;
    return end;
}

// Skips what is not part of a word, line breaks included, then the word itself. In "foo, bar",
// offset 5 goes back over the space and comma to 3 and then to 0.
qsizetype TextBox::previousWordStart(qsizetype offset) const
{
    qsizetype at = offset;
    while (at > 0 && !IsWordCharacter(text_[at - 1])) --at;
    while (at > 0 && IsWordCharacter(text_[at - 1])) --at;
    return at;
}

// Leaves the current word first and then skips to the next one: in "foo, bar", offset 0 goes to 3
// and then to 5. Without a further word it ends at the end of the text.
qsizetype TextBox::nextWordStart(qsizetype offset) const
{
    qsizetype at = offset;
    const qsizetype end = text_.size();
    while (at < end && IsWordCharacter(text_[at])) ++at;
    while (at < end && !IsWordCharacter(text_[at])) ++at;
    return at;
}

qsizetype TextBox::nextCharacter(qsizetype offset) const
{
    if (offset >= text_.size()) return text_.size();
    // A surrogate pair is passed in one step, so the caret does not stop between its halves.
    const bool pair = text_[offset].isHighSurrogate() && offset + 1 < text_.size()
                      && text_[offset + 1].isLowSurrogate();
    return offset + (pair ? 2 : 1);
}

qsizetype TextBox::previousCharacter(qsizetype offset) const
{
    if (offset <= 0) return 0;
    const bool pair =
        offset >= 2 && text_[offset - 1].isLowSurrogate() && text_[offset - 2].isHighSurrogate();
    return offset - (pair ? 2 : 1);
}

qsizetype TextBox::verticalMove(qsizetype offset, qsizetype lines) const
{
    const qsizetype line = lineOf(offset);
    const qsizetype target = std::clamp<qsizetype>(line + lines, 0, lineCount() - 1);
    // On the first line a move up goes to the start of the line, and on the last a move down goes
    // to its end.
    if (target == line) return lines < 0 ? lineStart(line) : lineStart(line) + lineLength(line);
    // A shorter line cuts the column: from column 10 to a line of 4 characters the caret lands at
    // 4, and the next move starts from there.
    const qsizetype column = std::min(offset - lineStart(line), lineLength(target));
    return lineStart(target) + column;
}

qsizetype TextBox::navigationTarget(const QKeyEvent* event, bool* extend) const
{
    const NavigationKey* key = FindNavigationKey(event);
    // The caller's extend keeps its value in this case.
    if (key == nullptr) return -1;
    *extend = key->extend;
    const qsizetype line = lineOf(position_);
    // Without Shift, an arrow first closes the selection towards its side.
    const bool collapse = !key->extend && hasSelection();
    switch (key->move) {
    case Move::NextChar: return collapse ? selectionEnd() : nextCharacter(position_);
    case Move::PreviousChar: return collapse ? selectionStart() : previousCharacter(position_);
    // Words, lines and pages start from the caret even with a selection; only the single-character
    // moves above close it first.
    case Move::NextWord: return nextWordStart(position_);
    case Move::PreviousWord: return previousWordStart(position_);
    case Move::LineStart: return lineStart(line);
    case Move::LineEnd: return lineStart(line) + lineLength(line);
    case Move::TextStart: return 0;
    case Move::TextEnd: return text_.size();
    case Move::NextLine: return verticalMove(position_, 1);
    case Move::PreviousLine: return verticalMove(position_, -1);
    case Move::NextPage: return verticalMove(position_, visibleLineCount());
    case Move::PreviousPage: return verticalMove(position_, -visibleLineCount());
    }
    return -1;
}

void TextBox::moveCursor(qsizetype position, bool extend)
{
    // Extending keeps the anchor, so repeated moves grow or shrink the selection from the same
    // fixed end.
    setSelection(extend ? anchor_ : position, position);
}

void TextBox::ensureVisible(qsizetype offset)
{
    const qsizetype line = lineOf(offset);
    const qsizetype first = firstVisibleLine();
    const qsizetype visible = visibleLineCount();
    if (line < first)
        verticalScrollBar()->setValue(static_cast<int>(line));
    else if (line >= first + visible)
        verticalScrollBar()->setValue(static_cast<int>(line - visible + 1));

    // The caret's place in the whole line, and the room it needs on either side.
    const qsizetype column = offset - lineStart(line) + (offset == position_ ? preeditCursor_ : 0);
    const qreal x = kMargin + static_cast<qreal>(column) * cellWidth_;
    QScrollBar* bar = horizontalScrollBar();
    // The caret is in view while the scroll value lies between right and left: the first still
    // fits the caret and margin at the right edge, the second at the left edge. With cells of 8
    // pixels, column 50 and a width of 200, x is 402 and right is 205.
    const qreal left = x - kMargin;
    const qreal right = x + 1 + kMargin - viewport()->width();
    if (left < bar->value())
        bar->setValue(static_cast<int>(std::floor(std::min(left, kMaxContentWidth))));
    else if (right > bar->value())
        bar->setValue(static_cast<int>(std::ceil(std::min(right, kMaxContentWidth))));
}

void TextBox::indexLines()
{
    // The first line always starts at 0, so even an empty text has one line, and a text ending in
    // a break has an empty last one: "a\n" gives the starts 0 and 2.
    lineStarts_.assign(1, 0);
    longestLine_ = 0;
    qsizetype from = 0;
    for (qsizetype lineBreak; (lineBreak = text_.indexOf(u'\n', from)) >= 0; from = lineBreak + 1) {
        longestLine_ = std::max(longestLine_, lineBreak - from);
        lineStarts_.push_back(lineBreak + 1);
    }
    // The last line has no break to end it, so the loop has not measured it.
    longestLine_ = std::max(longestLine_, text_.size() - from);
    updateScrollBars();
}

void TextBox::updateMetrics()
{
    const QFontMetricsF metrics(font());
    // Every character gets the width of an M, whatever its own width. The lower bounds of 1 here
    // and for the line height keep the divisions elsewhere from dividing by zero.
    cellWidth_ = std::max<qreal>(1, metrics.horizontalAdvance(QLatin1Char('M')));
    const QFontMetrics whole(font());
    lineHeight_ = std::max(1, whole.lineSpacing());
    ascent_ = whole.ascent();
    updateScrollBars();
    viewport()->update();
}

void TextBox::updateScrollBars()
{
    // Both margins and one pixel for a caret at the end of the longest line. With 50 cells of 8
    // pixels that is 405; in a width of 200 the bar ends at 205, just what ensureVisible() asks
    // for at column 50.
    const qreal content = 2 * kMargin + 1 + static_cast<qreal>(longestLine_) * cellWidth_;
    const auto contentWidth = static_cast<int>(std::ceil(std::min(content, kMaxContentWidth)));
    const int width = viewport()->width();
    QScrollBar* bar = horizontalScrollBar();
    bar->setRange(0, std::max(0, contentWidth - width));
    bar->setPageStep(std::max(1, width));
    bar->setSingleStep(std::max(1, static_cast<int>(std::lround(2 * cellWidth_))));

    const qsizetype visible = visibleLineCount();
    QScrollBar* lines = verticalScrollBar();
    // The last position shows a full page: 30 lines with 10 visible end at 20. A text that fits
    // leaves the range at 0.
    lines->setRange(0, static_cast<int>(std::max<qsizetype>(0, lineCount() - visible)));
    lines->setPageStep(static_cast<int>(visible));
    lines->setSingleStep(1);
}

void TextBox::restartBlinking()
{
    if (!hasFocus()) return;
    caretShown_ = true;
    // The flash time covers one whole cycle, shown and hidden, so the timer runs at half of it.
    // Without a positive time the caret stays on steadily.
    const int flashTime = QApplication::cursorFlashTime();
    if (flashTime > 0)
        blinkTimer_.start(flashTime / 2, this);
    else
        blinkTimer_.stop();
    updateCaret();
}

void TextBox::updateCaret()
{
    QRect cell = characterRect(position_);
    if (!preedit_.isEmpty()) {
        // While text is being composed the caret stands somewhere to the right of this cell, so
        // everything from here to the edge is repainted.
        viewport()->update(QRect(cell.left() - 1, cell.top(), viewport()->width(), lineHeight_));
        return;
    }
    // The caret's pixel and one on either side, as its position may have been rounded.
    viewport()->update(QRect(cell.left() - 1, cell.top(), 3, lineHeight_));
}

void TextBox::notifySelection(qsizetype oldStart, qsizetype oldEnd, qsizetype oldPosition)
{
    // A caret that moves without a selection changes both ends as well, from 3 and 3 to 4 and 4
    // for example, and so counts as a moved selection.
    const bool selectionMoved = oldStart != selectionStart() || oldEnd != selectionEnd();
    if (selectionMoved) viewport()->update();
    if (selectionMoved && QAccessible::isActive()) {
        QAccessibleTextSelectionEvent selection(this, AccessibleOffset(selectionStart()),
                                                AccessibleOffset(selectionEnd()));
        selection.setCursorPosition(AccessibleOffset(position_));
        QAccessible::updateAccessibility(&selection);
    } else if (oldPosition != position_ && QAccessible::isActive()) {
        // Reached when the caret moves while both ends stay, as when anchor and caret change
        // places. Otherwise the selection event already carries the caret's position.
        QAccessibleTextCursorEvent cursor(this, AccessibleOffset(position_));
        QAccessible::updateAccessibility(&cursor);
    }
    if (selectionMoved) {
        emit selectionChanged();
        // Sent only when a selection appears or vanishes, not when it merely changes its size.
        if ((oldStart != oldEnd) != hasSelection()) emit copyAvailable(hasSelection());
    }
    if (oldPosition != position_) emit cursorPositionChanged();
    // Called on each pass, even when neither the selection nor the caret has changed.
    cursorMoved();
}
