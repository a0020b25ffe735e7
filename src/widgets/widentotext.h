#pragma once
// A list or button whose text, in the user's language, needs more room than its design
// place gives: it widens by as much as the text needs, and the window opens a column of
// that width at its right edge, so that nothing beside it overlaps or is cut off.
//   lstFrom->addItem(ShownText(corvane::kNotationArabic), arabic); // all items first
//   WidenToText(lstFrom, this, scale);
class FormScale;
class QWidget;

// The width that a list's longest item or a push button's caption needs, and the room that
// the control leaves it, clipping it beyond; both 0 for other controls.
struct TextRoom {
    int needed = 0;
    int room = 0;
};
TextRoom RoomForText(const QWidget* control);

// Widens control (a QComboBox, for its longest item, or a QPushButton, for its caption),
// placed in window or in a frame of it, where its text does not fit, and window, which has
// a fixed size, by the same width. In window, what lies after the control's right edge
// moves along, what spans that edge widens (its frames among them), and what ends where
// the control ends moves too, so that a column of buttons keeps its edge. Right to left,
// all of this is mirrored. Nothing changes where the text fits, and the window grows no
// wider than its screen leaves room for at scale: controls out of reach would be worse
// than a caption cut short.
void WidenToText(QWidget* control, QWidget* window, const FormScale& scale);
