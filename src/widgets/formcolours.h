#pragma once
// The windows' colours, all from the palette in force. The windows were drawn on a light
// desktop with black text and the standard blue link; on such a palette (the platform's
// default) their own colours are drawn exactly as designed: the picture buttons' white
// face, the link's red while it is pressed, the grey and white of the etched separator.
// On any other palette each of them takes the role it plays, and the colours derived here
// read at least at kReadableContrast against what they are drawn on.
//   painter.fillRect(face, PictureButtonFace(palette()));
//   label->setPalette(LinkPalette(label->palette(), pressed));
#include <QColor>
#include <QPalette>

// WCAG AA for body text.
inline constexpr double kReadableContrast = 4.5;

// The WCAG contrast ratio of two opaque colours, 1 to 21: ContrastRatio(Qt::black,
// Qt::white) -> 21.
double ContrastRatio(const QColor& a, const QColor& b);

// wanted itself where it reads at kReadableContrast on background; otherwise wanted moved
// towards black or white (whichever reads better on background) until it does. Either end
// reads at 4.58 or more on any background, so there always is such a colour.
QColor ReadableOn(const QColor& wanted, const QColor& background);

// Whether palette is the light one the windows were drawn on: black window, button and
// box texts and the pure blue link, as the platforms' default palettes have them.
bool IsDesignPalette(const QPalette& palette);

// The face of a picture button: white on the design's palette, the palette's button face
// otherwise.
QColor PictureButtonFace(const QPalette& palette);

// Whether the pictures, drawn in 16 colours for a white face, need a plate of their own on
// face: a face darker than the middle grey.
bool PictureNeedsPlate(const QColor& face);

// The colours of a link drawn on palette's window colour, at rest and while pressed: the
// palette's link colour, readable on the window; pressed, the design's red, which on other
// palettes is made readable and kept apart from the colour at rest.
QColor LinkColour(const QPalette& palette, bool pressed);

// The etched separator's dark and light lines: the design's grey and white, or the
// palette's dark and light shades.
QColor EtchDark(const QPalette& palette);
QColor EtchLight(const QPalette& palette);
