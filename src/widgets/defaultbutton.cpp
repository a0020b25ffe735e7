/*
 * One event filter serves the window and the given boxes: it meets Enter in a box before the box
 * can act on it, and either clicks the button or, with Ctrl, hands a line break to an InputBox.
 */
#include "defaultbutton.h"

#include "inputbox.h"

#include <QKeyEvent>
#include <QPushButton>

DefaultButtonKeys::DefaultButtonKeys(QWidget* window, QPushButton* button,
                                     std::initializer_list<QWidget*> boxes)
    : QObject(window), window_(window), button_(button)
{
    // Qt acts on a default button only in dialogs; here this gives the look, and the filter does
    // the clicking.
    button->setDefault(true);
    // Keys that a control leaves unused travel up to the window, which sees them here.
    window->installEventFilter(this);
    for (QWidget* box : boxes) box->installEventFilter(this);
}

bool DefaultButtonKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (key->modifiers() & Qt::ControlModifier) {
        auto* edit = qobject_cast<InputBox*>(watched);
        // Ctrl+Enter is swallowed in a box that is no InputBox, but passes on at the window.
        if (edit == nullptr) return watched != window_;
        edit->insertPlainText(QStringLiteral("\n"));
        return true;
    }
    // With the button disabled or hidden, Enter is still consumed, so a box gets no line break
    // from it.
    if (button_->isEnabled() && button_->isVisible()) button_->click();
    return true;
}

DefaultButtonKeys* MakeDefaultButton(QWidget* window, QPushButton* button,
                                     std::initializer_list<QWidget*> boxes)
{
    return new DefaultButtonKeys(window, button, boxes);
}
