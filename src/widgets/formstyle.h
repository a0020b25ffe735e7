#pragma once
// Form geometry and fonts as the windows are designed: positions in twips (15 twips are
// one pixel at 96 dots per inch) and the faces of the desktop they come from, with the
// nearest faces installed here named as fallbacks.
#include <QFont>
#include <QRect>
#include <QString>

// Twips to pixels: Twips(210, 480, 2490, 555) -> QRect(14, 32, 166, 37).
QRect Twips(int left, int top, int width, int height);
QRect Twips(const QRect& twips);
int Twips(int twips);

// A font of face and size in points. "Verdana" falls back to DejaVu Sans, "Arial" to
// Liberation Sans, "Fixedsys" to DejaVu Sans Mono (fixed pitch). A face drawn from bitmaps
// of a few sizes, as Fixedsys is on Windows, gets its size nearest points, which is the
// one it is drawn in anyway.
//   FormFont(QStringLiteral("Verdana"), 8.25, true)
QFont FormFont(const QString& face, double points, bool bold = false);
