#include "choicelist.h"

#include <QAbstractItemView>
#include <QEvent>

void ChoiceList::showPopup()
{
    if (dropDownFontDue_) {
        dropDownFontDue_ = false;
        // What Qt does for a font change once the drop-down exists. It is a window of its
        // own, which takes no font from the list by itself.
        view()->window()->setFont(font());
        view()->doItemsLayout();
    }
    QComboBox::showPopup();
}

void ChoiceList::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange && findChild<QAbstractItemView*>() == nullptr) {
        dropDownFontDue_ = true;
        QWidget::changeEvent(event); // skips QComboBox's, which would make the drop-down
        return;
    }
    QComboBox::changeEvent(event);
}
