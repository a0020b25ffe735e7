#pragma once
// The text boxes as screen readers see them (QAccessible): the text, the caret and the
// selection, the characters, words and lines around an offset, the font's attributes,
// and for the input box the edits a screen reader makes for the user.
#include <QString>

class TextBox;

// An offset as the accessibility interfaces count it, in int.
int AccessibleOffset(qsizetype offset);

// Makes QAccessible use the adapter for every TextBox; called by each box, done once.
void InstallTextBoxAccessibility();

// Tells screen readers what the user's keys and clicks did: the caret moved, the
// selection changed, text was inserted, removed or replaced.
void AnnounceCaret(TextBox* box, qsizetype position);
void AnnounceSelection(TextBox* box, qsizetype start, qsizetype end, qsizetype position);
void AnnounceTextChange(TextBox* box, qsizetype position, const QString& removed,
                        const QString& inserted);
