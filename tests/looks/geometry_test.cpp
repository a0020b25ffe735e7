// The windows' geometry at the settings their users have: the user's font at 1, 1.25, 1.5
// and 2 times its default size, in English, German and Japanese and laid out right to
// left, each on the screen at the scale this run started with (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS, the dots per inch of Windows). Every row measures one window
// from the pixels the screen shows: the menu bar's items all there, no caption clipped,
// every frame line drawn, no picture scaled up, every control in reach.
#include "active_window.h"
#include "fake_platform.h"
#include "frmabout.h"
#include "frmbases.h"
#include "frmroman.h"
#include "geometry_checks.h"
#include "languages.h"
#include "modal.h"
#include "textbox.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

using namespace corvane::test;

namespace {

// The user's font, in times its default size.
const double kFonts[] = {1, 1.25, 1.5, 2};

struct Language {
    const char* name;
    const char* translation;       // as the translations name it; "en" for none
    Qt::LayoutDirection direction; // Auto: as the translation has it
};
// The right-to-left windows speak English until their own languages come.
const Language kLanguages[] = {{"en", "en", Qt::LayoutDirectionAuto},
                               {"de", "de", Qt::LayoutDirectionAuto},
                               {"ja", "ja", Qt::LayoutDirectionAuto},
                               {"right to left", "en", Qt::RightToLeft}};

// The windows and the dialogs they open.
enum class Shown { Main, Roman, About, Precision, InputError, SysInfoUnavailable };
const std::pair<Shown, const char*> kShown[] = {
    {Shown::Main, "main window"},
    {Shown::Roman, "Roman window"},
    {Shown::About, "About window"},
    {Shown::Precision, "precision dialog"},
    {Shown::InputError, "input error message"},
    {Shown::SysInfoUnavailable, "system information message"},
};

QStringList Faults(QWidget* window)
{
    return MenuBarFaults(window) + ClippedCaptions(window) + MissingFrameLines(window)
           + ScaledUpPictures(window) + UnreachableControls(window);
}

} // namespace

Q_DECLARE_METATYPE(Shown)

class TestGeometry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowsFitTheirSettings_data();
    void windowsFitTheirSettings();

    void oddSettingsKeepEveryControlInReach_data();
    void oddSettingsKeepEveryControlInReach();
    void smallFontsKeepTheDesignSize_data();
    void smallFontsKeepTheDesignSize();
    void hanTextIsNeverSmallerThanNinePoints_data();
    void hanTextIsNeverSmallerThanNinePoints();
    void hanTextTakesTheFaceOfTheLanguageShown_data();
    void hanTextTakesTheFaceOfTheLanguageShown();

private:
    void useSetting(double font, const Language& language);
    // Shows shown and hands it to measure while it is up.
    void show(Shown shown, const std::function<void(QWidget*)>& measure);

    QFont defaultFont_;
    FakeServices services_;
};

void TestGeometry::initTestCase()
{
    Q_INIT_RESOURCE(corvane);
    defaultFont_ = QApplication::font();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    qInfo("device pixels per pixel: %g; default font %s %g pt",
          QGuiApplication::primaryScreen()->devicePixelRatio(), qPrintable(defaultFont_.family()),
          defaultFont_.pointSizeF());
}

void TestGeometry::cleanup()
{
    // A failed row leaves no dialog up for the next one.
    while (QWidget* modal = QApplication::activeModalWidget()) modal->close();
}

void TestGeometry::useSetting(double font, const Language& language)
{
    QFont larger = defaultFont_;
    larger.setPointSizeF(defaultFont_.pointSizeF() * font);
    QApplication::setFont(larger);
    QApplication::setLayoutDirection(language.direction);
    for (QTranslator* translator : qApp->findChildren<QTranslator*>(Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    if (QByteArray(language.translation) != "en")
        InstallTranslations({QString::fromLatin1(language.translation)},
                            {QStringLiteral(CORVANE_TRANSLATIONS_BUILD_DIR),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
}

void TestGeometry::windowsFitTheirSettings_data()
{
    QTest::addColumn<double>("font");
    QTest::addColumn<int>("language");
    QTest::addColumn<Shown>("shown");
    for (std::size_t language = 0; language < std::size(kLanguages); ++language) {
        for (const double font : kFonts) {
            for (const auto& [shown, name] : kShown)
                QTest::addRow("%s, font %g: %s", kLanguages[language].name, font, name)
                    << font << int(language) << shown;
        }
    }
}

void TestGeometry::show(Shown shown, const std::function<void(QWidget*)>& measure)
{
    const auto shownAndMeasured = [&measure](QWidget* window) {
        QVERIFY2(WaitUntilExposed(window), "the window did not show");
        // A message box sizes itself to its lines once it is up, and the window manager
        // takes its time: the size settled over a few turns of the event loop.
        QSize last;
        int same = 0;
        QVERIFY(QTest::qWaitFor(
            [&] {
                same = window->size() == last ? same + 1 : 0;
                last = window->size();
                return same >= 3;
            },
            kWindowPatienceMs));
        measure(window);
    };
    if (shown == Shown::Roman) {
        frmRoman roman;
        roman.show();
        shownAndMeasured(&roman);
    } else if (shown == Shown::About || shown == Shown::SysInfoUnavailable) {
        frmAbout about(services_.View());
        about.show();
        if (shown == Shown::About) {
            shownAndMeasured(&about);
            return;
        }
        QVERIFY(WaitUntilExposed(&about));
        // No system-information tool among the fakes: the button says so.
        const ModalAnswer answer([&shownAndMeasured](QWidget* dialog) {
            shownAndMeasured(dialog);
            dialog->close();
        });
        about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();
        QTRY_VERIFY(answer.answered());
    } else {
        frmBases main(services_.View());
        main.show();
        if (shown == Shown::Main) {
            // Both lists' choices, as the window is used.
            main.findChild<QComboBox*>(QStringLiteral("lstFrom"))->setCurrentIndex(14);
            main.findChild<QComboBox*>(QStringLiteral("lstTo"))->setCurrentIndex(8);
            shownAndMeasured(&main);
            return;
        }
        QVERIFY(WaitUntilExposed(&main));
        const ModalAnswer answer([&shownAndMeasured](QWidget* dialog) {
            shownAndMeasured(dialog);
            qobject_cast<QDialog*>(dialog)->reject();
        });
        if (shown == Shown::Precision)
            main.findChild<QAction*>(QStringLiteral("mnuPrecision"))->trigger();
        else // with no base chosen, the convert button brings up the input error
            main.findChild<QPushButton*>(QStringLiteral("cmdConvert"))->click();
        QTRY_VERIFY(answer.answered());
    }
}

void TestGeometry::windowsFitTheirSettings()
{
    QFETCH(double, font);
    QFETCH(int, language);
    QFETCH(Shown, shown);
    useSetting(font, kLanguages[language]);
    QStringList faults;
    show(shown, [&faults](QWidget* window) {
        const QStringList found = Faults(window);
        faults += found;
        // What a failed row saw, kept where the build keeps its artefacts.
        const QString artefacts = qEnvironmentVariable("CORVANE_ARTEFACTS");
        if (!found.isEmpty() && !artefacts.isEmpty()) {
            QString name = QString::fromUtf8(QTest::currentDataTag());
            name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.]+")), QStringLiteral("-"));
            Rendered(window).save(QStringLiteral("%1/geometry-%2-%3.png")
                                      .arg(artefacts, name)
                                      .arg(QGuiApplication::primaryScreen()->devicePixelRatio()));
        }
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
}

// Settings no one should have, on the screen this run has (a scale of 0.75 or 5, a screen
// smaller than the grown window): no crash, and every control in reach.

void TestGeometry::oddSettingsKeepEveryControlInReach_data()
{
    QTest::addColumn<double>("font");
    QTest::addColumn<Shown>("shown");
    for (const double font : {1.0, 4.0}) {
        for (const auto& [shown, name] : kShown)
            QTest::addRow("font %g: %s", font, name) << font << shown;
    }
}

void TestGeometry::oddSettingsKeepEveryControlInReach()
{
    QFETCH(double, font);
    QFETCH(Shown, shown);
    useSetting(font, kLanguages[0]);
    QStringList faults;
    show(shown, [&faults](QWidget* window) { faults += UnreachableControls(window); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("\n  "))));
}

// A user's font smaller than the default leaves every window at its design size, and
// the design's own fonts; the default gives the design too.

void TestGeometry::smallFontsKeepTheDesignSize_data()
{
    QTest::addColumn<double>("font");
    for (const double font : {0.75, 0.9, 1.0}) QTest::addRow("font %g", font) << font;
}

void TestGeometry::smallFontsKeepTheDesignSize()
{
    QFETCH(double, font);
    useSetting(font, kLanguages[0]);
    frmBases main(services_.View());
    QCOMPARE(main.centralWidget()->size(), QSize(298, 158));
    QCOMPARE(main.findChild<QWidget*>(QStringLiteral("Label1_0"))->font().pointSizeF(), 6.75);
    QCOMPARE(frmRoman().size(), QSize(330, 158));
    frmAbout about(services_.View());
    QCOMPARE(about.size(), QSize(393, 227));
    QCOMPARE(about.findChild<QWidget*>(QStringLiteral("lblDisclaimer"))->font().pointSizeF(), 6.0);
}

// In Chinese and Japanese no text of a window is smaller than 9 pt, the size at which
// their characters can be read; in German the design's sizes stay.

void TestGeometry::hanTextIsNeverSmallerThanNinePoints_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("smallest");
    QTest::newRow("Simplified Chinese") << "zh_CN" << 9.0;
    QTest::newRow("Japanese") << "ja" << 9.0;
    QTest::newRow("German") << "de" << 6.0;
}

void TestGeometry::hanTextIsNeverSmallerThanNinePoints()
{
    QFETCH(QString, language);
    QFETCH(double, smallest);
    useSetting(1, {"", qPrintable(language), Qt::LayoutDirectionAuto});
    frmBases main(services_.View());
    frmRoman roman;
    frmAbout about(services_.View());
    double least = 100;
    QString where;
    for (QWidget* window : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&roman),
                            static_cast<QWidget*>(&about)}) {
        for (const QWidget* widget : window->findChildren<QWidget*>()) {
            // The controls that show a text; a scroll bar, say, shows none.
            const bool text =
                qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget)
                || qobject_cast<const QGroupBox*>(widget) || qobject_cast<const QComboBox*>(widget)
                || qobject_cast<const QMenuBar*>(widget) || qobject_cast<const TextBox*>(widget);
            if (!text) continue;
            const double points = QFontInfo(widget->font()).pointSizeF();
            if (points < least) {
                least = points;
                where = QStringLiteral("%1 of %2")
                            .arg(widget->objectName().isEmpty()
                                     ? QLatin1String(widget->metaObject()->className())
                                     : widget->objectName(),
                                 window->objectName());
            }
        }
    }
    QVERIFY2(qAbs(least - smallest) < 0.01 || (smallest == 9.0 && least > smallest),
             qPrintable(QStringLiteral("the smallest text is %1 pt, in %2").arg(least).arg(where)));
}

// Chinese in the Chinese forms of its characters and Japanese in the Japanese, whatever
// the character type locale (C here) would have fontconfig choose: the labels draw as the
// same text drawn in the language's own face does. Qt keeps the engine it first made for
// a face and size, whatever faces stand behind it later: each language runs alone, in a
// process of its own (CMakeLists.txt), as the program runs in one.

void TestGeometry::hanTextTakesTheFaceOfTheLanguageShown_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("other"); // a face whose forms differ
    QTest::newRow("Simplified Chinese") << "zh_CN"
                                        << "Noto Sans CJK SC"
                                        << "Noto Sans CJK JP";
    QTest::newRow("Japanese") << "ja"
                              << "Noto Sans CJK JP"
                              << "Noto Sans CJK SC";
}

void TestGeometry::hanTextTakesTheFaceOfTheLanguageShown()
{
    QFETCH(QString, language);
    QFETCH(QString, face);
    QFETCH(QString, other);
    if (!QFontDatabase::families().contains(face) || !QFontDatabase::families().contains(other))
        QSKIP("the Han faces are not installed");
    useSetting(1, {"", qPrintable(language), Qt::LayoutDirectionAuto});
    frmBases main(services_.View());
    main.show();
    QVERIFY(WaitUntilExposed(&main));
    // Labels whose Han characters the two faces draw apart.
    for (const char* name : {"Label1_0", "Label1_2"}) {
        auto* control = main.findChild<QWidget*>(QLatin1String(name));
        // The control's text alone in a label of its size and font, in family.
        const auto drawnIn = [control](const QStringList& families) {
            QLabel alone(control->property("text").toString());
            QFont font = control->font();
            if (!families.isEmpty()) font.setFamilies(families);
            alone.setFont(font);
            alone.setFixedSize(control->size());
            alone.setAlignment(Qt::AlignCenter);
            return alone.grab().toImage();
        };
        const QImage own = drawnIn({control->font().families().constFirst(), face});
        QVERIFY2(own != drawnIn({other}), "the two faces draw these characters alike");
        QVERIFY2(drawnIn({}) == own, name);
    }
}

QTEST_MAIN(TestGeometry)
#include "geometry_test.moc"
