/*
 * Takes over a frame's painting while the device pixel ratio is fractional: an event filter has
 * the style draw the frame into an image at the whole ratio below, then stretches that image over
 * the frame. Other events, and paints at a whole ratio, go on to the frame as usual.
 */
#include "wholepixelframe.h"

#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include <cmath>

namespace {

class WholePixelFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint) return false;
        auto* frame = static_cast<QFrame*>(watched);
        const qreal ratio = frame->devicePixelRatioF();
        const qreal whole = std::floor(ratio);
        if (ratio == whole) return false;
        const QRect place = frame->frameRect();
        // At ratio 1.5 a 100 by 40 frame gets a 100 by 40 image, laid over 150 by 60 device
        // pixels; at 2.5 the image is 200 by 80.
        QImage lines(place.size() * int(whole), QImage::Format_ARGB32_Premultiplied);
        lines.setDevicePixelRatio(whole);
        lines.fill(Qt::transparent);
        {
            QPainter painter(&lines);
            const QStyleOptionFrame option = Option(frame);
            frame->style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, frame);
        }
        // Unsmoothed, each pixel of the lines covers at least one device pixel.
        QPainter(frame).drawImage(QRectF(place), lines);
        // Ends the event here, so that the frame's own paintEvent does not draw its lines as well.
        return true;
    }

private:
    // As QFrame describes itself to its style.
    static QStyleOptionFrame Option(const QFrame* frame)
    {
        QStyleOptionFrame option;
        option.initFrom(frame);
        // The image begins at the frame rectangle's top left, whatever that rectangle's offset in
        // the widget.
        option.rect = QRect(QPoint(0, 0), frame->frameRect().size());
        option.frameShape = frame->frameShape();
        switch (frame->frameShape()) {
        case QFrame::Box:
        case QFrame::HLine:
        case QFrame::VLine:
        case QFrame::StyledPanel:
        case QFrame::Panel:
            option.lineWidth = frame->lineWidth();
            option.midLineWidth = frame->midLineWidth();
            break;
        default: option.lineWidth = frame->frameWidth(); break;
        }
        if (frame->frameShadow() == QFrame::Sunken)
            option.state |= QStyle::State_Sunken;
        else if (frame->frameShadow() == QFrame::Raised)
            option.state |= QStyle::State_Raised;
        return option;
    }
};

} // namespace

void DrawFramesOnWholePixels(QFrame* frame)
{
    frame->installEventFilter(new WholePixelFrame(frame));
}
