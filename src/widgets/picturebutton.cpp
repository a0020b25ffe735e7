#include "picturebutton.h"

#include "formcolours.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {
constexpr int kPictureSize = 32;
constexpr int kGap = 2; // between the picture and the caption, for the design's picture
constexpr int kPlateMargin = 2;
const QColor kPlate(255, 255, 255); // the face the pictures were drawn for
} // namespace

PictureButton::PictureButton(QWidget* parent) : QPushButton(parent)
{
    setIconSize(QSize(kPictureSize, kPictureSize));
}

int PictureButton::gap() const { return qMax(1, kGap * iconSize().height() / kPictureSize); }

int PictureButton::captionHeight() const
{
    const QFontMetrics metrics(font());
    const QString caption = text();
    // A Latin caption takes its face's line. Another script may come from a face that
    // stands in for the button's, Han characters say, whose line is taller: measured as
    // drawn, with every face it takes.
    const bool latin = std::all_of(caption.cbegin(), caption.cend(), [](QChar c) {
        return c.script() == QChar::Script_Latin || c.script() == QChar::Script_Common
               || c.script() == QChar::Script_Inherited;
    });
    return latin ? metrics.height() : metrics.size(Qt::TextShowMnemonic, caption).height();
}

QSize PictureButton::sizeHint() const
{
    const QSize caption(QFontMetrics(font()).size(Qt::TextShowMnemonic, text()).width(),
                        captionHeight());
    return {qMax(caption.width(), iconSize().width()) + 4 * gap() + 8,
            iconSize().height() + caption.height() + 3 * gap() + 8};
}

QRect PictureButton::pictureRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect content = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const int blockHeight = iconSize().height() + gap() + captionHeight();
    return {content.left() + (content.width() - iconSize().width()) / 2,
            content.top() + (content.height() - blockHeight) / 2, iconSize().width(),
            iconSize().height()};
}

void PictureButton::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette.setColor(QPalette::Button, PictureButtonFace(option.palette));
    // The frame alone: the style would put the icon beside the caption.
    QStyleOptionButton frame = option;
    frame.text.clear();
    frame.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, frame);

    const QRect content = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    const bool sunken = isDown() || isChecked();
    const int shift = sunken ? 1 : 0;

    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    QPixmap picture = icon().pixmap(iconSize(), devicePixelRatio(), mode);
    const QRect pictureRect = this->pictureRect().translated(shift, shift);
    if (PictureNeedsPlate(option.palette.color(QPalette::Button))) {
        // As the picture grows, so does its plate.
        const int margin = kPlateMargin * iconSize().height() / kPictureSize;
        const qreal radius = 1.5 * margin;
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kPlate);
        painter.drawRoundedRect(pictureRect.adjusted(-margin, -margin, margin, margin), radius,
                                radius);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    // One pixel of the picture to a device pixel: where the picture's side times the
    // scale is no whole number, Qt would scale the drawing again by a fraction.
    picture.setDevicePixelRatio(devicePixelRatio());
    painter.drawPixmap(pictureRect.topLeft(), picture);
    const int top = pictureRect.bottom() + 1 + gap();

    const QRect captionRect(content.left() + shift, top, content.width(), captionHeight());
    painter.drawItemText(captionRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic,
                         option.palette, isEnabled(), text(), QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
