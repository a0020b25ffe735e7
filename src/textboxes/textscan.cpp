#include "textscan.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace textscan {
namespace {

// Grapheme clusters are found in a window of the text around the offset, so that a
// line of two million characters costs no more than a short one. A window grows while
// its edge is the only boundary it finds: a cluster can be longer than any window.
constexpr qsizetype kClusterWindow = 64;

bool IsRegionalIndicator(QStringView text, qsizetype at)
{
    // U+1F1E6 to U+1F1FF: a high surrogate U+D83C and a low one from U+DDE6 to U+DDFF.
    return at + 1 < text.size() && text[at].unicode() == 0xD83C && text[at + 1].unicode() >= 0xDDE6
           && text[at + 1].unicode() <= 0xDDFF;
}

// A window start at or before from that a cluster rule cannot look back past: never
// between the halves of a surrogate pair, never inside a run of flag letters, whose
// pairing counts from the run's start.
qsizetype WindowStart(QStringView text, qsizetype from)
{
    qsizetype start = std::max<qsizetype>(0, from);
    if (start > 0 && start < text.size() && text[start].isLowSurrogate()
        && text[start - 1].isHighSurrogate())
        --start;
    while (start >= 2 && IsRegionalIndicator(text, start - 2)) start -= 2;
    return start;
}

// Characters that end a word of letters and make words of their own, as in Qt's text
// layout.
bool IsWordSeparator(QChar c)
{
    switch (c.unicode()) {
    case u'.':
    case u',':
    case u'?':
    case u'!':
    case u'@':
    case u'#':
    case u'$':
    case u':':
    case u';':
    case u'-':
    case u'<':
    case u'>':
    case u'[':
    case u']':
    case u'(':
    case u')':
    case u'{':
    case u'}':
    case u'=':
    case u'/':
    case u'+':
    case u'%':
    case u'&':
    case u'^':
    case u'*':
    case u'\'':
    case u'"':
    case u'`':
    case u'~':
    case u'|':
    case u'\\': return true;
    default: return false;
    }
}

bool IsBlank(QChar c) { return c.isSpace(); }

bool IsWordLetter(QChar c) { return !IsBlank(c) && !IsWordSeparator(c); }

// From at (inside line), past the word that starts there: a run of separators, or of
// letters; nothing at a blank.
qsizetype EndOfWord(QStringView text, qsizetype at, qsizetype lineEnd)
{
    const bool separators = IsWordSeparator(text[at]);
    while (at < lineEnd && (separators ? IsWordSeparator(text[at]) : IsWordLetter(text[at]))) ++at;
    return at;
}

// From at (inside line), past the word that starts there, then past the blanks after it.
qsizetype EndOfWordAndBlanks(QStringView text, qsizetype at, qsizetype lineEnd)
{
    qsizetype pos = EndOfWord(text, at, lineEnd);
    while (pos < lineEnd && IsBlank(text[pos])) ++pos;
    return pos;
}

// From at (inside line, after its start), back over blanks and then over the word before.
qsizetype StartOfWordBefore(QStringView text, qsizetype at, qsizetype lineStart)
{
    qsizetype pos = at;
    while (pos > lineStart && IsBlank(text[pos - 1])) --pos;
    if (pos > lineStart && IsWordSeparator(text[pos - 1])) {
        while (pos > lineStart && IsWordSeparator(text[pos - 1])) --pos;
    } else {
        while (pos > lineStart && IsWordLetter(text[pos - 1])) --pos;
    }
    return pos;
}

} // namespace

qsizetype NextCluster(QStringView text, qsizetype at)
{
    if (at >= text.size()) return text.size();
    // From a little before: an offset inside a cluster finds that cluster's end.
    const qsizetype start = WindowStart(text, std::max<qsizetype>(0, at - kClusterWindow));
    for (qsizetype window = kClusterWindow;; window *= 2) {
        const qsizetype end = std::min(text.size(), at + window);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.mid(start, end - start));
        finder.setPosition(at - start);
        const qsizetype next = finder.toNextBoundary();
        if (next >= 0 && (start + next < end || end == text.size())) return start + next;
        if (end == text.size()) return text.size();
    }
}

qsizetype PreviousCluster(QStringView text, qsizetype at)
{
    if (at <= 0) return 0;
    const qsizetype to = std::min(at, text.size());
    for (qsizetype window = kClusterWindow;; window *= 2) {
        const qsizetype start = WindowStart(text, to - window);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.mid(start, to - start));
        finder.toEnd();
        const qsizetype previous = finder.toPreviousBoundary();
        if (previous > 0 || start == 0) return start + std::max<qsizetype>(0, previous);
    }
}

qsizetype ClusterBoundaryAtOrBefore(QStringView text, qsizetype at)
{
    if (at <= 0) return 0;
    if (at >= text.size()) return text.size();
    const qsizetype before = PreviousCluster(text, at);
    const qsizetype after = NextCluster(text, before);
    return after <= at ? after : before;
}

qsizetype PreviousCodePoint(QStringView text, qsizetype at)
{
    if (at <= 0) return 0;
    const bool pair = at >= 2 && at <= text.size() && text[at - 1].isLowSurrogate()
                      && text[at - 2].isHighSurrogate();
    return at - (pair ? 2 : 1);
}

Span LineAt(QStringView text, qsizetype at)
{
    const qsizetype clamped = std::clamp<qsizetype>(at, 0, text.size());
    const qsizetype start = clamped == 0 ? 0 : text.lastIndexOf(u'\n', clamped - 1) + 1;
    const qsizetype lineFeed = text.indexOf(u'\n', clamped);
    return {start, lineFeed < 0 ? text.size() : lineFeed};
}

qsizetype NextWord(QStringView text, qsizetype at)
{
    if (at >= text.size()) return text.size();
    const Span line = LineAt(text, at);
    if (at >= line.end) return at + 1; // over the line break, to the next line's start
    return EndOfWordAndBlanks(text, at, line.end);
}

qsizetype PreviousWord(QStringView text, qsizetype at)
{
    if (at <= 0) return 0;
    const qsizetype from = std::min(at, text.size());
    const Span line = LineAt(text, from);
    if (from == line.start) return from - 1; // over the line break, to the previous line's end
    return StartOfWordBefore(text, from, line.start);
}

Span WordAt(QStringView text, qsizetype at)
{
    const qsizetype from = std::clamp<qsizetype>(at, 0, text.size());
    const Span line = LineAt(text, from);
    // The start: back from just after the character at the offset, unless the offset ends
    // the line behind a blank or a separator.
    qsizetype start = from;
    if (from > line.start
        && !(from == line.end && (IsBlank(text[from - 1]) || IsWordSeparator(text[from - 1]))))
        start = StartOfWordBefore(text, from < line.end ? from + 1 : from, line.start);
    // The end: over the word that begins at the start, without the blanks after it.
    return {start, start < line.end ? EndOfWord(text, start, line.end) : start};
}

} // namespace textscan
