#include "formcontrols.h"

#include "choicelist.h"
#include "formstyle.h"
#include "picturebutton.h"
#include "pictures.h"
#include "textbox.h"
#include "wholepixelframe.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>

namespace {

// The style sheet's controls keep the palette they were polished with when the
// application's palette changes (a desktop turned dark and back). Once the window has
// taken the new palette, the palettes that the sheet fixed are dropped, so that every
// control inherits it, and the sheet polishes them again; a control with colours of its
// own takes them anew on the palette change that this sends.
class SheetRenewal : public QObject {
public:
    explicit SheetRenewal(QWidget* sheetOwner) : QObject(sheetOwner), owner_(sheetOwner) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        // A new style (Windows' own back from Fusion) brings its palette along.
        const bool renew = event->type() == QEvent::ApplicationPaletteChange
                           || event->type() == QEvent::StyleChange;
        if (renew && !pending_) {
            pending_ = true;
            QMetaObject::invokeMethod(this, &SheetRenewal::Renew, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Renew()
    {
        const QString sheet = owner_->styleSheet();
        owner_->setStyleSheet(QString());
        owner_->setPalette(QPalette());
        for (QWidget* control : owner_->findChildren<QWidget*>()) control->setPalette(QPalette());
        owner_->setStyleSheet(sheet);
        // The changes that renewing sends itself are past.
        pending_ = false;
    }

    QWidget* owner_;
    bool pending_ = false;
};

} // namespace

void SetFormStyle(QWidget* window, const FormScale& scale)
{
    // The caption sits on the frame's top line, a little in from the left, as on the
    // desktop the window was designed for; the children keep their designed places. The
    // lists drop down a few scrolling rows rather than a menu of every item, with a small
    // inset, so that "Roman" fits the narrow list whole; a list picks its drop-down when
    // it is made, so the sheet must be in place by then. At the design size the caption's
    // letters leave its top row of pixels empty, so it may stand a pixel higher; larger,
    // or in Han characters, they reach that row.
    window->setStyleSheet(
        QStringLiteral(
            "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: %1px; }"
            "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
            " left: %1px; top: %2px; padding: 0 %3px; }"
            "QComboBox { combobox-popup: 0; padding-left: %3px; }")
            .arg(scale.DesignPixels(6))
            .arg(scale.factor() > 1 ? 0 : -1)
            .arg(scale.DesignPixels(2)));
    // The application's palette reaches the window first, then its controls.
    window->window()->installEventFilter(new SheetRenewal(window));
}

QGroupBox* AddFrame(QWidget* parent, const FormScale& scale, const char* name,
                    const QString& caption, const QRect& twips)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFont(scale.Font(Face::Verdana, kFrameFontPoints, true));
    frame->setGeometry(scale.Place(twips, parent));
    return frame;
}

QLabel* AddLabel(QWidget* parent, const FormScale& scale, const char* name, const QString& text,
                 const QRect& twips)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(scale.Font(Face::Verdana, kSmallFontPoints));
    label->move(scale.X(twips.left()), scale.Y(twips.top()));
    label->adjustSize();
    // Right to left, the text's start stands where its left edge would stand mirrored.
    label->setGeometry(FormScale::Mirrored(label->geometry(), parent));
    return label;
}

QComboBox* AddChoiceList(QWidget* parent, const FormScale& scale, const char* name,
                         const QLabel* label, const QRect& twips)
{
    auto* list = new ChoiceList(parent);
    list->setObjectName(QLatin1String(name));
    list->setEditable(false);
    list->setMaxVisibleItems(8);
    list->setFont(scale.Font(Face::Verdana, kSmallFontPoints));
    list->setGeometry(scale.Place(twips, parent));
    list->setAccessibleName(label->text());
    return list;
}

void SetUpBox(TextBox* box, const FormScale& scale, const char* name, const QString& accessibleName,
              const QRect& twips)
{
    box->setObjectName(QLatin1String(name));
    box->setFont(scale.Font(Face::Fixedsys, kBoxFontPoints));
    box->setGeometry(scale.Place(twips, box->parentWidget()));
    DrawFramesOnWholePixels(box);
    if (box->parentWidget()->layoutDirection() == Qt::RightToLeft)
        box->setLayoutDirection(Qt::LeftToRight);
    box->setAccessibleName(accessibleName);
}

PictureButton* AddPictureButton(QWidget* parent, const FormScale& scale, const char* name,
                                const QString& caption, const QString& toolTip,
                                const QString& picture, const QRect& twips)
{
    auto* button = new PictureButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    const int side = scale.DesignPixels(button->iconSize().width());
    button->setIconSize({side, side});
    button->setIcon(DesignPicture(picture));
    button->setFont(scale.Font(Face::Verdana, kFrameFontPoints, true));
    button->setGeometry(scale.Place(twips, parent));
    button->setToolTip(toolTip);
    button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    button->setAccessibleDescription(toolTip);
    return button;
}
