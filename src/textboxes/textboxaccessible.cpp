/*
 * Adapts a TextBox to Qt's accessibility interfaces, so that a screen reader can read, select and
 * edit its text, and sends the events that announce changes. The adapter has no state of its own:
 * each method asks the box again. Offsets arrive as int, and a range is clamped to the text before
 * it is cut out or replaced; the box's qsizetype offsets go back through AccessibleOffset. Queries
 * for a unit of text pass through unitAt, and edits through the box's replaceForUser. The factory
 * has to be installed before Qt looks for a box's adapter.
 */
#include "textboxaccessible.h"

#include "textbox.h"
#include "textscan.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMap>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <climits>

namespace {

// The box as screen readers see it: multi-line, selectable text, editable unless the box
// is read-only. Offsets, boundaries and attributes are those of Qt's own text boxes.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The pointer leaves as void*, and each base class sits at its own address in the object,
        // so it must be cast to the exact interface first.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        // A read-only box falls through to the base class here, so the editing methods below are
        // offered only while the box can be edited.
        if (type == QAccessible::EditableTextInterface && !box()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Both flags come from the same question, so a client cannot see a box that is read-only
        // and editable at once.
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
        // Any other index, or a box without a selection, leaves both offsets at the 0 set above,
        // so the caller gets defined values.
        if (selectionIndex == 0 && box()->hasSelection()) {
            *startOffset = AccessibleOffset(box()->selectionStart());
            *endOffset = AccessibleOffset(box()->selectionEnd());
        }
    }
    int selectionCount() const override { return box()->hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override
    {
        // The box has one selection, so adding one replaces what was selected; selectionCount
        // stays at 0 or 1.
        box()->setSelection(startOffset, endOffset);
    }
    void removeSelection(int selectionIndex) override
    {
        // Anchor and caret both go to the caret's place: the selection collapses and the caret
        // stays where it was.
        if (selectionIndex == 0)
            box()->setSelection(box()->cursorPosition(), box()->cursorPosition());
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0) box()->setSelection(startOffset, endOffset);
    }
    int cursorPosition() const override { return AccessibleOffset(box()->cursorPosition()); }
    // An empty selection moves the caret, and drops whatever was selected.
    void setCursorPosition(int position) override { box()->setSelection(position, position); }
    QString text(int startOffset, int endOffset) const override
    {
        const textscan::Span span = clamped(startOffset, endOffset);
        return all().mid(span.start, span.end - span.start).toString();
    }
    // Finds the unit around offset, then the unit that holds the character just before its start.
    // In "abc" by characters, offset 2 gives the unit 2 to 3, then the one at 1, so the answer is
    // "b". The first unit has nothing before it and gives an empty string at 0.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override
    {
        const textscan::Span at = unitAt(offset, boundary);
        if (at.start == 0) return emptyAt(0, startOffset, endOffset);
        return textOf(unitAt(AccessibleOffset(at.start - 1), boundary), startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override
    {
        const textscan::Span at = unitAt(offset, boundary);
        // A unit that reaches the end of the text has nothing after it, so the answer is empty and
        // both offsets are the length.
        if (at.end >= characterCount()) return emptyAt(characterCount(), startOffset, endOffset);
        return textOf(unitAt(AccessibleOffset(at.end), boundary), startOffset, endOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override
    {
        return textOf(unitAt(offset, boundary), startOffset, endOffset);
    }
    int characterCount() const override { return AccessibleOffset(all().size()); }
    QRect characterRect(int offset) const override
    {
        const QRect cell = box()->characterRect(offset);
        // The box gives the cell in viewport coordinates and clients expect screen coordinates;
        // moving the corner is enough, as the size stays the same.
        return {box()->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QPoint local = box()->viewport()->mapFromGlobal(point);
        // A point outside the viewport is over no character. Without this check offsetAt would be
        // asked about places where no text shows.
        if (!box()->viewport()->rect().contains(local)) return -1;
        return AccessibleOffset(box()->offsetAt(local));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Anchor and caret are kept rather than start and end, so that a selection made backwards
        // comes back with its caret on the same side. The caret visits the end first and the start
        // last.
        const qsizetype anchor = box()->anchorPosition();
        const qsizetype position = box()->cursorPosition();
        box()->setSelection(endIndex, endIndex);
        box()->setSelection(startIndex, startIndex);
        box()->setSelection(anchor, position);
    }
    QString attributes(int offset, int* startOffset, int* endOffset) const override
    {
        // The whole text has the box's font; screen readers ask at the caret (-2) and at
        // the end (-1 or the length) too.
        const int count = characterCount();
        int at = offset == -2 ? cursorPosition() : offset;
        // With five characters, both -1 and 5 become 4, the last one. In an empty text they become
        // -1, which the next test turns away, so no run is reported.
        if (at == -1 || at == count) at = count - 1;
        if (at < 0 || at > count) {
            *startOffset = *endOffset = -1;
            return {};
        }
        // Each line's text is one run of the font, and each line break one of its own.
        const textscan::Span line = textscan::LineAt(all(), at);
        // A line's end is the offset of its break. In "ab\ncd", offset 1 gives the run 0 to 2, and
        // offset 2 the break's own run, 2 to 3.
        const bool lineBreak = at == line.end && line.end < all().size();
        *startOffset = AccessibleOffset(lineBreak ? at : line.start);
        *endOffset = AccessibleOffset(lineBreak ? at + 1 : line.end);
        return fontAttributes(at);
    }

    void deleteText(int startOffset, int endOffset) override
    {
        const textscan::Span span = clamped(startOffset, endOffset);
        box()->replaceForUser(span.start, span.end, QString());
    }
    void insertText(int offset, const QString& text) override
    {
        // The same offset twice gives an empty span, so nothing is removed. An offset past the end
        // appends the text, a negative one puts it at the front.
        const textscan::Span span = clamped(offset, offset);
        box()->replaceForUser(span.start, span.start, text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override
    {
        const textscan::Span span = clamped(startOffset, endOffset);
        box()->replaceForUser(span.start, span.end, text);
    }

private:
    TextBox* box() const { return static_cast<TextBox*>(widget()); }
    QStringView all() const { return box()->toPlainText(); }

    // The end is clamped from start upwards, so a reversed range becomes empty instead of giving
    // mid() a negative length, which it takes as "up to the end". With ten characters, (-3, 20)
    // gives 0 to 10 and (4, 2) gives 4 to 4.
    textscan::Span clamped(int startOffset, int endOffset) const
    {
        const int start = std::clamp(startOffset, 0, characterCount());
        return {start, std::clamp(endOffset, start, characterCount())};
    }

    // The character, word, sentence, line or whole text around offset.
    textscan::Span unitAt(int offset, QAccessible::TextBoundaryType boundary) const
    {
        const QStringView text = all();
        const int size = characterCount();
        // The length itself is allowed: it is the caret's place after the last character.
        const int at = std::clamp(offset, 0, size);
        switch (boundary) {
        case QAccessible::CharBoundary: return {at, textscan::NextCluster(text, at)};
        case QAccessible::WordBoundary: return textscan::WordAt(text, at);
        case QAccessible::SentenceBoundary: return sentenceAt(at);
        case QAccessible::LineBoundary:
        // LineAt is given only the text, so both units end at line breaks, not where a view might
        // wrap.
        case QAccessible::ParagraphBoundary: return textscan::LineAt(text, at);
        case QAccessible::NoBoundary: break;
        }
        return {0, size};
    }

    // Searches the line around at alone, so a sentence does not run across a line break. The
    // finder counts from the line's start, hence the subtractions and additions. In "Hi. You
    // there.", offset 6 steps back to 4 and forward to 14.
    textscan::Span sentenceAt(int at) const
    {
        const textscan::Span line = textscan::LineAt(all(), at);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Sentence,
                                   all().mid(line.start, line.end - line.start));
        finder.setPosition(at - line.start);
        qsizetype start = at - line.start;
        // At the first character of a sentence a step back would land on the sentence before, so
        // the finder only steps when it is not there already. It returns -1 when it finds no
        // boundary, which becomes the line's start.
        if (!(finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem))
            start = std::max<qsizetype>(0, finder.toPreviousBoundary());
        // The step back has moved the finder, so it is set again before the search forward.
        finder.setPosition(at - line.start);
        const qsizetype end = finder.toNextBoundary();
        return {line.start + start, end < 0 ? line.end : line.start + end};
    }

    QString textOf(textscan::Span span, int* startOffset, int* endOffset) const
    {
        *startOffset = AccessibleOffset(span.start);
        *endOffset = AccessibleOffset(span.end);
        return all().mid(span.start, span.end - span.start).toString();
    }

    static QString emptyAt(int offset, int* startOffset, int* endOffset)
    {
        *startOffset = *endOffset = offset;
        return {};
    }

    // The text attributes of the box's font at offset, named and ordered as Qt's text
    // boxes give them.
    QString fontAttributes(int offset) const
    {
        const QFont font = box()->font();
        QList<std::pair<QLatin1String, QString>> attributes;
        QString family = font.families().value(0);
        if (!family.isEmpty()) {
            // The backslash comes first: replaced later, it would double the backslashes put
            // before the other characters. The name A:B becomes A\:B, so its colon cannot be taken
            // for the one between name and value.
            for (const char* special : {"\\", ":", ",", "=", ";", "\""})
                family.replace(QLatin1String(special), u'\\' + QLatin1String(special));
            attributes.append({QLatin1String("font-family"), u'"' + family + u'"'});
        }
        if (const int size = static_cast<int>(font.pointSize()); size != 0)
            attributes.append({QLatin1String("font-size"), QStringLiteral("%1pt").arg(size)});
        // Every weight above Normal is called bold, Medium included.
        attributes.append({QLatin1String("font-weight"),
                           QLatin1String(font.weight() > QFont::Normal ? "bold" : "normal")});
        attributes.append({QLatin1String("font-style"),
                           QLatin1String(font.style() == QFont::StyleItalic    ? "italic"
                                         : font.style() == QFont::StyleOblique ? "oblique"
                                                                               : "normal")});
        if (font.underline()) {
            attributes.append({QLatin1String("text-underline-style"), QStringLiteral("solid")});
            attributes.append({QLatin1String("text-underline-type"), QStringLiteral("single")});
        }
        // The one attribute that depends on the offset; the others come from the box's font or are
        // fixed.
        if (box()->isRightToLeftAt(offset))
            attributes.append({QLatin1String("writing-mode"), QStringLiteral("rl")});
        attributes.append({QLatin1String("text-position"), QStringLiteral("baseline")});
        attributes.append({QLatin1String("text-align"), QStringLiteral("left")});
        QString result;
        for (const auto& [name, value] : attributes) result += name + u':' + value + u';';
        return result;
    }
};

QAccessibleInterface* TextBoxAccessibleFactory(const QString& className, QObject* object)
{
    // Asked for every class from the object's own up, so this also answers for subclasses.
    if (className == QLatin1String("TextBox")) {
        // Qt takes over the new adapter. Null tells it to go on with other factories or the next
        // class name.
        if (auto* box = qobject_cast<TextBox*>(object)) return new TextBoxAccessible(box);
    }
    return nullptr;
}

} // namespace

int AccessibleOffset(qsizetype offset)
{
    // A plain cast could turn an offset past INT_MAX negative; clamping keeps it at the largest
    // int.
    return static_cast<int>(std::clamp<qsizetype>(offset, INT_MIN, INT_MAX));
}

void InstallTextBoxAccessibility()
{
    // A static local is initialised once, on the first call, so later boxes do not add the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(&TextBoxAccessibleFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void AnnounceCaret(TextBox* box, qsizetype position)
{
    // Without an accessibility client nobody would receive the event, so the conversion and the
    // event are saved.
    if (!QAccessible::isActive()) return;
    QAccessibleTextCursorEvent event(box, AccessibleOffset(position));
    QAccessible::updateAccessibility(&event);
}

void AnnounceSelection(TextBox* box, qsizetype start, qsizetype end, qsizetype position)
{
    if (!QAccessible::isActive()) return;
    QAccessibleTextSelectionEvent event(box, AccessibleOffset(start), AccessibleOffset(end));
    // The event's constructor puts the caret at the end of the selection; a selection made
    // backwards has it at the start.
    event.setCursorPosition(AccessibleOffset(position));
    QAccessible::updateAccessibility(&event);
}

void AnnounceTextChange(TextBox* box, qsizetype position, const QString& removed,
                        const QString& inserted)
{
    // One event is sent for a change, so a replacement is announced as such and not as a removal
    // followed by an insertion. The position is where the change starts in all three cases.
    if (!QAccessible::isActive()) return;
    const int at = AccessibleOffset(position);
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(box, at, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(box, at, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(box, at, removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}
