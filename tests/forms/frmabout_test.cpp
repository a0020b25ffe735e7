// The About window driven by real mouse and key events, over fake platform services.
#include "about_texts.h"
#include "active_window.h"
#include "fake_platform.h"
#include "frmabout.h"
#include "frmbases.h"
#include "modal.h"
#include "sysinfo.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace corvane::test;

namespace {

// A test that wants "System Info" to succeed stores kToolPath under this key in the fake registry
// and also lists it among the fake starter's programs. With the registry left empty, the button
// ends in the message box instead.
const std::string kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char kToolPath[] = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";

// Reads the colour the palette holds for text, not the pixels drawn.
QColor TextColour(const QWidget* widget) { return widget->palette().color(QPalette::WindowText); }

} // namespace

// Each test function opens a window of its own over fakes_, works it with events, and then reads
// from the window or from the fakes what came of it. A function whose name ends in _data fills the
// table for the function of the same name without that ending, which Qt Test then runs once per
// row.
class TestFrmAbout : public QObject {
    Q_OBJECT

private:
    // Uses show() and not exec(), so the call returns with the window open and the test can go on
    // sending events, although the window is modal. A window that does not become active only
    // gives a warning; the test's own checks then decide. The caller owns the window, which goes
    // away at the end of the test function.
    std::unique_ptr<frmAbout> Open()
    {
        auto about = std::make_unique<frmAbout>(fakes_.View());
        about->show();
        if (!ActivateAndWait(about.get())) qWarning("the About window did not become active");
        return about;
    }

    // Looks for both type and name, so a control of another type under the right name is not found
    // either. qFatal() ends the whole program, which is why callers use the result without a null
    // check. The control belongs to the window and must not be used after it.
    template <typename T>
    static T* Control(QWidget* about, const char* name)
    {
        T* control = about->findChild<T*>(QLatin1String(name));
        if (!control) qFatal("no control %s", name);
        return control;
    }

    // The windows work on views of this object and the tests read the recorded calls from it, so
    // it has to outlive each window. It does, since the windows are local to the test functions.
    FakeServices fakes_;

private slots:
    // Qt Test calls this before each test function and each data row, so recorded links and starts
    // begin at none and a stored registry value does not reach the next row.
    void init() { fakes_ = FakeServices(); }

    void window()
    {
        auto about = Open();
        QCOMPARE(about->windowTitle(), QStringLiteral("About Velmont Corvane"));
        QCOMPARE(about->size(), QSize(393, 227));
        // Equal limits mean that the user cannot resize the window.
        QCOMPARE(about->minimumSize(), about->maximumSize());
        QVERIFY(about->isModal());
        const Qt::WindowFlags flags = about->windowFlags();
        // The type is compared as a whole because its values share bits: Qt::Dialog contains the
        // bit of Qt::Window, so a plain bit test would also accept an ordinary window.
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        // The frame begins 6 pixels above the window's edge and ends level with its bottom: -6 +
        // 233 = 227.
        QCOMPARE(Control<QFrame>(about.get(), "Frame1")->geometry(), QRect(0, -6, 393, 233));
    }

    // Frame1 itself starts at -6, so in the window each control stands 6 pixels higher than its
    // row says: cmdOK with y 159 appears at 153.
    void places_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place"); // inside Frame1; a zero size: fits its text
        QTest::newRow("picIcon") << "picIcon" << QRect(18, 16, 32, 32);
        QTest::newRow("lblTitle") << "lblTitle" << QRect(72, 16, 0, 0);
        QTest::newRow("lblVersion") << "lblVersion" << QRect(72, 33, 0, 0);
        QTest::newRow("lblDescription") << "lblDescription" << QRect(72, 67, 299, 70);
        QTest::newRow("Line1_1") << "Line1_1" << QRect(8, 147, 370, 1);
        QTest::newRow("Line1_0") << "Line1_0" << QRect(9, 148, 369, 2);
        QTest::newRow("lblDisclaimer") << "lblDisclaimer" << QRect(19, 159, 258, 31);
        QTest::newRow("cmdOK") << "cmdOK" << QRect(285, 159, 84, 23);
        QTest::newRow("cmdSysInfo") << "cmdSysInfo" << QRect(286, 189, 83, 23);
        QTest::newRow("lblCopyright") << "lblCopyright" << QRect(18, 200, 0, 0);
        QTest::newRow("lblCity") << "lblCity" << QRect(202, 200, 57, 9);
        QTest::newRow("Label3") << "Label3" << QRect(18, 212, 0, 0);
        QTest::newRow("lblEmail") << "lblEmail" << QRect(75, 212, 0, 0);
    }

    void places()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        auto about = Open();
        // The byte array behind the name lives until the end of this statement, which is long
        // enough for the lookup; a pointer kept from it would dangle.
        auto* control = Control<QWidget>(about.get(), name.toLatin1().constData());
        QCOMPARE(control->parentWidget()->objectName(), QStringLiteral("Frame1"));
        // Labels that fit their text have a size that depends on the font, so for them only the
        // corner is fixed and the size must be the one the label itself asks for.
        if (place.size().isEmpty()) {
            QCOMPARE(control->pos(), place.topLeft());
            QCOMPARE(control->size(), control->sizeHint());
        } else {
            QCOMPARE(control->geometry(), place);
        }
        // Holds for the picture and the separator lines as well, so that a screen reader has a
        // name for each of them.
        QVERIFY(!control->accessibleName().isEmpty());
    }

    void fonts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        // The families expected are those really in use, as fonts() asks QFontInfo for them. Where
        // Qt cannot find these two fonts, the rows fail.
        const QString verdana = QStringLiteral("DejaVu Sans");
        const QString arial = QStringLiteral("Liberation Sans");
        QTest::newRow("lblTitle") << "lblTitle" << verdana << 8.25 << true << false << false;
        QTest::newRow("lblVersion") << "lblVersion" << verdana << 6.75 << false << false << false;
        QTest::newRow("lblDescription")
            << "lblDescription" << verdana << 6.75 << false << false << false;
        QTest::newRow("lblDisclaimer")
            << "lblDisclaimer" << arial << 6.0 << false << false << false;
        QTest::newRow("cmdOK") << "cmdOK" << verdana << 6.75 << true << false << false;
        QTest::newRow("cmdSysInfo") << "cmdSysInfo" << verdana << 6.75 << false << false << false;
        QTest::newRow("lblCopyright") << "lblCopyright" << arial << 6.0 << false << false << false;
        QTest::newRow("lblCity") << "lblCity" << arial << 6.0 << false << true << false;
        QTest::newRow("Label3") << "Label3" << arial << 6.0 << false << false << false;
        QTest::newRow("lblEmail") << "lblEmail" << arial << 6.0 << false << false << true;
    }

    void fonts()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        auto about = Open();
        const QFont font = Control<QWidget>(about.get(), name.toLatin1().constData())->font();
        // QFontInfo tells which font was matched, while QFont would only repeat the family that
        // was asked for. Size and style are read from the QFont, so they are the values requested.
        QCOMPARE(QFontInfo(font).family(), family);
        QCOMPARE(font.pointSizeF(), points);
        QCOMPARE(font.bold(), bold);
        QCOMPARE(font.italic(), italic);
        QCOMPARE(font.underline(), underline);
    }

    void texts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("lblTitle") << "lblTitle"
                                  << "Velmont Corvane";
        // The project's version as major.minor, the copyright year that of the release.
        const QString version = QStringLiteral(CORVANE_PROJECT_VERSION);
        // section() keeps the fields 0 and 1 between the points, so 1.4.2 would be shown as 1.4.
        QTest::newRow("lblVersion") << "lblVersion"
                                    << "version " + version.section(QLatin1Char('.'), 0, 1);
        QTest::newRow("lblDescription") << "lblDescription"
                                        << "Velmont Corvane is a utility designed to convert real "
                                           "numbers from one numerical base to "
                                           "another. Numbers represented in bases greater than 10 "
                                           "use the letters 'A' through 'Z' as "
                                           "digits. Corvane also converts from Arabic numeral "
                                           "representation to Roman numerals.";
        QTest::newRow("lblDisclaimer")
            << "lblDisclaimer"
            << "Corvane is free software: you may pass it on and change it under the GNU General "
               "Public License, version 3 or any later version. It comes without any warranty; "
               "the author accepts no liability for any damage from its use.";
        // The year is the first four characters of the release date, so the date has to begin with
        // it. Both texts go into one arg() call, which fills the places in a single pass; a
        // percent sign in the name is not taken for a place.
        QTest::newRow("lblCopyright") << "lblCopyright"
                                      << QStringLiteral("Copyright \u00a9 %1 %2")
                                             .arg(QStringLiteral(CORVANE_RELEASE_DATE).left(4),
                                                  QString::fromUtf8(corvane::about::kAuthorName));
        QTest::newRow("lblCity") << "lblCity" << QString::fromUtf8(corvane::about::kCity);
        QTest::newRow("Label3") << "Label3"
                                << "Programmed by";
        // The label shows the name only; the address appears in the link that emailClick() checks.
        QTest::newRow("lblEmail") << "lblEmail" << QString::fromUtf8(corvane::about::kAuthorName);
    }

    void texts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        auto about = Open();
        auto* label = Control<QLabel>(about.get(), name.toLatin1().constData());
        QCOMPARE(label->text(), text);
        // A label of fixed size shows all of its text.
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(name));
        else
            QVERIFY2(label->sizeHint().width() <= label->width(), qPrintable(name));
    }

    void controls()
    {
        auto about = Open();
        QCOMPARE(Control<QPushButton>(about.get(), "cmdOK")->text(), QStringLiteral("OK"));
        // The ampersand makes S the button's shortcut letter and is part of text(), though it is
        // not drawn.
        QCOMPARE(Control<QPushButton>(about.get(), "cmdSysInfo")->text(),
                 QStringLiteral("&System Info\u2026"));
        // The default button is what Enter presses while the focus is on the picture, a case that
        // keys() goes through.
        QVERIFY(Control<QPushButton>(about.get(), "cmdOK")->isDefault());
        QCOMPARE(Control<QLabel>(about.get(), "picIcon")->toolTip(),
                 QStringLiteral("Velmont Corvane"));
        QVERIFY(!Control<QLabel>(about.get(), "picIcon")->pixmap().isNull());
        QCOMPARE(Control<QLabel>(about.get(), "lblEmail")->toolTip(),
                 QStringLiteral("E-mail Author"));
        QCOMPARE(Control<QLabel>(about.get(), "lblEmail")->cursor().shape(), Qt::UpArrowCursor);
        // The two rows of small labels read apart, with at least a blank's width between
        // the texts that stand side by side.
        for (const auto& [left, right] :
             {std::pair{"Label3", "lblEmail"}, std::pair{"lblCopyright", "lblCity"}}) {
            const auto* first = Control<QLabel>(about.get(), left);
            // QRect::right() is the last pixel inside the label, hence the extra 1. If Label3 at x
            // 18 were 50 wide, its right edge would be 67, and lblEmail at 75 would leave 75 - 67
            // - 1 = 7 free pixels.
            const int gap =
                Control<QLabel>(about.get(), right)->x() - first->geometry().right() - 1;
            QVERIFY2(
                gap >= first->fontMetrics().horizontalAdvance(QLatin1Char(' ')),
                qPrintable(QStringLiteral("%1 pixels after %2").arg(gap).arg(QLatin1String(left))));
        }
    }

    // Labels are checked by their text colour, lines by their background. The role also decides
    // whether colours() looks at a drawn pixel, which it does for the two lines.
    void colours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPalette::ColorRole>("role");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("lblTitle") << "lblTitle" << QPalette::WindowText << QColor(0, 0, 0);
        QTest::newRow("lblDescription")
            << "lblDescription" << QPalette::WindowText << QColor(0, 0, 0);
        QTest::newRow("lblDisclaimer")
            << "lblDisclaimer" << QPalette::WindowText << QColor(0, 0, 0);
        QTest::newRow("lblEmail") << "lblEmail" << QPalette::WindowText << QColor(0, 0, 255);
        QTest::newRow("Line1_1") << "Line1_1" << QPalette::Window << QColor(128, 128, 128);
        QTest::newRow("Line1_0") << "Line1_0" << QPalette::Window << QColor(255, 255, 255);
    }

    void colours()
    {
        QFETCH(QString, name);
        QFETCH(QPalette::ColorRole, role);
        QFETCH(QColor, colour);
        auto about = Open();
        auto* control = Control<QWidget>(about.get(), name.toLatin1().constData());
        QCOMPARE(control->palette().color(role), colour);
        // What is drawn: the middle of each separator line is its colour.
        if (role == QPalette::Window)
            QCOMPARE(control->grab().toImage().pixelColor(control->width() / 2, 0), colour);
    }

    // Each button colours the label while it is down, but only the left one makes a link, and
    // links is the number expected after the release.
    void emailPress_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<int>("links");
        QTest::newRow("left") << Qt::LeftButton << 1;
        QTest::newRow("right") << Qt::RightButton << 0;
        QTest::newRow("middle") << Qt::MiddleButton << 0;
    }

    void emailPress()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(int, links);
        auto about = Open();
        auto* lblEmail = Control<QLabel>(about.get(), "lblEmail");
        // Two pixels from the right end, so still inside the label; the other tests press near its
        // top left corner.
        const QPoint inside(lblEmail->width() - 2, lblEmail->height() / 2);
        QTest::mousePress(lblEmail, button, {}, inside);
        QCOMPARE(TextColour(lblEmail), QColor(255, 0, 0));
        QVERIFY(lblEmail->font().underline());
        QCOMPARE(lblEmail->cursor().shape(), Qt::UpArrowCursor);
        // The press alone must not open the mail program; that waits for the release.
        QCOMPARE(fakes_.mail.links.size(), 0u);
        QTest::mouseRelease(lblEmail, button, {}, inside);
        QCOMPARE(TextColour(lblEmail), QColor(0, 0, 255));
        QVERIFY(lblEmail->font().underline());
        QCOMPARE(lblEmail->cursor().shape(), Qt::UpArrowCursor);
        QCOMPARE(int(fakes_.mail.links.size()), links);
        QVERIFY(about->isVisible());
    }

    void emailReleasedOutside()
    {
        auto about = Open();
        auto* lblEmail = Control<QLabel>(about.get(), "lblEmail");
        QTest::mousePress(lblEmail, Qt::LeftButton, {}, QPoint(2, 2));
        // The release is sent to the label although it lies outside, as Qt does for the widget on
        // which the button went down. The colour must come back, but a release out there is no
        // click.
        QTest::mouseRelease(lblEmail, Qt::LeftButton, {}, QPoint(-20, -20));
        QCOMPARE(TextColour(lblEmail), QColor(0, 0, 255));
        QCOMPARE(fakes_.mail.links.size(), 0u);
    }

    void emailClick()
    {
        auto about = Open();
        auto* lblEmail = Control<QLabel>(about.get(), "lblEmail");
        QTest::mouseClick(lblEmail, Qt::LeftButton, {}, QPoint(2, 2));
        // Comparing the whole list checks the text of the link and also that there is exactly one.
        QCOMPARE(fakes_.mail.links,
                 std::vector<std::string>{"mailto:" + std::string(corvane::about::kAuthorEmail)});
        // The window's native handle goes along with the link as its owner.
        QCOMPARE(fakes_.mail.owners,
                 std::vector<std::uintptr_t>{static_cast<std::uintptr_t>(about->winId())});
        QVERIFY(about->isVisible());
        QCOMPARE(lblEmail->text(), QString::fromUtf8(corvane::about::kAuthorName));
        QCOMPARE(TextColour(lblEmail), QColor(0, 0, 255));
        QCOMPARE(fakes_.starter.started.size(), 0u);
    }

    // Two orders of events are tried, because the second press of a double click may reach the
    // label as a press of its own or only as the double-click event.
    void emailDoubleClick_data()
    {
        QTest::addColumn<bool>("secondPress"); // whether the double-click event follows a press
        QTest::newRow("double-click event alone") << false;
        QTest::newRow("press, then double-click event") << true;
    }

    void emailDoubleClick()
    {
        // The second press of a double click colours the label but makes no second click.
        QFETCH(bool, secondPress);
        auto about = Open();
        auto* lblEmail = Control<QLabel>(about.get(), "lblEmail");
        const QPoint inside(2, 2);
        QTest::mouseClick(lblEmail, Qt::LeftButton, {}, inside);
        if (secondPress) QTest::mousePress(lblEmail, Qt::LeftButton, {}, inside);
        // The button counts as still down after this event, so the label stays red until the
        // release below. That release must not add a second link to the one from the first click.
        QTest::mouseDClick(lblEmail, Qt::LeftButton, {}, inside);
        QCOMPARE(TextColour(lblEmail), QColor(255, 0, 0));
        QTest::mouseRelease(lblEmail, Qt::LeftButton, {}, inside);
        QCOMPARE(TextColour(lblEmail), QColor(0, 0, 255));
        QCOMPARE(fakes_.mail.links.size(), 1u);
    }

    // The focus starts on the picture and three Tabs lead back to it, which shows that no other
    // control takes part in the round. The key goes to whichever control has the focus at that
    // moment.
    void tabOrder()
    {
        auto about = Open();
        QCOMPARE(about->focusWidget()->objectName(), QStringLiteral("picIcon"));
        const QStringList order{QStringLiteral("cmdOK"), QStringLiteral("cmdSysInfo"),
                                QStringLiteral("picIcon")};
        for (const QString& next : order) {
            QTest::keyClick(about->focusWidget(), Qt::Key_Tab);
            QCOMPARE(about->focusWidget()->objectName(), next);
        }
    }

    // Enter on "System Info" must press that button and not the default OK, so that row starts the
    // tool and leaves the window open. Return and the keypad's Enter are different key codes in Qt
    // and have rows of their own.
    void keys_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<int>("starts");
        QTest::newRow("Esc on the picture") << "picIcon" << int(Qt::Key_Escape) << true << 0;
        QTest::newRow("Esc on OK") << "cmdOK" << int(Qt::Key_Escape) << true << 0;
        QTest::newRow("Esc on System Info") << "cmdSysInfo" << int(Qt::Key_Escape) << true << 0;
        QTest::newRow("Enter on the picture") << "picIcon" << int(Qt::Key_Return) << true << 0;
        QTest::newRow("keypad Enter on the picture")
            << "picIcon" << int(Qt::Key_Enter) << true << 0;
        QTest::newRow("Enter on OK") << "cmdOK" << int(Qt::Key_Return) << true << 0;
        QTest::newRow("Enter on System Info") << "cmdSysInfo" << int(Qt::Key_Return) << false << 1;
        QTest::newRow("Space on System Info") << "cmdSysInfo" << int(Qt::Key_Space) << false << 1;
    }

    void keys()
    {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(bool, closes);
        QFETCH(int, starts);
        // The tool is made available for all rows, so an unwanted start would be counted in the
        // rows that expect none.
        fakes_.registry.Store(kToolKey, "PATH", Text(kToolPath));
        fakes_.starter.programs = {kToolPath};
        auto about = Open();
        auto* target = Control<QWidget>(about.get(), focus.toLatin1().constData());
        target->setFocus();
        // A control that refuses the focus would make the row meaningless, so this is checked
        // before the key is sent.
        QCOMPARE(about->focusWidget(), target);
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(about->isVisible(), !closes);
        // QDialog's own handling of Esc would reject; here Esc has to end with Accepted just as OK
        // does. The result can still be read because the closed window exists until the test
        // function ends.
        if (closes) QCOMPARE(about->result(), int(QDialog::Accepted));
        QCOMPARE(int(fakes_.starter.started.size()), starts);
    }

    void closeBox()
    {
        auto about = Open();
        // Closing must only hide this window: the next line still asks it, and the unique_ptr
        // deletes it later.
        QVERIFY(about->close());
        QVERIFY(!about->isVisible());
    }

    void sysInfoStarts()
    {
        fakes_.registry.Store(kToolKey, "PATH", Text(kToolPath));
        fakes_.starter.programs = {kToolPath};
        auto about = Open();
        auto* cmdSysInfo = Control<QPushButton>(about.get(), "cmdSysInfo");
        // Made before the clicks, so that a message box opened by either of them counts.
        const NoDialog none;
        QTest::mouseClick(cmdSysInfo, Qt::LeftButton);
        // The second click shows that the button goes on working after a start, with one start per
        // click.
        QTest::mouseClick(cmdSysInfo, Qt::LeftButton);
        QVERIFY2(none.clean(), qPrintable(none.seen()));
        // The inner parentheses keep the comma between the braces from splitting the macro's
        // arguments.
        QCOMPARE(fakes_.starter.started, (std::vector<std::string>{kToolPath, kToolPath}));
        QVERIFY(about->isVisible());
    }

    // A value that is present but empty must count as no tool, just like a missing one.
    void sysInfoUnavailable_data()
    {
        QTest::addColumn<bool>("emptyValue");
        QTest::newRow("no registry values") << false;
        QTest::newRow("empty first value") << true;
    }

    void sysInfoUnavailable()
    {
        QFETCH(bool, emptyValue);
        if (emptyValue)
            fakes_.registry.Store(kToolKey, "PATH", StoredValue{corvane::platform::kRegSz, ""});
        auto about = Open();
        auto* cmdSysInfo = Control<QPushButton>(about.get(), "cmdSysInfo");
        // Done twice, because the first failure must leave the button and the window usable.
        for (int click = 0; click < 2; ++click) {
            // The answer has to be set up before the click: the message box is modal and keeps the
            // click from returning until it is closed. The function given here runs meanwhile,
            // checks the box and presses its OK.
            ModalAnswer answer([](QWidget* dialog) {
                auto* box = qobject_cast<QMessageBox*>(dialog);
                // Inside a lambda QVERIFY returns from the lambda only, so the outer test function
                // goes on after a failure here.
                QVERIFY(box != nullptr);
                QCOMPARE(box->windowTitle(), QStringLiteral("Corvane"));
                QCOMPARE(box->text(),
                         QStringLiteral("System Information Is Unavailable At This Time"));
                QCOMPARE(box->icon(), QMessageBox::NoIcon);
                QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            });
            QTest::mouseClick(cmdSysInfo, Qt::LeftButton);
            // Without this check a click that opened no box at all would pass, since the checks in
            // the lambda would never have run.
            QVERIFY(answer.answered());
            QVERIFY(about->isVisible());
        }
        QCOMPARE(fakes_.starter.started.size(), 0u);
    }

    // The main window's "&About": a new modal window each time, discarded when closed.
    void openedFromTheMenu()
    {
        frmBases main(fakes_.View());
        main.show();
        QVERIFY(ActivateAndWait(&main));
        QAction* mnuAbout = main.findChild<QAction*>(QStringLiteral("mnuAbout"));
        QVERIFY(mnuAbout);

        // A QPointer turns null when its object is deleted, so it can be asked after the window
        // may be gone, where a plain pointer would dangle.
        QPointer<frmAbout> first;
        ModalAnswer closeFirst([&](QWidget* dialog) {
            auto* about = qobject_cast<frmAbout*>(dialog);
            QVERIFY(about != nullptr);
            first = about;
            QCOMPARE(about->parentWidget(), &main);
            QCOMPARE(about->windowModality(), Qt::ApplicationModal);
            auto* lblEmail = about->findChild<QLabel*>(QStringLiteral("lblEmail"));
            // Leaves the label red on purpose when the window closes. The second window must start
            // blue again, which would fail if one window were kept and shown twice.
            QTest::mousePress(lblEmail, Qt::RightButton, {}, QPoint(2, 2)); // red, never released
            QCOMPARE(TextColour(lblEmail), QColor(255, 0, 0));
            QTest::keyClick(about, Qt::Key_Escape);
        });
        mnuAbout->trigger();
        QVERIFY(closeFirst.answered());
        QVERIFY(first.isNull()); // discarded once closed

        ModalAnswer closeSecond([](QWidget* about) {
            QCOMPARE(about->objectName(), QStringLiteral("frmAbout"));
            QCOMPARE(TextColour(about->findChild<QLabel*>(QStringLiteral("lblEmail"))),
                     QColor(0, 0, 255));
            QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdOK")),
                              Qt::LeftButton);
        });
        // Opens the menu entry again from the same main window, this time with OK as the way out
        // instead of Esc.
        mnuAbout->trigger();
        QVERIFY(closeSecond.answered());
        // The windows are children of the main window, as checked above, so one that was merely
        // hidden would still be found here.
        QVERIFY(main.findChildren<frmAbout*>().isEmpty());
    }
};

int main(int argc, char* argv[])
{
    // Registers the program's resources by hand, which is needed when they are linked in from a
    // static library. It comes before the first window opens, and QApplication has to exist before
    // a widget is made.
    Q_INIT_RESOURCE(corvane);
    QApplication app(argc, argv);
    TestFrmAbout test;
    return QTest::qExec(&test, argc, argv);
}

#include "frmabout_test.moc"
