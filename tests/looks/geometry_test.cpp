// The windows at the settings that the looks table (looks_test.cpp) leaves out: those no
// one should have (a scale of 0.75 or 5, a font four times the default on a small screen),
// a font smaller than the default, and in Chinese and Japanese the size and the face of
// their texts.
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
#include <QScreen>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <memory>

using namespace corvane::test;

namespace {

struct Language {
    const char* name;
    const char* translation;       // as the translations name it; "en" for none
    Qt::LayoutDirection direction; // Auto: as the translation has it
};
const Language kEnglish{"en", "en", Qt::LayoutDirectionAuto};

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

} // namespace

Q_DECLARE_METATYPE(Shown)
Q_DECLARE_METATYPE(Language)

class TestGeometry : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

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

void TestGeometry::show(Shown shown, const std::function<void(QWidget*)>& measure)
{
    const auto shownAndMeasured = [&measure](QWidget* window) {
        QVERIFY2(WaitUntilExposed(window), "the window did not show");
        QVERIFY(WaitUntilSettled(window));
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

// Settings no one should have, on the screen this run has (a scale of 0.75 or 5, a screen
// smaller than the grown window): no crash, and every control in reach.

void TestGeometry::oddSettingsKeepEveryControlInReach_data()
{
    QTest::addColumn<double>("font");
    QTest::addColumn<Shown>("shown");
    QTest::addColumn<Language>("language");
    // Beside English, the languages whose texts widen the Roman lists and the About
    // window's buttons the most, one of them mirrored.
    const Language languages[] = {kEnglish,
                                  {"ru", "ru", Qt::LayoutDirectionAuto},
                                  {"es", "es", Qt::LayoutDirectionAuto},
                                  {"es mirrored", "es", Qt::RightToLeft}};
    for (const double font : {1.0, 4.0}) {
        for (const Language& language : languages) {
            for (const auto& [shown, name] : kShown)
                QTest::addRow("font %g: %s: %s", font, language.name, name)
                    << font << shown << language;
        }
    }
}

void TestGeometry::oddSettingsKeepEveryControlInReach()
{
    QFETCH(double, font);
    QFETCH(Shown, shown);
    QFETCH(Language, language);
    useSetting(font, language);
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
    useSetting(font, kEnglish);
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
