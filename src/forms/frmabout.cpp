#include "frmabout.h"

#include "about_texts.h"
#include "enginetext.h"
#include "formcolours.h"
#include "formstyle.h"
#include "pictures.h"
#include "sysinfo.h"
#include "widentotext.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr QSize kClientTwips(5895, 3405);
constexpr double kSmallPrintPoints = 6;
// The window's texts: its title, the text in Verdana with its bold button, the small print.
constexpr DesignText kTexts[] = {{Face::Verdana, 8.25, true},
                                 {Face::Verdana, 6.75},
                                 {Face::Verdana, 6.75, true},
                                 {Face::Arial, kSmallPrintPoints}};
constexpr int kPictureSize = 32; // the program's picture, in the design's pixels
// The places of the texts that wrap.
constexpr QRect kDescriptionTwips(1080, 1005, 4485, 1050);
constexpr QRect kDisclaimerTwips(285, 2385, 3870, 465);

// A picture box that sizes itself to its picture and draws it from the drawing that
// matches the pixels of the screen it is on, also after a move to another screen.
class PictureBox : public QLabel {
public:
    PictureBox(QIcon picture, int side, QWidget* parent)
        : QLabel(parent), picture_(std::move(picture)), side_(side)
    {
        resize(side, side);
        setPixmap(picture_.pixmap(QSize(side, side), devicePixelRatioF()));
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        if (pixmap().devicePixelRatio() != devicePixelRatioF())
            setPixmap(picture_.pixmap(QSize(side_, side_), devicePixelRatioF()));
        // One pixel of the picture to a device pixel, as the picture button draws its own.
        QPixmap picture = pixmap();
        picture.setDevicePixelRatio(devicePixelRatioF());
        QPainter(this).drawPixmap(0, 0, picture);
    }

private:
    QIcon picture_;
    int side_;
};

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// A label at its design place in twips; one that fits its text takes its text's size, its
// start where the design has it.
QLabel* MakeLabel(QWidget* parent, const FormScale& scale, const char* name, const QString& text,
                  const QRect& twips, const QFont& font, bool fitsText)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(text);
    label->setFont(font);
    if (fitsText) {
        label->move(scale.X(twips.left()), scale.Y(twips.top()));
        label->adjustSize();
        label->setGeometry(FormScale::Mirrored(label->geometry(), parent));
    } else {
        label->setGeometry(scale.Place(twips, parent));
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    return label;
}

// One half of the etched separator: a solid line of width design pixels from (left, y) on,
// in twips.
QWidget* MakeLine(QWidget* parent, const FormScale& scale, const char* name, int left, int right,
                  int y, int width)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QLatin1String(name));
    line->setAccessibleName(QCoreApplication::translate("frmAbout", "Separator"));
    line->setGeometry(FormScale::Mirrored(
        {scale.X(left), scale.Y(y), scale.X(right) - scale.X(left), scale.DesignPixels(width)},
        parent));
    line->setAutoFillBackground(true);
    return line;
}

QPushButton* MakeButton(QWidget* parent, const FormScale& scale, const char* name,
                        const QString& caption, const QRect& twips, const QFont& font)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    button->setFont(font);
    button->setGeometry(scale.Place(twips, parent));
    return button;
}

} // namespace

frmAbout::frmAbout(const corvane::platform::Services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint),
      services_(services)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About Velmont Corvane"));
    setAccessibleName(windowTitle());
    setModal(true);
    const QString description =
        tr("Velmont Corvane is a utility designed to convert real numbers from one numerical "
           "base to another. Numbers represented in bases greater than 10 use the letters "
           "'A' through 'Z' as digits. Corvane also converts from Arabic numeral "
           "representation to Roman numerals.");
    const QString disclaimer = tr(corvane::about::kDisclaimer);
    const WrappedText wrapped[] = {
        {{Face::Verdana, 6.75}, description, kDescriptionTwips},
        {{Face::Arial, kSmallPrintPoints}, disclaimer, kDisclaimerTwips}};
    const FormScale scale = FormScale::ForWindow(this, kClientTwips, kTexts, wrapped);
    scale.ApplyToWindow(this);
    setFixedSize(scale.Pixels(kClientTwips));

    // The frame's top edge sits above the client area, so only its sides and bottom show.
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAccessibleName(tr("About"));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Frame1->setGeometry(scale.Place({0, -90, 5895, 3495}, this));

    const QString product = QStringLiteral("Velmont Corvane");
    const int pictureSide = scale.DesignPixels(kPictureSize);
    picIcon = new PictureBox(DesignPicture(QStringLiteral("corvane")), pictureSide, Frame1);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setAccessibleName(product);
    picIcon->setToolTip(product);
    picIcon->setFocusPolicy(Qt::StrongFocus);
    picIcon->setGeometry(
        FormScale::Mirrored({scale.X(270), scale.Y(240), pictureSide, pictureSide}, Frame1));

    const QFont verdanaSmall = scale.Font(Face::Verdana, 6.75);
    const QFont arialSmall = scale.Font(Face::Arial, kSmallPrintPoints);

    lblTitle = MakeLabel(Frame1, scale, "lblTitle", product, {1080, 240, 1560, 195},
                         scale.Font(Face::Verdana, 8.25, true), true);
    lblVersion = MakeLabel(Frame1, scale, "lblVersion",
                           tr("version %1").arg(QLatin1String(corvane::about::kVersionNumber)),
                           {1080, 495, 855, 180}, verdanaSmall, true);
    lblDescription = MakeLabel(Frame1, scale, "lblDescription", description, kDescriptionTwips,
                               verdanaSmall, false);
    lblDescription->setWordWrap(true);

    // The etched separator: the grey line one pixel above the white one.
    Line1_1 = MakeLine(Frame1, scale, "Line1_1", 120, 5684, 2205, 1);
    Line1_0 = MakeLine(Frame1, scale, "Line1_0", 135, 5684, 2220, 2);

    lblDisclaimer =
        MakeLabel(Frame1, scale, "lblDisclaimer", disclaimer, kDisclaimerTwips, arialSmall, false);
    lblDisclaimer->setWordWrap(true);

    cmdOK = MakeButton(Frame1, scale, "cmdOK", tr("OK"), {4275, 2385, 1260, 345},
                       scale.Font(Face::Verdana, 6.75, true));
    cmdOK->setDefault(true);
    cmdSysInfo = MakeButton(Frame1, scale, "cmdSysInfo", tr("&System Info\u2026"),
                            {4290, 2835, 1245, 345}, verdanaSmall);

    lblCopyright =
        MakeLabel(Frame1, scale, "lblCopyright", QString::fromUtf8(corvane::about::kCopyright),
                  {270, 3000, 1560, 150}, arialSmall, true);
    QFont italic = arialSmall;
    italic.setItalic(true);
    lblCity = MakeLabel(Frame1, scale, "lblCity", QString::fromUtf8(corvane::about::kCity),
                        {3030, 3000, 855, 135}, italic, false);
    Label3 = MakeLabel(Frame1, scale, "Label3", tr("Programmed by"), {270, 3180, 825, 150},
                       arialSmall, true);
    QFont underlined = arialSmall;
    underlined.setUnderline(true);
    lblEmail = MakeLabel(Frame1, scale, "lblEmail", QString::fromUtf8(corvane::about::kAuthorName),
                         {1125, 3180, 630, 150}, underlined, true);
    lblEmail->setToolTip(tr("E-mail Author"));
    lblEmail->setCursor(Qt::UpArrowCursor);
    lblEmail->installEventFilter(this);
    // A language's captions may outgrow the buttons.
    WidenToText(cmdOK, this, scale);
    WidenToText(cmdSysInfo, this, scale);
    CountSizeStepsFromFixedSize(this);
    // The design's black texts are the window text of its palette, which they inherit.
    ApplyColours();

    setTabOrder(picIcon, cmdOK);
    setTabOrder(cmdOK, cmdSysInfo);
    picIcon->setFocus();

    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != lblEmail) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // Only a plain left press and its release make a click, as a double click's
        // second press does not.
        emailClickArmed_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        lblEmail_MouseDown();
        return true;
    case QEvent::MouseButtonDblClick:
        emailClickArmed_ = false;
        lblEmail_MouseDown();
        return true;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool click = emailClickArmed_ && mouse->button() == Qt::LeftButton
                           && lblEmail->rect().contains(mouse->position().toPoint());
        emailClickArmed_ = false;
        lblEmail_MouseUp();
        if (click) lblEmail_Click();
        return true;
    }
    default: return QDialog::eventFilter(watched, event);
    }
}

void frmAbout::keyPressEvent(QKeyEvent* event)
{
    // Esc presses the cancel button, which is cmdOK.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmAbout::changeEvent(QEvent* event)
{
    // A new desktop palette or theme: the colours taken from the old one are taken anew.
    if (event->type() == QEvent::PaletteChange) ApplyColours();
    QDialog::changeEvent(event);
}

void frmAbout::ApplyColours()
{
    const QPalette& own = palette();
    SetColour(lblEmail, QPalette::WindowText, LinkColour(own, emailPressed_));
    SetColour(Line1_1, QPalette::Window, EtchDark(own));
    SetColour(Line1_0, QPalette::Window, EtchLight(own));
}

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(); }

void frmAbout::lblEmail_Click()
{
    services_.mail.OpenMailLink("mailto:"
                                    + EngineText(QString::fromUtf8(corvane::about::kAuthorEmail)),
                                static_cast<std::uintptr_t>(winId()));
}

void frmAbout::lblEmail_MouseDown()
{
    emailPressed_ = true;
    SetColour(lblEmail, QPalette::WindowText, LinkColour(palette(), true));
}

void frmAbout::lblEmail_MouseUp()
{
    emailPressed_ = false;
    SetColour(lblEmail, QPalette::WindowText, LinkColour(palette(), false));
}

void frmAbout::StartSysInfo()
{
    if (corvane::StartSysInfo(services_.registry, services_.files, services_.starter)) return;
    QMessageBox message(QMessageBox::NoIcon, QString::fromUtf8(corvane::kApplicationTitle),
                        ShownText(corvane::kSysInfoUnavailable), QMessageBox::Ok, this);
    message.setAttribute(Qt::WA_WindowPropagation); // in the window's face and size
    message.exec();
}
