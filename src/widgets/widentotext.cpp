/*
 * Measures whether a control's text fits and, where it does not, shifts and stretches the controls
 * around it. WidenToText gets the shortfall from RoomForText, collects the placed controls with
 * AddPlaced and works out all new places, left to right in window coordinates, before it moves
 * anything. MirroredIn turns right-to-left places into that form and back.
 */
#include "widentotext.h"

#include "formstyle.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QList>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace {

// The controls placed in container and, inside each frame among them, the frame's, parents
// before their children; a control's own parts are its own.
void AddPlaced(QWidget* container, QList<QWidget*>& placed)
{
    for (QObject* child : container->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow()) continue;
        placed.append(widget);
        // The exact class is compared because labels and scroll areas derive from QFrame too, and
        // a cast would descend into their parts.
        if (qobject_cast<QGroupBox*>(widget) != nullptr
            || widget->metaObject() == &QFrame::staticMetaObject)
            AddPlaced(widget, placed);
    }
}

// A place inside a window of width across, from left to right or back.
QRect MirroredIn(const QRect& rect, int width, bool mirrored)
{
    // Its own inverse at the same width: in 400, a rect at 30 that is 100 wide goes to 270, and
    // from 270 back to 30.
    return mirrored ? rect.translated(width - rect.width() - 2 * rect.x(), 0) : rect;
}

} // namespace

TextRoom RoomForText(const QWidget* control)
{
    const QFontMetrics metrics(control->font());
    if (const auto* list = qobject_cast<const QComboBox*>(control)) {
        // The chosen item shows in the list's field.
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        option.frame = list->hasFrame();
        option.subControls = QStyle::SC_All;
        TextRoom text;
        text.room =
            list->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
                .width();
        for (int i = 0; i < list->count(); ++i)
            text.needed = std::max(text.needed, metrics.horizontalAdvance(list->itemText(i)));
        return text;
    }
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        // TextShowMnemonic keeps the & that marks a shortcut key out of the measured width.
        return {metrics.size(Qt::TextShowMnemonic, button->text()).width(),
                button->style()
                    ->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                    .width()};
    }
    return {};
}

void WidenToText(QWidget* control, QWidget* window, const FormScale& scale)
{
    const TextRoom text = RoomForText(control);
    // With 130 needed, 100 of room and a window of 400 that may reach 420, missing is 20, not 30.
    const int missing =
        std::min(text.needed - text.room, scale.WidestClient(window) - window->width());
    if (missing <= 0) return;
    QList<QWidget*> placed;
    AddPlaced(window, placed);
    const bool mirrored = window->layoutDirection() == Qt::RightToLeft;
    const int width = window->width();
    // Every place in the window's coordinates, as it stands left to right.
    QHash<const QWidget*, QRect> places;
    for (const QWidget* widget : placed) {
        const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
        places.insert(widget, MirroredIn(place, width, mirrored));
    }
    const int edge = places.value(control).right() + 1;
    for (const QWidget* widget : placed) {
        QRect& place = places[widget];
        const int end = place.right() + 1;
        // With the control from 100 to 180 and 20 missing, a button at 190 moves to 210, one from
        // 120 to 180 moves to 140, and a heading from 10 to 300 now ends at 320. Ancestors come
        // first: a frame that ends at the control's edge must widen, not move.
        if (widget == control || widget->isAncestorOf(control))
            place.adjust(0, 0, missing, 0);
        else if (place.left() >= edge || end == edge)
            place.translate(missing, 0);
        else if (end > edge)
            place.adjust(0, 0, missing, 0);
    }
    const int widened = width + missing;
    window->setFixedSize(widened, window->height());
    for (QWidget* widget : placed) {
        const QRect place = MirroredIn(places.value(widget), widened, mirrored);
        // setGeometry takes coordinates within the parent, so the parent's new place is
        // subtracted. A parent other than window is in places, as AddPlaced enters only controls
        // it has listed.
        const QWidget* parent = widget->parentWidget();
        const QPoint origin = parent == window
                                  ? QPoint(0, 0)
                                  : MirroredIn(places.value(parent), widened, mirrored).topLeft();
        widget->setGeometry(place.translated(-origin));
    }
}
