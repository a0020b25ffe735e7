#include "picturebutton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {
constexpr int kPictureSize = 32;
constexpr int kGap = 2; // between the picture and the caption, for the design's picture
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
    // A caption in the button's own face takes that face's line. Other faces stand in for
    // what it lacks, Han characters say, and their lines are taller: measured as drawn.
    const bool ownFace = std::all_of(caption.cbegin(), caption.cend(),
                                     [&metrics](QChar c) { return metrics.inFont(c); });
    return ownFace ? metrics.height() : metrics.size(Qt::TextShowMnemonic, caption).height();
}

QSize PictureButton::sizeHint() const
{
    const QSize caption(QFontMetrics(font()).size(Qt::TextShowMnemonic, text()).width(),
                        captionHeight());
    return {qMax(caption.width(), iconSize().width()) + 4 * gap() + 8,
            iconSize().height() + caption.height() + 3 * gap() + 8};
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
    const int captionHeight = this->captionHeight();
    const int blockHeight = iconSize().height() + gap() + captionHeight;
    int top = content.top() + (content.height() - blockHeight) / 2;
    const bool sunken = isDown() || isChecked();
    const int shift = sunken ? 1 : 0;

    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    const QPixmap picture = icon().pixmap(iconSize(), devicePixelRatio(), mode);
    const QRect pictureRect(content.left() + (content.width() - iconSize().width()) / 2 + shift,
                            top + shift, iconSize().width(), iconSize().height());
    painter.drawPixmap(pictureRect, picture);
    top += iconSize().height() + gap();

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
