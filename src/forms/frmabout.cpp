#include "frmabout.h"

#include "about_texts.h"
#include "enginetext.h"
#include "formcolours.h"
#include "formstyle.h"
#include "sysinfo.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

namespace {

void SetColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

// A label at its design place; one that fits its text takes its text's size.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QRect& place,
                  const QFont& font, bool fitsText)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setAccessibleName(text);
    label->setFont(font);
    label->setGeometry(place);
    if (fitsText)
        label->adjustSize();
    else
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// One half of the etched separator: a solid line of width pixels from (left, y) on.
QWidget* MakeLine(QWidget* parent, const char* name, int left, int right, int y, int width)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QLatin1String(name));
    line->setAccessibleName(QCoreApplication::translate("frmAbout", "Separator"));
    line->setGeometry(Twips(left), Twips(y), Twips(right) - Twips(left), width);
    line->setAutoFillBackground(true);
    return line;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& place, const QFont& font)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    button->setFont(font);
    button->setGeometry(place);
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
    setFixedSize(Twips(5895), Twips(3405));

    // The frame's top edge sits above the client area, so only its sides and bottom show.
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAccessibleName(tr("About"));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Frame1->setGeometry(Twips(0, -90, 5895, 3495));

    const QString product = QStringLiteral("Velmont Corvane");
    picIcon = new QLabel(Frame1);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setAccessibleName(product);
    picIcon->setToolTip(product);
    picIcon->setFocusPolicy(Qt::StrongFocus);
    picIcon->setPixmap(QPixmap(QStringLiteral(":/icons/corvane.png")));
    picIcon->setGeometry(Twips(270, 240, 480, 480));
    if (!picIcon->pixmap().isNull()) picIcon->resize(picIcon->pixmap().size());

    const QFont verdanaSmall = FormFont(QStringLiteral("Verdana"), 6.75);
    const QFont arialSmall = FormFont(QStringLiteral("Arial"), 6);

    lblTitle = MakeLabel(Frame1, "lblTitle", product, Twips(1080, 240, 1560, 195),
                         FormFont(QStringLiteral("Verdana"), 8.25, true), true);
    lblVersion = MakeLabel(Frame1, "lblVersion",
                           tr("version %1").arg(QLatin1String(corvane::about::kVersionNumber)),
                           Twips(1080, 495, 855, 180), verdanaSmall, true);
    lblDescription = MakeLabel(
        Frame1, "lblDescription",
        tr("Velmont Corvane is a utility designed to convert real numbers from one numerical "
           "base to another. Numbers represented in bases greater than 10 use the letters "
           "'A' through 'Z' as digits. Corvane also converts from Arabic numeral "
           "representation to Roman numerals."),
        Twips(1080, 1005, 4485, 1050), verdanaSmall, false);
    lblDescription->setWordWrap(true);

    // The etched separator: the grey line one pixel above the white one.
    Line1_1 = MakeLine(Frame1, "Line1_1", 120, 5684, 2205, 1);
    Line1_0 = MakeLine(Frame1, "Line1_0", 135, 5684, 2220, 2);

    lblDisclaimer = MakeLabel(Frame1, "lblDisclaimer", tr(corvane::about::kDisclaimer),
                              Twips(285, 2385, 3870, 465), arialSmall, false);
    lblDisclaimer->setWordWrap(true);

    cmdOK = MakeButton(Frame1, "cmdOK", tr("OK"), Twips(4275, 2385, 1260, 345),
                       FormFont(QStringLiteral("Verdana"), 6.75, true));
    cmdOK->setDefault(true);
    cmdSysInfo = MakeButton(Frame1, "cmdSysInfo", tr("&System Info\u2026"),
                            Twips(4290, 2835, 1245, 345), verdanaSmall);

    lblCopyright = MakeLabel(Frame1, "lblCopyright", QString::fromUtf8(corvane::about::kCopyright),
                             Twips(270, 3000, 1560, 150), arialSmall, true);
    QFont italic = arialSmall;
    italic.setItalic(true);
    lblCity = MakeLabel(Frame1, "lblCity", QString::fromUtf8(corvane::about::kCity),
                        Twips(3030, 3000, 855, 135), italic, false);
    Label3 = MakeLabel(Frame1, "Label3", tr("Programmed by"), Twips(270, 3180, 825, 150),
                       arialSmall, true);
    QFont underlined = arialSmall;
    underlined.setUnderline(true);
    lblEmail = MakeLabel(Frame1, "lblEmail", QString::fromUtf8(corvane::about::kAuthorName),
                         Twips(1125, 3180, 630, 150), underlined, true);
    lblEmail->setToolTip(tr("E-mail Author"));
    lblEmail->setCursor(Qt::UpArrowCursor);
    lblEmail->installEventFilter(this);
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
    message.exec();
}
