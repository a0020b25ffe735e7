// What assistive technology reads from the windows, and the whole program driven from the
// keyboard alone: real key events on the offscreen platform, read back through QAccessible.
#include "about_texts.h"
#include "active_window.h"
#include "fake_platform.h"
#include "keyboard.h"
#include "modal.h"
#include "window_by_name.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <memory>

namespace {

using namespace corvane::test;

QAccessibleInterface* Accessible(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (iface == nullptr)
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

// Every name, description and value that iface and the interfaces below it announce.
QStringList AnnouncedTexts(QAccessibleInterface* iface)
{
    QStringList texts;
    for (QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
        const QString text = iface->text(kind);
        if (!text.isEmpty()) texts << text;
    }
    for (int i = 0; i < iface->childCount(); ++i) texts << AnnouncedTexts(iface->child(i));
    return texts;
}

// Where a key pressed on the keyboard goes: to whatever has the focus in window.
QWidget* KeyTarget(QWidget* window)
{
    return window->focusWidget() != nullptr ? window->focusWidget() : window;
}

void Press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(KeyTarget(window), key, modifiers);
}

// Picks item in the focused list with the Down key alone.
void PickWithDownKey(QWidget* window, const QString& item)
{
    auto* list = qobject_cast<QComboBox*>(window->focusWidget());
    QVERIFY2(list != nullptr, "the focus is not on a list");
    const int wanted = list->findText(item);
    QVERIFY(wanted >= 0);
    while (list->currentIndex() < wanted) Press(window, Qt::Key_Down);
    QCOMPARE(list->currentText(), item);
}

// The offscreen platform activates no window again after a modal dialog closes; a user's
// desktop does, and Alt shortcuts need an active window.
void Reactivate(QWidget* window) { QVERIFY(ActivateAndWait(window)); }

QString FocusName(QWidget* window)
{
    return window->focusWidget() != nullptr ? window->focusWidget()->objectName() : QString();
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void controlsAnnounceTheirRoleNameAndDescription_data();
    void controlsAnnounceTheirRoleNameAndDescription();
    void everyControlAndLabelHasAName_data();
    void everyControlAndLabelHasAName();
    void outputBoxIsAnnouncedReadOnly_data();
    void outputBoxIsAnnouncedReadOnly();
    void menuItemsAnnounceTheirAccessKeys_data();
    void menuItemsAnnounceTheirAccessKeys();
    void messageBoxesAreReadable_data();
    void messageBoxesAreReadable();

    void mainWindowByKeyboardAlone();
    void romanWindowByKeyboardAlone();
    void aboutWindowByKeyboardAlone_data();
    void aboutWindowByKeyboardAlone();

private:
    QWidget* open(const QString& which, Qt::WindowModality modality = Qt::ApplicationModal);

    FakeServices services_;
    std::unique_ptr<QWidget> window_;
};

QWidget* TestAccessibility::open(const QString& which, Qt::WindowModality modality)
{
    window_ = MakeWindow(which, services_);
    if (window_->isModal()) window_->setWindowModality(modality);
    window_->show();
    if (!ActivateAndWait(window_.get())) qWarning("window %s not active", qPrintable(which));
    return window_.get();
}

void TestAccessibility::initTestCase() { Q_INIT_RESOURCE(corvane); }

void TestAccessibility::cleanup() { window_.reset(); }

void TestAccessibility::controlsAnnounceTheirRoleNameAndDescription_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    const QString none;
    const QString convertTip = QStringLiteral("Convert Number to New Base");
    QTest::newRow("main input box")
        << "frmBases"
        << "txtNum" << int(QAccessible::EditableText) << "alphanumeric number (0-9, A-Z):" << none;
    QTest::newRow("main source list")
        << "frmBases"
        << "lstFrom" << int(QAccessible::ComboBox) << "in base:" << none;
    QTest::newRow("main target list")
        << "frmBases"
        << "lstTo" << int(QAccessible::ComboBox) << "to base:" << none;
    QTest::newRow("main output box")
        << "frmBases"
        << "txtNewNum" << int(QAccessible::EditableText) << "output" << none;
    QTest::newRow("main convert button")
        << "frmBases"
        << "cmdConvert" << int(QAccessible::Button) << "convert" << convertTip;
    QTest::newRow("main input frame") << "frmBases"
                                      << "Frame2" << int(QAccessible::Grouping) << "input" << none;
    QTest::newRow("main output frame")
        << "frmBases"
        << "Frame1" << int(QAccessible::Grouping) << "output" << none;
    QTest::newRow("Roman input box")
        << "frmRoman"
        << "txtNum" << int(QAccessible::EditableText) << "whole number (Arabic or Roman):" << none;
    QTest::newRow("Roman source list")
        << "frmRoman"
        << "lstFrom" << int(QAccessible::ComboBox) << "from:" << none;
    QTest::newRow("Roman target list") << "frmRoman"
                                       << "lstTo" << int(QAccessible::ComboBox) << "to:" << none;
    QTest::newRow("Roman output box")
        << "frmRoman"
        << "txtNewNum" << int(QAccessible::EditableText) << "output" << none;
    QTest::newRow("Roman convert button")
        << "frmRoman"
        << "cmdConvert" << int(QAccessible::Button) << "convert" << convertTip;
    QTest::newRow("about picture") << "frmAbout"
                                   << "picIcon" << int(QAccessible::Graphic) << "Velmont Corvane"
                                   << "Velmont Corvane";
    QTest::newRow("about OK") << "frmAbout"
                              << "cmdOK" << int(QAccessible::Button) << "OK" << none;
    QTest::newRow("about system info")
        << "frmAbout"
        << "cmdSysInfo" << int(QAccessible::Button) << QStringLiteral("System Info\u2026") << none;
    QTest::newRow("about version") << "frmAbout"
                                   << "lblVersion" << int(QAccessible::StaticText)
                                   << QString::fromUtf8(corvane::about::kVersion) << none;
    QTest::newRow("about author credit")
        << "frmAbout"
        << "Label3" << int(QAccessible::StaticText) << "Programmed by" << none;
}

void TestAccessibility::controlsAnnounceTheirRoleNameAndDescription()
{
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);

    auto* widget = open(window)->findChild<QWidget*>(control);
    QVERIFY(widget != nullptr);
    QAccessibleInterface* iface = Accessible(widget);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
}

void TestAccessibility::everyControlAndLabelHasAName_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "frmBases";
    QTest::newRow("Roman window") << "frmRoman";
    QTest::newRow("About window") << "frmAbout";
}

// Labels are read by their text; every control that takes the focus has a name of its own.
void TestAccessibility::everyControlAndLabelHasAName()
{
    QFETCH(QString, window);
    QWidget* shown = open(window);
    int checked = 0;
    for (QWidget* widget : shown->findChildren<QWidget*>()) {
        const bool ours = !widget->objectName().isEmpty()
                          && !widget->objectName().startsWith(QLatin1String("qt_"));
        auto* label = qobject_cast<QLabel*>(widget);
        if (!ours || (label == nullptr && !(widget->focusPolicy() & Qt::TabFocus))) continue;
        ++checked;
        const QString name = Accessible(widget)->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), qPrintable(widget->objectName() + " has no accessible name"));
        if (label != nullptr && !label->text().isEmpty()) QCOMPARE(name, label->text());
    }
    QVERIFY(checked > 0);
}

void TestAccessibility::outputBoxIsAnnouncedReadOnly_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "frmBases";
    QTest::newRow("Roman window") << "frmRoman";
}

void TestAccessibility::outputBoxIsAnnouncedReadOnly()
{
    QFETCH(QString, window);
    QWidget* shown = open(window);
    QVERIFY(Accessible(shown->findChild<QWidget*>(QStringLiteral("txtNewNum")))->state().readOnly);
    QVERIFY(!Accessible(shown->findChild<QWidget*>(QStringLiteral("txtNum")))->state().readOnly);
}

void TestAccessibility::menuItemsAnnounceTheirAccessKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessKey");
    QTest::newRow("Roman") << "Roman Numerals"
                           << "Alt+R";
    QTest::newRow("Precision") << "Precision"
                               << "Alt+P";
    QTest::newRow("About") << "About"
                           << "Alt+A";
}

void TestAccessibility::menuItemsAnnounceTheirAccessKeys()
{
    QFETCH(QString, name);
    QFETCH(QString, accessKey);
    auto* bar = static_cast<frmBases*>(open(QStringLiteral("frmBases")))->menuBar();
    QAccessibleInterface* menu = Accessible(bar);
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface* item = menu->child(i);
        if (item->text(QAccessible::Name) != name) continue;
        QCOMPARE(item->role(), QAccessible::MenuItem);
        QCOMPARE(item->text(QAccessible::Accelerator), accessKey);
        return;
    }
    QFAIL(qPrintable("no menu item announces " + name));
}

void TestAccessibility::messageBoxesAreReadable_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("input error")
        << "frmBases"
        << "Input Error"
        << "An error has occured.\nYou must enter a whole input number, the "
           "input base, as well as the output base.";
    QTest::newRow("system information missing") << "frmAbout"
                                                << "Corvane"
                                                << "System Information Is Unavailable At This Time";
}

// The box is read, then dismissed with the keyboard, and the window gets its focus back.
void TestAccessibility::messageBoxesAreReadable()
{
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(QString, text);
    // The About window shows without its modality here, so that the box is the only modal
    // widget for the answer to find.
    QWidget* shown = open(window, Qt::NonModal);
    const QString focusBefore = FocusName(shown);
    QString seenTitle;
    QStringList seenTexts;
    ModalAnswer answer([&](QWidget* box) {
        seenTitle = box->windowTitle();
        seenTexts = AnnouncedTexts(Accessible(box));
        Press(box, Qt::Key_Return);
    });
    if (window == QLatin1String("frmAbout"))
        Press(shown, Qt::Key_S, Qt::AltModifier); // System Info, no tool installed
    else
        Press(shown, Qt::Key_Return); // convert with no base picked
    QTRY_VERIFY(answer.answered());
    QCOMPARE(seenTitle, title);
    QVERIFY2(seenTexts.contains(text), qPrintable(seenTexts.join(QLatin1String(" | "))));
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr
                || QApplication::activeModalWidget() == shown);
    QVERIFY(shown->isVisible());
    QCOMPARE(FocusName(shown), focusBefore);
}

// Type a numeral, pick both bases with Tab and the arrow keys, convert with the focused
// button, copy the result from the output box, set the precision, open and close the About
// window and convert again with Enter, all from the keyboard.
void TestAccessibility::mainWindowByKeyboardAlone()
{
    auto* main = static_cast<frmBases*>(open(QStringLiteral("frmBases")));
    QCOMPARE(FocusName(main), QStringLiteral("txtNum"));
    Type(KeyTarget(main), QStringLiteral("ff.8"));
    Press(main, Qt::Key_Tab);
    QCOMPARE(FocusName(main), QStringLiteral("lstFrom"));
    PickWithDownKey(main, QStringLiteral("16"));
    Press(main, Qt::Key_Tab);
    QCOMPARE(FocusName(main), QStringLiteral("lstTo"));
    PickWithDownKey(main, QStringLiteral("10"));
    Press(main, Qt::Key_Tab);
    QCOMPARE(FocusName(main), QStringLiteral("cmdConvert"));
    Press(main, Qt::Key_Space);
    auto* output = main->findChild<QWidget*>(QStringLiteral("txtNewNum"));
    QVERIFY(output != nullptr);
    QTRY_COMPARE(output->property("plainText").toString(), QStringLiteral("255.5"));
    QCOMPARE(Accessible(output)->text(QAccessible::Value), QStringLiteral("255.5"));

    Press(main, Qt::Key_Tab);
    QCOMPARE(FocusName(main), QStringLiteral("txtNewNum"));
    Press(main, Qt::Key_A, Qt::ControlModifier);
    Press(main, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("255.5"));

    // Back to the input box with Shift+Tab.
    for (int i = 0; i < 4; ++i) Press(main, Qt::Key_Backtab);
    QCOMPARE(FocusName(main), QStringLiteral("txtNum"));

    ModalAnswer precision([](QWidget* dialog) {
        Press(dialog, Qt::Key_A, Qt::ControlModifier);
        Type(KeyTarget(dialog), QStringLiteral("3"));
        Press(dialog, Qt::Key_Return);
    });
    Press(main, Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(precision.answered());
    QTRY_COMPARE(main->numDecimals(), std::int16_t{3});
    QTRY_COMPARE(FocusName(main), QStringLiteral("txtNum"));
    Reactivate(main);

    QString aboutTitle;
    ModalAnswer about([&](QWidget* dialog) {
        aboutTitle = dialog->windowTitle();
        Press(dialog, Qt::Key_Escape);
    });
    Press(main, Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(about.answered());
    QCOMPARE(aboutTitle, QStringLiteral("About Velmont Corvane"));
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    Reactivate(main);

    // Enter converts from the input box, now with 3 fraction digits: 0.1 in base 16 is 0.0625.
    Press(main, Qt::Key_A, Qt::ControlModifier);
    Type(KeyTarget(main), QStringLiteral("0.1"));
    Press(main, Qt::Key_Return);
    QTRY_COMPARE(output->property("plainText").toString(), QStringLiteral("0.062"));
    QCOMPARE(FocusName(main), QStringLiteral("txtNum"));
}

// Opened with Alt+R, the Roman window converts both ways with Tab, the arrow keys and
// Enter. Esc does not close it (its close box is the only way out, which a desktop offers
// on the keyboard as Alt+F4); the test closes it as the window manager would.
void TestAccessibility::romanWindowByKeyboardAlone()
{
    auto* main = static_cast<frmBases*>(open(QStringLiteral("frmBases")));
    QString title;
    QStringList focusPath;
    QStringList outputs;
    bool openAfterEsc = false;
    ModalAnswer roman([&](QWidget* dialog) {
        // Access keys work in the active window only, and a platform may activate it a
        // moment after showing it, as a user sees it come up.
        (void)WaitUntilActive(dialog);
        title = dialog->windowTitle();
        auto* output = dialog->findChild<QWidget*>(QStringLiteral("txtNewNum"));
        focusPath << FocusName(dialog);
        Type(KeyTarget(dialog), QStringLiteral("1999"));
        Press(dialog, Qt::Key_Tab);
        focusPath << FocusName(dialog);
        Press(dialog, Qt::Key_Down); // Arabic
        Press(dialog, Qt::Key_Tab);
        focusPath << FocusName(dialog);
        Press(dialog, Qt::Key_Down);
        Press(dialog, Qt::Key_Down); // Roman
        Press(dialog, Qt::Key_Return);
        outputs << output->property("plainText").toString();

        // Back to the input box, and the other way round.
        Press(dialog, Qt::Key_Backtab);
        Press(dialog, Qt::Key_Down); // Roman
        Press(dialog, Qt::Key_Tab);
        Press(dialog, Qt::Key_Up); // Arabic
        Press(dialog, Qt::Key_Backtab);
        Press(dialog, Qt::Key_Backtab);
        focusPath << FocusName(dialog);
        Press(dialog, Qt::Key_A, Qt::ControlModifier);
        Type(KeyTarget(dialog), QStringLiteral("mmxxvi"));
        Press(dialog, Qt::Key_C, Qt::AltModifier); // clicks the button about 100 ms later
        (void)QTest::qWaitFor(
            [&] { return output->property("plainText").toString() != outputs.last(); });
        outputs << output->property("plainText").toString();

        Press(dialog, Qt::Key_Escape);
        openAfterEsc = dialog->isVisible();
        dialog->close();
    });
    Press(main, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(roman.answered());
    QCOMPARE(title, QStringLiteral("Roman Numeral Converter"));
    QCOMPARE(focusPath, QStringList({"txtNum", "lstFrom", "lstTo", "txtNum"}));
    QCOMPARE(outputs, QStringList({"MCMXCIX", "2026"}));
    QVERIFY(openAfterEsc);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(FocusName(main), QStringLiteral("txtNum"));
}

void TestAccessibility::aboutWindowByKeyboardAlone_data()
{
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focusAtKey");
    QTest::newRow("Esc on the picture") << 0 << int(Qt::Key_Escape) << "picIcon";
    QTest::newRow("Enter on the picture") << 0 << int(Qt::Key_Return) << "picIcon";
    QTest::newRow("Space on OK") << 1 << int(Qt::Key_Space) << "cmdOK";
    QTest::newRow("Esc on System Info") << 2 << int(Qt::Key_Escape) << "cmdSysInfo";
    QTest::newRow("Tab wraps to the picture") << 3 << int(Qt::Key_Return) << "picIcon";
}

// The About window opens with the focus on its picture, Tab visits the picture, OK and
// System Info in turn, and Esc, Enter or Space on OK close it.
void TestAccessibility::aboutWindowByKeyboardAlone()
{
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(QString, focusAtKey);
    auto* about = qobject_cast<QDialog*>(open(QStringLiteral("frmAbout")));
    QCOMPARE(FocusName(about), QStringLiteral("picIcon"));
    for (int i = 0; i < tabs; ++i) Press(about, Qt::Key_Tab);
    QCOMPARE(FocusName(about), focusAtKey);
    Press(about, Qt::Key(key));
    QTRY_VERIFY(!about->isVisible());
    QCOMPARE(about->result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestAccessibility)
#include "a11y_test.moc"
