#pragma once
// Checks of a window's geometry as the screen shows it: each takes the window up on the
// screen and its widget tree, reads the window's pixels from the screen (so at the
// device pixels, with the offsets and clips of the real drawing), and returns the faults
// it finds, each in words, or nothing.
//   const QStringList faults = ClippedCaptions(window) + MissingFrameLines(window);
//   QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
#include <QImage>
#include <QStringList>

class QWidget;

namespace corvane::test {

// The window's pixels as its screen shows them, one image pixel for each device pixel.
QImage Rendered(QWidget* window);

// Waits until window has kept its size over a few turns of the event loop: a message box
// sizes itself to its lines once it is up, and a window manager takes its time.
bool WaitUntilSettled(QWidget* window);

// Every item of the window's menu bar (if it has one) inside the bar and drawn there, and
// no "»" button for items that do not fit.
QStringList MenuBarFaults(QWidget* window);

// Every text of a label, a button, a frame's caption, a list's field and a menu item
// drawn whole: its ink (what the text adds to the pixels) keeps clear of the edges that
// clip it, and of a button's frame.
QStringList ClippedCaptions(QWidget* window);

// Every line of the frames of the text boxes and of the captioned and plain frames drawn:
// on each side a row (or column) of pixels that stands apart from the surface inside it.
QStringList MissingFrameLines(QWidget* window);

// Every picture of the window (the picture button's, the About picture) drawn from a
// drawing at least as large as the device pixels it covers, pixel for pixel as that
// drawing scaled down; and the window's icon drawn so at the sizes the desktops ask for.
QStringList ScaledUpPictures(QWidget* window);

// Every control of the window inside the window, and the window inside the screen's
// available area, where the user can reach it.
QStringList UnreachableControls(QWidget* window);

} // namespace corvane::test
