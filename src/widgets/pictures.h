#pragma once
// The windows' pictures at every size they were drawn in (resources/draw-icons.py): the
// design's 32 x 32 one as ":/icons/NAME.png" and each other size as
// ":/icons/NAME-SIZE.png". A picture shown at some size is read from the smallest drawing
// at least as large as the device pixels it covers (the largest, when none is), and only
// then: a window that shows it at 32 pixels reads the design's file alone.
//   button->setIcon(DesignPicture(QStringLiteral("convert")));
#include <QIcon>
#include <QString>

QIcon DesignPicture(const QString& name);

// The same picture as a window's icon, which names its 16 and 32 pixel sizes at the
// screen's scale as its own; any other size is drawn when asked for, as above.
QIcon WindowPicture(const QString& name);
