#include "outputbox.h"

#include <QEvent>

OutputBox::OutputBox(QWidget* parent) : TextBox(QPalette::ButtonText, parent)
{
    TakeFaceAsBase();
    viewport()->setBackgroundRole(QPalette::Button);
}

void OutputBox::changeEvent(QEvent* event)
{
    // A new palette brings a new face; the base copied from the old one would stay.
    if (event->type() == QEvent::PaletteChange) TakeFaceAsBase();
    TextBox::changeEvent(event);
}

void OutputBox::TakeFaceAsBase()
{
    // The button-face colour is also the box's base, so styles that draw the frame from
    // the base colour agree with the painted background.
    QPalette face = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        face.setColor(group, QPalette::Base, face.color(group, QPalette::Button));
    if (face != palette()) setPalette(face);
}
