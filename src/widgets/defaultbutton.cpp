#include "defaultbutton.h"

#include <QKeyEvent>
#include <QPushButton>

DefaultButtonKeys::DefaultButtonKeys(QWidget* window, QPushButton* button,
                                     std::initializer_list<QWidget*> boxes)
    : QObject(window), button_(button)
{
    button->setDefault(true);
    // Keys that a control leaves unused travel up to the window, which sees them here.
    window->installEventFilter(this);
    for (QWidget* box : boxes) box->installEventFilter(this);
}

bool DefaultButtonKeys::eventFilter(QObject* /*watched*/, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // Ctrl+Enter is the box's: an input box types the line break.
    if (key->modifiers() & Qt::ControlModifier) return false;
    if (button_->isEnabled() && button_->isVisible()) button_->click();
    return true;
}

DefaultButtonKeys* MakeDefaultButton(QWidget* window, QPushButton* button,
                                     std::initializer_list<QWidget*> boxes)
{
    return new DefaultButtonKeys(window, button, boxes);
}
