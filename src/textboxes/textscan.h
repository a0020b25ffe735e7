#pragma once
// Where the caret may stop in a text, as Qt's own text boxes find it: characters as the
// user sees them (grapheme clusters), code points for Backspace, and words as the word
// keys and the double click take them. Pure Qt Core; a line feed ("\n") ends a line.
//   NextCluster(u"e\u0301x", 0) -> 2     NextWord(u"ff.8", 0) -> 2
#include <QStringView>

namespace textscan {

struct Span {
    qsizetype start;
    qsizetype end;
};

// The next and the previous grapheme cluster boundary (0 and the text's size included).
qsizetype NextCluster(QStringView text, qsizetype at);
qsizetype PreviousCluster(QStringView text, qsizetype at);
// The cluster boundary at or before at.
qsizetype ClusterBoundaryAtOrBefore(QStringView text, qsizetype at);
// One code point back: Backspace takes the last mark of a character, not the whole one.
qsizetype PreviousCodePoint(QStringView text, qsizetype at);

// The word keys: runs of punctuation and runs of other non-blank characters are words,
// the blanks after a word go with it; a line break is a stop of its own.
qsizetype NextWord(QStringView text, qsizetype at);
qsizetype PreviousWord(QStringView text, qsizetype at);
// The word around at, as a double click selects it, within at's line.
Span WordAt(QStringView text, qsizetype at);

// The line that holds at: from after the line feed before it to the next line feed.
Span LineAt(QStringView text, qsizetype at);

} // namespace textscan
