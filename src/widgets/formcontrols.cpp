#include "formcontrols.h"

#include "choicelist.h"
#include "formstyle.h"
#include "picturebutton.h"
#include "textbox.h"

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

const QString kVerdana = QStringLiteral("Verdana");
const QString kFixedsys = QStringLiteral("Fixedsys");
constexpr double kFrameFontSize = 8.25;
constexpr double kSmallFontSize = 6.75;
constexpr double kBoxFontSize = 9;

} // namespace

void SetFormStyle(QWidget* window)
{
    // The caption sits on the frame's top line, a little in from the left, as on the
    // desktop the window was designed for; the children keep their designed places. The
    // lists drop down a few scrolling rows rather than a menu of every item, with a small
    // inset, so that "Roman" fits the narrow list whole; a list picks its drop-down when
    // it is made, so the sheet must be in place by then.
    window->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 6px; top: -1px; padding: 0 2px; }"
        "QComboBox { combobox-popup: 0; padding-left: 2px; }"));
    // The application's palette reaches the window first, then its controls.
    window->window()->installEventFilter(new SheetRenewal(window));
}

QGroupBox* AddFrame(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFont(FormFont(kVerdana, kFrameFontSize, true));
    frame->setGeometry(geometry);
    return frame;
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(FormFont(kVerdana, kSmallFontSize));
    label->move(Twips(left), Twips(top));
    label->adjustSize();
    return label;
}

QComboBox* AddChoiceList(QWidget* parent, const char* name, const QLabel* label, QRect geometry)
{
    auto* list = new ChoiceList(parent);
    list->setObjectName(QLatin1String(name));
    list->setEditable(false);
    list->setMaxVisibleItems(8);
    list->setFont(FormFont(kVerdana, kSmallFontSize));
    list->setGeometry(geometry);
    list->setAccessibleName(label->text());
    return list;
}

void SetUpBox(TextBox* box, const char* name, const QString& accessibleName, QRect geometry)
{
    box->setObjectName(QLatin1String(name));
    box->setFont(FormFont(kFixedsys, kBoxFontSize));
    box->setGeometry(geometry);
    box->setAccessibleName(accessibleName);
}

PictureButton* AddPictureButton(QWidget* parent, const char* name, const QString& caption,
                                const QString& toolTip, const QString& picture, QRect geometry)
{
    auto* button = new PictureButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setIcon(QIcon(picture));
    button->setFont(FormFont(kVerdana, kFrameFontSize, true));
    button->setGeometry(geometry);
    button->setToolTip(toolTip);
    button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    button->setAccessibleDescription(toolTip);
    return button;
}
