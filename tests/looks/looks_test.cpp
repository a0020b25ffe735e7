// The looks table: every window of the program under each of the settings users have
// (palette, font size, language; the screen's scale is the run's own, from
// QT_SCALE_FACTOR or, under Wine, the display's dots per inch), each row measured from the
// rendered pixels by every check of window_checks.h. With CORVANE_LOOKS_DESKTOP set
// (light, dark or highContrast) the palette is not set by the test but taken from the
// desktop through the program's own follower, which must find that scheme there, and
// CORVANE_LOOKS_SCALE is the scale that the desktop's dots per inch must give. With
// CORVANE_LOOKS_LANGUAGES set (codes of translations, comma-separated) the table runs in
// those languages instead of its own.
#include "active_window.h"
#include "desktoplooks.h"
#include "fake_platform.h"
#include "formcolours.h"
#include "frmabout.h"
#include "frmbases.h"
#include "frmroman.h"
#include "geometry_checks.h"
#include "inputbox.h"
#include "languages.h"
#include "modal.h"
#include "window_checks.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <memory>

using corvane::looks::ColourScheme;

namespace {

// Windows' high-contrast black: black window, white text, yellow highlight and links.
QPalette HighContrastPalette()
{
    const QColor white(255, 255, 255);
    const QColor black(0, 0, 0);
    QPalette palette(white, black, white, white, QColor(128, 128, 128), white, black);
    palette.setColor(QPalette::Highlight, QColor(255, 255, 0));
    palette.setColor(QPalette::HighlightedText, black);
    palette.setColor(QPalette::Link, QColor(255, 255, 0));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0, 255, 0));
    return palette;
}

QString DesktopScheme() { return qEnvironmentVariable("CORVANE_LOOKS_DESKTOP"); }

// A list from the environment variable name, or otherwise.
QStringList ListOr(const char* name, const QStringList& otherwise)
{
    const QString list = qEnvironmentVariable(name);
    return list.isEmpty() ? otherwise : list.split(QLatin1Char(','));
}

ColourScheme SchemeNamed(const QString& name)
{
    if (name == QLatin1String("dark")) return ColourScheme::Dark;
    if (name == QLatin1String("highContrast")) return ColourScheme::HighContrast;
    return ColourScheme::Default;
}

QStringList RunChecks(QWidget* window)
{
    QStringList failures;
    if (!corvane::test::WaitUntilSettled(window)) failures << QStringLiteral("never settled");
    for (const WindowCheck& check : WindowChecks()) {
        for (const QString& failure : check.run(window))
            failures << QStringLiteral("%1: %2").arg(QLatin1String(check.name), failure);
    }
    // What a failed row saw, kept where the build keeps its artefacts.
    const QString artefacts = qEnvironmentVariable("CORVANE_ARTEFACTS");
    if (!failures.isEmpty() && !artefacts.isEmpty()) {
        QString name = QString::fromUtf8(QTest::currentDataTag());
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.]+")), QStringLiteral("-"));
        corvane::test::Rendered(window).save(
            QStringLiteral("%1/looks-%2-%3.png")
                .arg(artefacts, name)
                .arg(QGuiApplication::primaryScreen()->devicePixelRatio()));
    }
    return failures;
}

// Checks the next modal dialog that action opens, then closes it.
QStringList ChecksOfDialog(const std::function<void()>& action)
{
    QStringList failures;
    ModalAnswer answer([&failures](QWidget* dialog) {
        // An entry's text is selected when the dialog opens; it is read at rest, as the
        // other texts are.
        for (auto* entry : dialog->findChildren<QLineEdit*>()) entry->deselect();
        if (!corvane::test::WaitUntilExposed(dialog))
            failures << QStringLiteral("the dialog never showed");
        else
            failures << RunChecks(dialog);
        if (auto* box = qobject_cast<QDialog*>(dialog))
            box->reject();
        else
            dialog->close();
    });
    action();
    if (!answer.answered()) failures << QStringLiteral("no dialog came up");
    return failures;
}

template <class T>
T* Control(QObject* window, const char* name)
{
    T* found = window->findChild<T*>(QLatin1String(name));
    if (found == nullptr) qFatal("no control %s", name);
    return found;
}

// A converter window with a conversion done, so that its lists and boxes show text.
void Convert(QWidget* window, const QString& input, int from, int to)
{
    Control<InputBox>(window, "txtNum")->setPlainText(input);
    Control<QComboBox>(window, "lstFrom")->setCurrentIndex(from);
    Control<QComboBox>(window, "lstTo")->setCurrentIndex(to);
    QTest::mouseClick(Control<QPushButton>(window, "cmdConvert"), Qt::LeftButton);
}

// The colours of the groups that the windows draw with (they have no disabled control; on
// Windows, Qt keeps the disabled link colour of a palette once set, whatever comes after).
bool SameColours(const QPalette& one, const QPalette& other)
{
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto r = QPalette::ColorRole(role);
            if (one.color(group, r) != other.color(group, r)) return false;
        }
    }
    return true;
}

// A desktop whose scheme the test sets.
class SetScheme : public corvane::looks::DesktopScheme {
public:
    corvane::looks::DesktopColours Current() override { return {scheme, link}; }
    void Set(ColourScheme to, QColor toLink = {})
    {
        scheme = to;
        link = toLink;
        emit Changed();
    }
    ColourScheme scheme = ColourScheme::Default;
    QColor link;
};

} // namespace

class LooksTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windows_data();
    void windows();
    void pressedLink_data();
    void pressedLink();
    void followsAThemeChange();
    void equalTextAndBackground();

private:
    void SetLanguage(const QString& language);
    void SetPalette(const QString& name);
    // The platform's font and the windows' own language.
    void PlainSettings();

    QFont platformFont_;
    QPalette platformPalette_;
    SetScheme* scheme_ = nullptr; // the scheme of follower_
    std::unique_ptr<corvane::looks::DesktopLooks> follower_;
    std::unique_ptr<corvane::looks::DesktopLooks> desktop_;
    corvane::test::FakeServices services_;
};

void LooksTest::initTestCase()
{
    Q_INIT_RESOURCE(corvane);
    platformFont_ = QApplication::font();
    platformPalette_ = QApplication::palette();
    if (!DesktopScheme().isEmpty()) {
        desktop_ =
            std::make_unique<corvane::looks::DesktopLooks>(corvane::looks::MakeDesktopScheme());
        QCOMPARE(int(desktop_->applied()), int(SchemeNamed(DesktopScheme())));
        // The palette is the desktop's: dark and high contrast (black) draw light texts on
        // dark backgrounds.
        const QPalette palette = QApplication::palette();
        QCOMPARE(palette.color(QPalette::Window).lightness()
                     < palette.color(QPalette::WindowText).lightness(),
                 DesktopScheme() != QLatin1String("light"));
        // And so is the scale, from the display's dots per inch.
        if (qEnvironmentVariableIsSet("CORVANE_LOOKS_SCALE"))
            QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(),
                     qEnvironmentVariable("CORVANE_LOOKS_SCALE").toDouble());
        return;
    }
    auto scheme = std::make_unique<SetScheme>();
    scheme_ = scheme.get();
    follower_ = std::make_unique<corvane::looks::DesktopLooks>(std::move(scheme));
}

// The language as the program's loader installs it, so that the windows take its faces.
void LooksTest::SetLanguage(const QString& language)
{
    for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    // "rtl": the English texts, laid out right to left as Arabic and Hebrew lay them out.
    const bool mirrored = language == QLatin1String("rtl");
    QApplication::setLayoutDirection(mirrored ? Qt::RightToLeft : Qt::LayoutDirectionAuto);
    if (language == QLatin1String("en") || mirrored) return;
    QString bcp47 = language;
    bcp47.replace(QLatin1Char('_'), QLatin1Char('-'));
    QCOMPARE(InstallTranslations({bcp47}, {QStringLiteral(CORVANE_TRANSLATIONS_BUILD_DIR),
                                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)}),
             language);
}

void LooksTest::PlainSettings()
{
    QApplication::setFont(platformFont_);
    SetLanguage(QStringLiteral("en"));
}

// Dark as the program's follower makes it (with the style that draws from the palette,
// where the platform's does not); high contrast as a platform hands it, with the system's
// colours in the palette.
void LooksTest::SetPalette(const QString& name)
{
    if (desktop_ != nullptr) return; // the desktop's, as the follower found it
    scheme_->Set(ColourScheme::Default);
    QApplication::setPalette(platformPalette_);
    if (name == QLatin1String("dark"))
        scheme_->Set(ColourScheme::Dark);
    else if (name == QLatin1String("highContrast")) {
        scheme_->Set(ColourScheme::HighContrast);
        QApplication::setPalette(HighContrastPalette());
    }
}

void LooksTest::windows_data()
{
    QTest::addColumn<QString>("palette");
    QTest::addColumn<double>("fontScale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    const QStringList palettes = DesktopScheme().isEmpty()
                                     ? QStringList{"light", "dark", "highContrast"}
                                     : QStringList{DesktopScheme()};
    // Latin, Cyrillic, Han and kana, and a mirrored layout; each other script has runs of
    // its own.
    const QStringList languages = ListOr("CORVANE_LOOKS_LANGUAGES", {"en", "de", "ja", "rtl"});
    // Under Wine the font stays the system's: its size is the display's to set.
    const QList<double> fontScales =
        DesktopScheme().isEmpty() ? QList<double>{1, 1.25, 1.5, 2} : QList<double>{1};
    for (const QString& palette : palettes) {
        for (const double fontScale : fontScales) {
            for (const QString& language : languages) {
                for (const char* window :
                     {"main", "roman", "about", "precision", "inputError", "sysInfo"}) {
                    QTest::addRow("%s/font %g/%s/%s", qPrintable(palette), fontScale,
                                  qPrintable(language), window)
                        << palette << fontScale << language << QString::fromLatin1(window);
                }
            }
        }
    }
}

void LooksTest::windows()
{
    QFETCH(QString, palette);
    QFETCH(double, fontScale);
    QFETCH(QString, language);
    QFETCH(QString, window);
    SetPalette(palette);
    QFont font = platformFont_;
    font.setPointSizeF(platformFont_.pointSizeF() * fontScale);
    QApplication::setFont(font);
    SetLanguage(language);

    QStringList failures;
    if (window == QLatin1String("main") || window == QLatin1String("precision")
        || window == QLatin1String("inputError")) {
        frmBases main(services_.View());
        main.show();
        QVERIFY(corvane::test::WaitUntilExposed(&main));
        if (window == QLatin1String("main")) {
            Convert(&main, QStringLiteral("ff.8"), 14, 8);
            failures = RunChecks(&main);
        } else if (window == QLatin1String("precision")) {
            auto* precision = Control<QAction>(&main, "mnuPrecision");
            failures = ChecksOfDialog([precision] { precision->trigger(); });
        } else {
            failures = ChecksOfDialog([&main] {
                QTest::mouseClick(Control<QPushButton>(&main, "cmdConvert"), Qt::LeftButton);
            });
        }
    } else if (window == QLatin1String("roman")) {
        frmRoman roman;
        roman.show();
        QVERIFY(corvane::test::WaitUntilExposed(&roman));
        Convert(&roman, QStringLiteral("1999"), 0, 1);
        failures = RunChecks(&roman);
    } else {
        frmAbout about(services_.View());
        about.show();
        QVERIFY(corvane::test::WaitUntilExposed(&about));
        if (window == QLatin1String("about")) {
            failures = RunChecks(&about);
        } else {
            failures = ChecksOfDialog([&about] {
                QTest::mouseClick(Control<QPushButton>(&about, "cmdSysInfo"), Qt::LeftButton);
            });
        }
    }
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("\n  "))));
}

void LooksTest::pressedLink_data()
{
    QTest::addColumn<QString>("palette");
    for (const char* palette : {"light", "dark", "highContrast"}) QTest::newRow(palette) << palette;
}

// While a mouse button is held on the mail link it changes colour, visibly and readably;
// on the design's palette it is the design's red, which it keeps as drawn.
void LooksTest::pressedLink()
{
    QFETCH(QString, palette);
    if (desktop_ != nullptr) QSKIP("the desktop's palette is the windows table's alone");
    SetPalette(palette);
    PlainSettings();
    frmAbout about(services_.View());
    about.show();
    QVERIFY(corvane::test::WaitUntilExposed(&about));
    auto* link = Control<QLabel>(&about, "lblEmail");
    const QColor rest = link->palette().color(QPalette::WindowText);
    const double restContrast = DrawnTextContrast(&about, link, link->contentsRect());
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(2, 2));
    const QColor pressed = link->palette().color(QPalette::WindowText);
    const double pressedContrast = DrawnTextContrast(&about, link, link->contentsRect());
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(-20, -20));
    QCOMPARE(link->palette().color(QPalette::WindowText), rest);
    QVERIFY(pressed != rest);
    QVERIFY2(restContrast >= kReadableContrast, qPrintable(QString::number(restContrast)));
    if (IsDesignPalette(about.palette())) {
        QCOMPARE(rest, QColor(0, 0, 255));
        QCOMPARE(pressed, QColor(255, 0, 0));
    } else {
        QVERIFY2(pressedContrast >= kReadableContrast,
                 qPrintable(QString::number(pressedContrast)));
    }
}

// The desktop turns dark and back while the windows are open: they follow it each time,
// and the default palette comes back as it was.
void LooksTest::followsAThemeChange()
{
    if (desktop_ != nullptr) QSKIP("the desktop's palette is the windows table's alone");
    SetPalette(QStringLiteral("light"));
    PlainSettings();
    const QPalette platform = QApplication::palette();
    const bool keepsStyle = QApplication::style()->name() == QLatin1String("fusion");
    auto owned = std::make_unique<SetScheme>();
    SetScheme* scheme = owned.get();
    corvane::looks::DesktopLooks looks(std::move(owned));
    QVERIFY(SameColours(QApplication::palette(), platform));

    frmBases main(services_.View());
    main.show();
    QVERIFY(corvane::test::WaitUntilExposed(&main));
    Convert(&main, QStringLiteral("ff.8"), 14, 8);
    frmAbout about(services_.View());
    about.show();
    QVERIFY(corvane::test::WaitUntilExposed(&about));
    const QImage lightMain = main.grab().toImage();
    const QImage lightAbout = about.grab().toImage();

    scheme->Set(ColourScheme::Dark);
    QCOMPARE(looks.applied(), ColourScheme::Dark);
    QCOMPARE(QApplication::palette().color(QPalette::Window),
             corvane::looks::DarkPalette().color(QPalette::Window));
    // The windows take the change as their events come; every text reads once they have.
    QTRY_VERIFY_WITH_TIMEOUT(TextContrast(&main).isEmpty() && TextContrast(&about).isEmpty(),
                             corvane::test::kWindowPatienceMs);
    // The button's face is dark, and its picture sits on a white plate: a ring around it
    // whiter than the picture alone.
    auto* convert = Control<QPushButton>(&main, "cmdConvert");
    const QImage face = convert->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(face.pixelColor(3, face.height() / 2).lightness() < 128);
    const QImage picture = convert->icon()
                               .pixmap(convert->iconSize(), face.devicePixelRatio())
                               .toImage()
                               .convertToFormat(QImage::Format_RGB32);
    const auto white = [](const QImage& image) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
        return std::count(pixels, pixels + image.width() * image.height(), qRgb(255, 255, 255));
    };
    QVERIFY2(white(face) - white(picture) >= 6 * picture.width(),
             qPrintable(QStringLiteral("%1 white pixels on the button, %2 in the picture")
                            .arg(white(face))
                            .arg(white(picture))));

    scheme->Set(ColourScheme::HighContrast, QColor(0, 255, 255));
    QCOMPARE(QApplication::palette().color(QPalette::Link), QColor(0, 255, 255));

    scheme->Set(ColourScheme::Default);
    QVERIFY(SameColours(QApplication::palette(), platform));
    // The controls under the form's style sheet take the palette once the change has
    // reached them all. A platform style that the dark scheme replaced (Windows' own)
    // starts the glow of its default button anew: that button alone may differ there.
    const auto drawn = [&main, convert, keepsStyle](QImage image) {
        if (!keepsStyle) {
            const qreal ratio = image.devicePixelRatio();
            const QRect place(convert->mapTo(&main, QPoint()), convert->size());
            QPainter(&image).fillRect(QRectF(place.topLeft() * ratio, place.size() * ratio),
                                      Qt::black);
        }
        return image;
    };
    QTRY_VERIFY(drawn(main.grab().toImage()) == drawn(lightMain));
    QCOMPARE(about.grab().toImage(), lightAbout);
}

// A palette whose texts are the colour of their backgrounds is the user's to choose: the
// windows open and draw without fault, and what they draw of their own (the link at rest
// and pressed, the picture) still shows.
void LooksTest::equalTextAndBackground()
{
    if (desktop_ != nullptr) QSKIP("the desktop's palette is the windows table's alone");
    const QColor grey(128, 128, 128);
    QPalette same(grey, grey, grey, grey, grey, grey, grey);
    same.setColor(QPalette::Link, grey);
    SetPalette(QStringLiteral("light"));
    QApplication::setPalette(same);
    PlainSettings();
    frmAbout about(services_.View());
    about.show();
    QVERIFY(corvane::test::WaitUntilExposed(&about));
    auto* link = Control<QLabel>(&about, "lblEmail");
    QVERIFY(DrawnTextContrast(&about, link, link->contentsRect()) >= kReadableContrast);
    QTest::mousePress(link, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(DrawnTextContrast(&about, link, link->contentsRect()) > 1);
    QTest::mouseRelease(link, Qt::LeftButton, {}, QPoint(2, 2));

    frmBases main(services_.View());
    main.show();
    QVERIFY(corvane::test::WaitUntilExposed(&main));
    // The picture keeps its own colours on the grey face.
    const QImage face = Control<QPushButton>(&main, "cmdConvert")->grab().toImage();
    bool coloured = false;
    for (int y = 0; y < face.height() && !coloured; ++y)
        for (int x = 0; x < face.width() && !coloured; ++x)
            coloured = face.pixelColor(x, y).hsvSaturation() > 128;
    QVERIFY(coloured);
    QApplication::setPalette(platformPalette_);
}

QTEST_MAIN(LooksTest)
#include "looks_test.moc"
