#include "messagebox.h"

#include "application.h"
#include "enginetext.h"
#include "formstyle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLayout>
#include <QScreen>

bool WholeLineMessageBox::event(QEvent* event)
{
    // The stock box sizes itself, wrapping its text where it chooses, on showing and on
    // every layout request; its size is taken back after each.
    const bool handled = QMessageBox::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest) KeepLinesWhole();
    return handled;
}

void WholeLineMessageBox::KeepLinesWhole()
{
    QLabel* label = nullptr;
    for (QLabel* child : findChildren<QLabel*>()) {
        if (child->text() == text()) label = child;
    }
    if (label == nullptr || !label->wordWrap()) return;
    label->setWordWrap(false);
    layout()->activate();
    const QSize unwrapped = layout()->totalMinimumSize();
    if (screen() != nullptr && unwrapped.width() > screen()->availableGeometry().width()) {
        label->setWordWrap(true);
        layout()->activate();
    } else {
        setFixedSize(qMax(width(), unwrapped.width()), unwrapped.height());
        CountSizeStepsFromFixedSize(this);
    }
    // The label's change asks for a new layout, which would wrap the text again.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

void ShowOutOfMemory(QWidget* parent)
{
    WholeLineMessageBox message(QMessageBox::Critical, QtText(corvane::kApplicationTitle),
                                QCoreApplication::translate("corvane", "Out of memory."),
                                QMessageBox::Ok, parent);
    message.setAttribute(Qt::WA_WindowPropagation); // in the window's face and size
    message.exec();
}
