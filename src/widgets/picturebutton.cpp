#include "picturebutton.h"

#include "formcolours.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int kPictureSize = 32;
constexpr int kGap = 2;
constexpr int kPlateMargin = 2;
const QColor kPlate(255, 255, 255); // the face the pictures were drawn for
} // namespace

PictureButton::PictureButton(QWidget* parent) : QPushButton(parent)
{
    setIconSize(QSize(kPictureSize, kPictureSize));
}

QSize PictureButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QSize caption = metrics.size(Qt::TextShowMnemonic, text());
    return {qMax(caption.width(), iconSize().width()) + 4 * kGap + 8,
            iconSize().height() + caption.height() + 3 * kGap + 8};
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
    const QFontMetrics metrics(font());
    const int captionHeight = metrics.height();
    const int blockHeight = iconSize().height() + kGap + captionHeight;
    int top = content.top() + (content.height() - blockHeight) / 2;
    const bool sunken = isDown() || isChecked();
    const int shift = sunken ? 1 : 0;

    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap picture = icon().pixmap(iconSize(), devicePixelRatio(), mode);
    const QRect pictureRect(content.left() + (content.width() - iconSize().width()) / 2 + shift,
                            top + shift, iconSize().width(), iconSize().height());
    if (PictureNeedsPlate(option.palette.color(QPalette::Button))) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kPlate);
        painter.drawRoundedRect(
            pictureRect.adjusted(-kPlateMargin, -kPlateMargin, kPlateMargin, kPlateMargin), 3, 3);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    painter.drawPixmap(pictureRect, picture);
    top += iconSize().height() + kGap;

    const QRect captionRect(content.left() + shift, top + shift, content.width(), captionHeight);
    painter.drawItemText(captionRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic,
                         option.palette, isEnabled(), text(), QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
