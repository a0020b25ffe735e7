#include "outputbox.h"

OutputBox::OutputBox(QWidget* parent) : TextBox(QPalette::ButtonText, parent)
{
    // The button-face colour is also the box's base, so styles that draw the frame from
    // the base colour agree with the painted background.
    QPalette face = palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    setPalette(face);
    viewport()->setBackgroundRole(QPalette::Button);
}
