/*
 * Draws a push button with its picture above its caption: the style paints the bevel and the focus
 * frame, while the picture and the caption are placed by hand. sizeHint and paintEvent stack the
 * same parts, so a change to the icon size or the gaps has to suit both.
 */
#include "picturebutton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int kPictureSize = 32;
constexpr int kGap = 2;
} // namespace

PictureButton::PictureButton(QWidget* parent) : QPushButton(parent)
{
    setIconSize(QSize(kPictureSize, kPictureSize));
}

QSize PictureButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QSize caption = metrics.size(Qt::TextShowMnemonic, text());
    // A caption 50 wide and 15 high under a 32-pixel icon asks for 50 + 8 + 8 = 66 by 32 + 15 + 6
    // + 8 = 61.
    return {qMax(caption.width(), iconSize().width()) + 4 * kGap + 8,
            iconSize().height() + caption.height() + 3 * kGap + 8};
}

void PictureButton::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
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
    // A pressed or checked button draws picture and caption one pixel further right and down,
    // while the content rectangle stays as the style gave it.
    const int shift = sunken ? 1 : 0;

    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap picture = icon().pixmap(iconSize(), devicePixelRatio(), mode);
    const QRect pictureRect(content.left() + (content.width() - iconSize().width()) / 2 + shift,
                            top + shift, iconSize().width(), iconSize().height());
    painter.drawPixmap(pictureRect, picture);
    top += iconSize().height() + kGap;

    const QRect captionRect(content.left() + shift, top + shift, content.width(), captionHeight);
    painter.drawItemText(captionRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic,
                         palette(), isEnabled(), text(), QPalette::ButtonText);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
