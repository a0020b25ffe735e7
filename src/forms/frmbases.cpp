#include "frmbases.h"

#include "base_command.h"
#include "base_engine.h"
#include "enginetext.h"
#include "formstyle.h"
#include "frmabout.h"
#include "frmroman.h"
#include "inputbox.h"
#include "messagebox.h"
#include "outputbox.h"
#include "picturebutton.h"
#include "pictures.h"
#include "window_title.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImageReader>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QThreadPool>

#include <new>

namespace {

// The window as designed: captions, and places in twips inside each control's container.
// The builder shows the captions in the user's language.
const ConverterLayout kLayout{
    .client = {4470, 2370},
    .Frame2 = {QT_TRANSLATE_NOOP("frmBases", "input"), {0, 0, 4470, 1215}},
    .Label1_0 = {QT_TRANSLATE_NOOP("frmBases", "alphanumeric number (0-9, A-Z):"),
                 {210, 240, 2505, 180}},
    .txtNum = {nullptr, {210, 480, 2490, 555}},
    .Label1_2 = {QT_TRANSLATE_NOOP("frmBases", "in base:"), {2925, 480, 600, 180}},
    .lstFrom = {nullptr, {2910, 720, 615, 300}},
    .Label1_3 = {QT_TRANSLATE_NOOP("frmBases", "to base:"), {3675, 480, 615, 180}},
    .lstTo = {nullptr, {3675, 720, 615, 300}},
    .Frame1 = {QT_TRANSLATE_NOOP("frmBases", "output"), {0, 1275, 2895, 1095}},
    .txtNewNum = {nullptr, {210, 360, 2490, 555}},
    .Frame3 = {nullptr, {3000, 1275, 1470, 1095}},
    .cmdConvert = {QT_TRANSLATE_NOOP("frmBases", "&convert"), {90, 165, 1290, 855}},
    .cmdConvertToolTip = QT_TRANSLATE_NOOP("frmBases", "Convert Number to New Base"),
    .cmdConvertPicture = "convert",
};

// The first picture that Qt reads loads every image format plugin, to ask each whether it
// reads the picture's kind: a pool thread has them loaded while the controls are built.
void LoadPictureReadersAhead()
{
    static const bool started = [] {
        QThreadPool::globalInstance()->start([] { QImageReader::supportedImageFormats(); });
        return true;
    }();
    Q_UNUSED(started);
}

} // namespace

frmBases::frmBases(const corvane::platform::Services& services, QWidget* parent)
    // A fixed-size window has no resizing border: Windows would otherwise draw one.
    : QMainWindow(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                              | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      services_(services), upperCase_(LocaleUpperCase())
{
    setObjectName(QStringLiteral("frmBases"));
    setWindowTitle(ShownText(corvane::kMainWindowTitle));
    LoadPictureReadersAhead();
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    BuildConverterControls(client, kLayout, *this);
    connect(cmdConvert, &QPushButton::clicked, this, &frmBases::cmdConvert_Click);
    BuildMenu();
    // Its picture after the controls, as the button's and the menu bar's arrow for items
    // that do not fit come late in them too: by then the pool thread has the readers.
    setWindowIcon(WindowPicture(QStringLiteral("corvane")));
    // The window takes exactly the menu bar and the fixed client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    CountSizeStepsFromFixedSize(this);
    Form_Load();
    txtNum->setFocus();
}

void frmBases::BuildMenu()
{
    QMenuBar* bar = menuBar();
    mnuRoman = bar->addAction(tr("&Roman Numerals"));
    mnuRoman->setObjectName(QStringLiteral("mnuRoman"));
    mnuPrecision = bar->addAction(tr("&Precision"));
    mnuPrecision->setObjectName(QStringLiteral("mnuPrecision"));
    mnuAbout = bar->addAction(tr("&About"));
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
    // The menu bar keeps an item lit until its command returns, and these commands open
    // windows that stay up meanwhile: the item goes dark first.
    for (QAction* item : {mnuRoman, mnuPrecision, mnuAbout})
        connect(item, &QAction::triggered, bar, [bar] { bar->setActiveAction(nullptr); });
    connect(mnuRoman, &QAction::triggered, this, &frmBases::mnuRoman_Click);
    connect(mnuPrecision, &QAction::triggered, this, &frmBases::mnuPrecision_Click);
    connect(mnuAbout, &QAction::triggered, this, &frmBases::mnuAbout_Click);
}

void frmBases::Form_Load()
{
    for (int n = corvane::kMinBase; n <= corvane::kMaxBase; ++n) {
        lstFrom->addItem(QString::number(n));
        lstTo->addItem(QString::number(n));
    }
    // Adding to an empty list picks its first item; nothing is picked at start.
    lstFrom->setCurrentIndex(-1);
    lstTo->setCurrentIndex(-1);
    NUMDECIMALS = corvane::kDefaultDecimals;
}

void frmBases::cmdConvert_Click()
{
    const QString typed = txtNum->toPlainText();
    corvane::BaseConvertOutcome outcome;
    try {
        outcome = corvane::RunBaseConvert(EngineText(typed), EngineText(lstFrom->currentText()),
                                          EngineText(lstTo->currentText()), NUMDECIMALS,
                                          LocaleNumberFormat(), upperCase_);
    } catch (const std::bad_alloc&) { // no fault of the input: nothing changes
        ShowOutOfMemory(this);
        return;
    }

    // A space is one character in the box as in the engine's copy, so the blanks at the
    // ends are the box's own; everything else stays as typed.
    const auto leading = static_cast<qsizetype>(outcome.leadingBlanks);
    const auto trailing = static_cast<qsizetype>(outcome.trailingBlanks);
    QList<InputBox::Replacement> trim;
    if (leading > 0) trim.append({0, leading, QString()});
    if (trailing > 0) trim.append({typed.size() - trailing, trailing, QString()});
    txtNum->replace(trim);

    if (!outcome.failed) {
        txtNewNum->setPlainText(ShownOutput(outcome.output));
        return;
    }
    WholeLineMessageBox message(QMessageBox::Critical, ShownText(corvane::kInputErrorTitle),
                                ShownText(corvane::kInputErrorText), QMessageBox::Ok, this);
    message.setAttribute(Qt::WA_WindowPropagation); // in the window's face and size
    message.exec();
    txtNum->setFocus();
}

void frmBases::mnuRoman_Click()
{
    // A new window for every opening, gone when it closes. The main window owns it, so that
    // it stays above the window it blocks and has no taskbar button: without an owner a
    // window manager may raise the main window over it, and Wine names no owner to one.
    frmRoman window(this);
    window.exec();
}

void frmBases::mnuPrecision_Click()
{
    QInputDialog dialog(this);
    dialog.setAttribute(Qt::WA_WindowPropagation); // in the window's face and size
    dialog.setWindowTitle(tr("Output Precision"));
    dialog.setLabelText(tr("Please enter the number of floating point digits for output:"));
    dialog.setTextValue(QString::number(NUMDECIMALS));
    // A prompt wider than the screen would push the buttons out of reach: it wraps instead.
    if (const QScreen* shown = screen();
        shown != nullptr && dialog.sizeHint().width() > shown->availableGeometry().width()) {
        if (auto* prompt = dialog.findChild<QLabel*>()) prompt->setWordWrap(true);
    }
    // Cancel gives the empty text, which sets the default like every unusable entry.
    const QString entry = dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
    try {
        NUMDECIMALS = corvane::PrecisionFromEntry(EngineText(entry), LocaleNumberFormat());
    } catch (const std::bad_alloc&) { // no fault of the entry: the precision stays
        ShowOutOfMemory(this);
    }
}

void frmBases::mnuAbout_Click()
{
    // A new window each time, discarded when it closes. Owned by the main window, as the
    // Roman window is.
    frmAbout about(services_, this);
    about.exec();
}
