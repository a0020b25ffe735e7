// frmBases driven as a user drives it: real key and mouse events on the offscreen platform.
#include "base_command.h"
#include "enginetext.h"
#include "formcontrols.h"
#include "formfixture.h"
#include "frmbases.h"
#include "modal.h"
#include "no_memory_left.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Drives the base conversion window through key presses, mouse clicks and the clipboard, then
// reads back what its boxes, lists, menu and dialogs show. A test normally fills the input box,
// picks both bases and runs the convert command. Tests that expect a dialog set up its answer
// before the action that opens it, since they look at the outcome straight afterwards. A fresh
// window is opened before a test function or data row and destroyed after it, so text, picks and
// precision do not carry over. Helpers that pick or paste move the keyboard focus, so tests about
// focus set it last.
const QString kInputErrorText =
    QStringLiteral("An error has occured.\nYou must enter a whole input number, the input base, as "
                   "well as the output base.");

// What a message box showed before the test pressed its OK button.
struct MessageSeen {
    QString title;
    QString text;
    // Starts as NoIcon, so a box that never came up cannot pass for the Critical one that the
    // tests expect.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    int shownLines = 0; // the lines that the text takes on screen
};

// How many lines the message box's label needs for its text at its width.
int ShownLines(const QMessageBox& box)
{
    // Finds the label by its text, lays that text out again with word wrap inside the label's own
    // rectangle and divides the height by the line spacing. With a spacing of 15 pixels, a height
    // of 30 gives 2. If no label carries the text the result is 0, which fails a check for two
    // lines.
    for (const QLabel* label : box.findChildren<QLabel*>()) {
        // A message box can hold further labels, such as the one for its icon, and those must not
        // be measured.
        if (label->text() != box.text()) continue;
        const QRect needed = label->fontMetrics().boundingRect(
            label->contentsRect(), Qt::TextWordWrap | Qt::AlignLeft, label->text());
        return needed.height() / label->fontMetrics().lineSpacing();
    }
    return 0;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order of
// declaration. A slot whose name ends in _data fills the table for the slot named without that
// ending, which then runs once for each row. The fixture base supplies the window and the access
// to its controls.
class TestFrmBases : public QObject, protected FormFixture<frmBases> {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowHasItsFixedSizeAndParts();
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void listsOfferTwoToThirtySixWithNothingPicked();
    void menuBarHoldsThreeCommands();
    void tabVisitsControlsInOrder();

    void convertShowsResultAndTrimsInput_data();
    void convertShowsResultAndTrimsInput();
    void enterRunsConvertFromEveryControl_data();
    void enterRunsConvertFromEveryControl();
    void ctrlEnterTypesLineBreak();
    void listsArePickedWithTheMouse();
    void listsArePickedByTypingTheNumber();
    void accessKeysReachTheirCommands_data();
    void accessKeysReachTheirCommands();
    void inputErrorLeavesOutputAndRefocusesInput_data();
    void inputErrorLeavesOutputAndRefocusesInput();
    void typedTextOutsideTheCodePageIsKept();
    void trimmingIsUndoneInOneStep();
    void noMemoryForTheInputSaysSoAndChangesNothing();

    void precisionEntrySetsDigits_data();
    void precisionEntrySetsDigits();
    void precisionDialogPresetsCurrentValue();
    void precisionChangesOnlyTheNextConversion();
    void largestPrecisionFillsTheOutputBox();

private:
    // Taken as a plain QWidget, which is enough here: output() reads the text through the property
    // plainText and needs no header of the box's own type.
    QWidget* txtNewNum() const { return control<QWidget>("txtNewNum"); }
    QString output() const { return txtNewNum()->property("plainText").toString(); }

    QString input() const { return txtNum()->toPlainText(); }
    // Picks an item with the keys Home and Down, as a user who cannot type quickly would.
    void pick(QComboBox* list, const QString& item);
    // Puts text on the clipboard and presses Ctrl+V in the input box. It suits text that cannot be
    // typed key by key, since Tab would move the focus and Enter would convert.
    void paste(const QString& text);
    // Clicks convert and answers the message box that comes up (the "Input Error" one).
    MessageSeen convertExpectingInputError();
    // Opens the precision dialog through the menu key, types entry and presses OK
    // (or Cancel when cancel is set); returns the preset text it showed.
    QString enterPrecision(const QString& entry, bool cancel = false);
};

// Registers the compiled-in resources, which a linker may drop when they sit in a static library.
// The icon checks depend on them.
void TestFrmBases::initTestCase() { Q_INIT_RESOURCE(corvane); }

// Runs before a test function or data row. When the check fails, Qt Test does not run the
// function, so no test works on a window that failed to open.
void TestFrmBases::init() { QVERIFY(openWindow()); }

// Runs after a failed test too, so the next init() starts without the old window and its state.
void TestFrmBases::cleanup() { window_.reset(); }

void TestFrmBases::pick(QComboBox* list, const QString& item)
{
    // The focus stays on the list afterwards. A test that needs it elsewhere has to move it after
    // its last pick.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    // Home lands on the first item, 2, so an item takes its value minus 2 steps down: for 16 the
    // loop runs with n from 2 to 15, which is 14 presses. For 2 it does not run at all.
    for (int n = 2; n < item.toInt(); ++n) QTest::keyClick(list, Qt::Key_Down);
    // A failure here records the error but returns from this helper alone; the calling test goes
    // on.
    QCOMPARE(list->currentText(), item);
}

void TestFrmBases::paste(const QString& text)
{
    QApplication::clipboard()->setText(text);
    // The paste goes in at the cursor or replaces a selection, so a caller that wants the box to
    // hold nothing else must clear it or select its text first.
    txtNum()->setFocus();
    QTest::keyClick(txtNum(), Qt::Key_V, Qt::ControlModifier);
}

MessageSeen TestFrmBases::convertExpectingInputError()
{
    MessageSeen seen;
    // The answer has to be in place before clickConvert(), because answered() is asked as soon as
    // the click returns. QVERIFY may be used inside the lambda as it returns nothing.
    ModalAnswer answer([&seen](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY(box != nullptr);
        // Copied out before OK is pressed, because the box may be gone once it closes. The button
        // count is cast to int, as a braced list does not allow a narrowing conversion.
        seen = {box->windowTitle(), box->text(), box->icon(), int(box->buttons().size()),
                ShownLines(*box)};
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    clickConvert();
    // QVERIFY cannot stand here, since it returns without a value and this function must return
    // one. The caller notices anyway: it receives a MessageSeen with an empty title and no icon.
    if (!answer.answered()) qWarning("no message box came up");
    return seen;
}

QString TestFrmBases::enterPrecision(const QString& entry, bool cancel)
{
    QString preset;
    ModalAnswer answer([&](QWidget* dialog) {
        auto* input = qobject_cast<QInputDialog*>(dialog);
        QVERIFY(input != nullptr);
        QCOMPARE(input->windowTitle(), QStringLiteral("Output Precision"));
        QCOMPARE(input->labelText(),
                 QStringLiteral("Please enter the number of floating point digits for output:"));
        // Read before the field is emptied below, since this preset is what the function returns.
        preset = input->textValue();
        auto* field = input->findChild<QLineEdit*>();
        QVERIFY(field != nullptr);
        // Select all and Delete remove the preset, so the entry replaces it instead of being added
        // to it. An empty entry therefore really leaves the field empty.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, entry);
        // Return accepts the dialog through its default button, while Escape cancels it even
        // though the entry has been typed.
        QTest::keyClick(field, cancel ? Qt::Key_Escape : Qt::Key_Return);
    });
    // The offscreen platform gives the activation back to no window when a dialog
    // closes; a desktop gives it back to the main window, and access keys need it.
    if (!corvane::test::ActivateAndWait(window_.get()))
        qWarning("the main window did not become active");
    QTest::keyClick(window_.get(), Qt::Key_P, Qt::AltModifier);
    // Only a warning, for the same reason as above: a function that returns a string cannot use
    // QVERIFY. The preset then stays empty and fails the caller's comparison, where there is one.
    if (!answer.answered()) qWarning("no input dialog came up");
    return preset;
}

void TestFrmBases::windowHasItsFixedSizeAndParts()
{
    QCOMPARE(window_->windowTitle(), QStringLiteral(CORVANE_MAIN_WINDOW_TITLE));
    // The size is that of the area below the menu bar, as the next check confirms. The whole
    // window is higher by the bar, whose height depends on the style and font.
    QCOMPARE(window_->centralWidget()->size(), QSize(298, 158));
    QCOMPARE(window_->centralWidget()->y(), window_->menuBar()->height());
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
    const Qt::WindowFlags flags = window_->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!window_->windowIcon().isNull());
    QVERIFY(!cmdConvert()->icon().isNull());
    QCOMPARE(cmdConvert()->text(), QStringLiteral("&convert"));
    QCOMPARE(cmdConvert()->toolTip(), QStringLiteral("Convert Number to New Base"));
    QVERIFY(cmdConvert()->isDefault());
    QCOMPARE(window_->numDecimals(), corvane::kDefaultDecimals);
    QCOMPARE(txtNum()->toPlainText(), QString());
    QCOMPARE(output(), QString());
    // Asks the window for its own focus widget, which is known even while the window is not the
    // active one.
    QCOMPARE(window_->focusWidget(), txtNum());
    QCOMPARE(control<QGroupBox>("Frame2")->title(), QStringLiteral("input"));
    QCOMPARE(control<QGroupBox>("Frame1")->title(), QStringLiteral("output"));
    QCOMPARE(control<QGroupBox>("Frame3")->title(), QString());
    QCOMPARE(control<QLabel>("Label1_0")->text(),
             QStringLiteral("alphanumeric number (0-9, A-Z):"));
    QCOMPARE(control<QLabel>("Label1_2")->text(), QStringLiteral("in base:"));
    QCOMPARE(control<QLabel>("Label1_3")->text(), QStringLiteral("to base:"));
    QVERIFY(txtNewNum()->property("readOnly").toBool());
    QCOMPARE(txtNum()->font().pointSizeF(), 9.0);
    QVERIFY(QFontInfo(txtNum()->font()).fixedPitch());
    // The output box has the colour of a button face as its background, which sets it apart from
    // the input box that can be edited.
    QCOMPARE(txtNewNum()->palette().color(QPalette::Base),
             txtNewNum()->palette().color(QPalette::Button));
    // A list does not take its name from a label beside it by itself, so the label's words must
    // also be set as the accessible name.
    QCOMPARE(lstFrom()->accessibleName(), QStringLiteral("in base:"));
    QCOMPARE(lstTo()->accessibleName(), QStringLiteral("to base:"));
}

void TestFrmBases::controlsStandWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry"); // an empty size: the control sizes itself
    QTest::newRow("Frame2") << "Frame2" << QRect(0, 0, 298, 81);
    // Zero width and height mark a label, whose size follows from its font. Only its position is
    // fixed.
    QTest::newRow("Label1_0") << "Label1_0" << QRect(14, 16, 0, 0);
    QTest::newRow("txtNum") << "txtNum" << QRect(14, 32, 166, 37);
    QTest::newRow("Label1_2") << "Label1_2" << QRect(195, 32, 0, 0);
    QTest::newRow("lstFrom") << "lstFrom" << QRect(194, 48, 41, 20);
    QTest::newRow("Label1_3") << "Label1_3" << QRect(245, 32, 0, 0);
    QTest::newRow("lstTo") << "lstTo" << QRect(245, 48, 41, 20);
    QTest::newRow("Frame1") << "Frame1" << QRect(0, 85, 193, 73);
    QTest::newRow("txtNewNum") << "txtNewNum" << QRect(14, 24, 166, 37);
    QTest::newRow("Frame3") << "Frame3" << QRect(200, 85, 98, 73);
    QTest::newRow("cmdConvert") << "cmdConvert" << QRect(6, 11, 86, 57);
}

void TestFrmBases::controlsStandWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid throughout the call.
    const QWidget* widget = control<QWidget>(name.toLatin1().constData());
    // Rows without a size compare the position and then the size hint, so they hold for whatever
    // font the platform supplies. The other rows must match to the pixel.
    if (geometry.size().isEmpty()) {
        QCOMPARE(widget->pos(), geometry.topLeft());
        QCOMPARE(widget->size(), widget->sizeHint());
    } else {
        QCOMPARE(widget->geometry(), geometry);
    }
}

void TestFrmBases::listsOfferTwoToThirtySixWithNothingPicked()
{
    for (QComboBox* list : {lstFrom(), lstTo()}) {
        // The bases 2 to 36 make 36 - 2 + 1 = 35 items.
        QCOMPARE(list->count(), 35);
        QVERIFY(!list->isEditable());
        // An index of -1 means that no base is picked, the state that must lead to the "Input
        // Error" message on converting.
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->currentText(), QString());
        // Index i holds the base i + 2, so index 0 is 2 and index 34 is 36. pick() and the mouse
        // test count on this order.
        for (int i = 0; i < list->count(); ++i) QCOMPARE(list->itemText(i), QString::number(i + 2));
    }
}

void TestFrmBases::menuBarHoldsThreeCommands()
{
    const QList<QAction*> items = window_->menuBar()->actions();
    QCOMPARE(items.size(), 3);
    const QStringList texts{QStringLiteral("&Roman Numerals"), QStringLiteral("&Precision"),
                            QStringLiteral("&About")};
    const QStringList names{QStringLiteral("mnuRoman"), QStringLiteral("mnuPrecision"),
                            QStringLiteral("mnuAbout")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(items[i]->text(), texts[i]);
        QCOMPARE(items[i]->objectName(), names[i]);
        // Without a menu of its own, an entry in the bar triggers its command directly instead of
        // opening a list.
        QVERIFY(items[i]->menu() == nullptr);
    }
}

void TestFrmBases::tabVisitsControlsInOrder()
{
    // The window opens with the focus in the input box, so the first Tab leads to the source list.
    // The input box comes last to show that the round closes.
    const QList<QWidget*> order{lstFrom(), lstTo(), cmdConvert(), txtNewNum(), txtNum()};
    for (QWidget* next : order) {
        QTest::keyClick(window_->focusWidget(), Qt::Key_Tab);
        QCOMPARE(window_->focusWidget(), next);
    }
    QCOMPARE(txtNum()->toPlainText(), QString()); // Tab moved on, typed nothing
}

void TestFrmBases::convertShowsResultAndTrimsInput_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // The text expected in the input box after converting, which shows what was trimmed and what
    // was left alone.
    QTest::addColumn<QString>("inputAfter");
    QTest::addColumn<QString>("shown");
    // Blanks go from both ends and the letters stay in lower case; ff is 15 * 16 + 15 = 255.
    QTest::newRow("spaces trimmed, case kept") << "  ff  "
                                               << "16"
                                               << "10"
                                               << "ff"
                                               << "255";
    // The digit 8 after the point is worth 8 / 16, hence 255.5.
    QTest::newRow("fraction") << " ff.8"
                              << "16"
                              << "10"
                              << "ff.8"
                              << "255.5";
    // 35 is the highest digit in base 36 and is written Z, the last letter.
    QTest::newRow("to base 36") << "35"
                                << "10"
                                << "36"
                                << "35"
                                << "Z";
    // A single 0 gives 0, while the next two rows expect "Error" for 00 and 0.0. Code that tidies
    // up the handling of zero must keep this difference.
    QTest::newRow("zero is zero") << "0"
                                  << "7"
                                  << "36"
                                  << "0"
                                  << "0";
    QTest::newRow("two zeros") << "00"
                               << "10"
                               << "2"
                               << "00"
                               << "Error";
    QTest::newRow("zero point zero") << "0.0"
                                     << "10"
                                     << "2"
                                     << "0.0"
                                     << "Error";
    // Base 2 has the digits 0 and 1, so 2 is refused in the output box, without a message box.
    QTest::newRow("digit not in base") << "2"
                                       << "2"
                                       << "10"
                                       << "2"
                                       << "Error";
    // Trimming takes away blanks but not tabs: the leading blank goes, and the tab now stands
    // first and makes the number invalid.
    QTest::newRow("tab stays") << " \t1 "
                               << "10"
                               << "10"
                               << "\t1"
                               << "Error";
    // The blanks on both sides go, and trimming stops at the line break, which stays and leads to
    // "Error".
    QTest::newRow("line break stays") << " 1\n "
                                      << "10"
                                      << "10"
                                      << "1\n"
                                      << "Error";
    // The no-break space is a different character from the blank, so it is kept although it looks
    // the same.
    QTest::newRow("no-break space stays") << QString(QChar::Nbsp) + "1"
                                          << "10"
                                          << "10" << QString(QChar::Nbsp) + "1"
                                          << "Error";
}

void TestFrmBases::convertShowsResultAndTrimsInput()
{
    QFETCH(QString, typed);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, inputAfter);
    QFETCH(QString, shown);
    paste(typed);
    pick(lstFrom(), from);
    pick(lstTo(), to);
    // Created before the click so that it can notice a dialog that comes up; "Error" in these rows
    // belongs in the output box and not in a message.
    const NoDialog none;
    clickConvert();
    QVERIFY2(none.clean(), qPrintable(none.seen()));
    QCOMPARE(input(), inputAfter);
    // For "  ff  " the cursor stands at 6 after the paste and must be at 2 once the blanks are
    // gone.
    QCOMPARE(txtNum()->cursorPosition(), inputAfter.size()); // still after the last character
    QCOMPARE(output(), shown);
}

void TestFrmBases::enterRunsConvertFromEveryControl_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::newRow("input box, Return") << "txtNum" << int(Qt::Key_Return);
    QTest::newRow("input box, keypad Enter") << "txtNum" << int(Qt::Key_Enter);
    QTest::newRow("in base list") << "lstFrom" << int(Qt::Key_Return);
    QTest::newRow("to base list") << "lstTo" << int(Qt::Key_Return);
    QTest::newRow("convert button") << "cmdConvert" << int(Qt::Key_Return);
    QTest::newRow("output box") << "txtNewNum" << int(Qt::Key_Enter);
}

void TestFrmBases::enterRunsConvertFromEveryControl()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    // The blanks around the number show that Enter runs the whole command, trimming included.
    // Binary 1010 is 10, which is A in base 16.
    type(QStringLiteral(" 1010 "));
    pick(lstFrom(), QStringLiteral("2"));
    pick(lstTo(), QStringLiteral("16"));
    QWidget* target = control<QWidget>(focus.toLatin1().constData());
    // Set after the picks, because pick() leaves the focus on the list it used.
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(output(), QStringLiteral("A"));
    QCOMPARE(txtNum()->toPlainText(), QStringLiteral("1010"));
    // A successful conversion leaves the focus where it was, unlike the input error, which moves
    // it to the input box.
    QCOMPARE(window_->focusWidget(), target);
}

void TestFrmBases::ctrlEnterTypesLineBreak()
{
    pick(lstFrom(), QStringLiteral("10"));
    pick(lstTo(), QStringLiteral("10"));
    txtNum()->setFocus();
    type(QStringLiteral("1"));
    QTest::keyClick(txtNum(), Qt::Key_Return, Qt::ControlModifier);
    type(QStringLiteral("2"));
    QCOMPARE(txtNum()->toPlainText(), QStringLiteral("1\n2"));
    // Both bases are already picked, so an empty output shows that Ctrl+Enter did not convert.
    QCOMPARE(output(), QString());
    QTest::keyClick(txtNum(), Qt::Key_Return);
    QCOMPARE(output(), QStringLiteral("Error")); // a line break is no digit
    QCOMPARE(txtNum()->toPlainText(), QStringLiteral("1\n2"));
}

void TestFrmBases::listsArePickedWithTheMouse()
{
    // z is the digit 35 in base 36. The list index 34 stands for base 36 and the index 8 for base
    // 10, so the output must be 35.
    type(QStringLiteral("z"));
    for (auto [list, item] : {std::pair{lstFrom(), 34}, std::pair{lstTo(), 8}}) {
        QTest::mouseClick(list, Qt::LeftButton);
        QAbstractItemView* view = list->view();
        QTRY_VERIFY(view->isVisible());
        // Eight of the 35 items show; a scroll bar reaches the others.
        QVERIFY(view->verticalScrollBar()->isVisible());
        // A release this soon after the opening press would count as part of it.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        // Scrolling has to come before the rectangle is taken: visualRect() counts from the
        // visible area, and item 34 lies outside it when the list opens at the top.
        view->scrollTo(view->model()->index(item, 0));
        const QRect itemRect = view->visualRect(view->model()->index(item, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                          QPoint(view->viewport()->width() / 2, itemRect.center().y()));
        // The next list is not clicked until this popup has gone, as an open popup would take the
        // click itself.
        QTRY_VERIFY(!view->isVisible());
        QCOMPARE(list->currentText(), QString::number(item + 2));
    }
    clickConvert();
    QCOMPARE(output(), QStringLiteral("35"));
}

void TestFrmBases::listsArePickedByTypingTheNumber()
{
    // The two keys follow each other quickly and are searched for as one text. Taken singly, the 6
    // would pick base 6.
    QTest::keyClicks(lstFrom(), QStringLiteral("16"));
    QCOMPARE(lstFrom()->currentText(), QStringLiteral("16"));
    // The search starts at the top when nothing is picked, so 3 is found before 30 to 36.
    QTest::keyClicks(lstTo(), QStringLiteral("3"));
    QCOMPARE(lstTo()->currentText(), QStringLiteral("3"));
}

void TestFrmBases::accessKeysReachTheirCommands_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("action");
    QTest::newRow("Alt+R") << int(Qt::Key_R) << "mnuRoman";
    QTest::newRow("Alt+A") << int(Qt::Key_A) << "mnuAbout";
    // The empty action name marks the convert button, which is no menu command and is checked by
    // its result.
    QTest::newRow("Alt+C") << int(Qt::Key_C) << "";
}

void TestFrmBases::accessKeysReachTheirCommands()
{
    QFETCH(int, key);
    QFETCH(QString, action);
    if (action.isEmpty()) {
        type(QStringLiteral("ff"));
        pick(lstFrom(), QStringLiteral("16"));
        pick(lstTo(), QStringLiteral("8"));
        // Sent to a list to show that the access key works away from the button. Hexadecimal ff is
        // 255, or 3 * 64 + 7 * 8 + 7, hence 377 in base 8.
        QTest::keyClick(lstTo(), Qt::Key(key), Qt::AltModifier);
        // An access key presses the button and lets it go a moment later, so the result has to be
        // waited for.
        QTRY_COMPARE(output(), QStringLiteral("377"));
        return;
    }
    auto* item = window_->findChild<QAction*>(action);
    QVERIFY(item != nullptr);
    QSignalSpy triggered(item, &QAction::triggered);
    // The command opens its modal window; close it as a user would.
    ModalAnswer answer([](QWidget* dialog) { dialog->close(); });
    QTest::keyClick(txtNum(), Qt::Key(key), Qt::AltModifier);
    QTRY_COMPARE(triggered.size(), 1);
    // The key was sent to the input box, which must not take the letter as typed text.
    QCOMPARE(txtNum()->toPlainText(), QString());
}

void TestFrmBases::inputErrorLeavesOutputAndRefocusesInput_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("inputAfter");
    // An empty base means that nothing is picked in that list. The input is expected to be trimmed
    // even though the conversion fails.
    QTest::newRow("no source base") << "  12 "
                                    << ""
                                    << "10"
                                    << "12";
    QTest::newRow("no target base") << " 12"
                                    << "10"
                                    << ""
                                    << "12";
    QTest::newRow("empty input") << "   "
                                 << "10"
                                 << "10"
                                 << "";
    // A point needs a digit on both sides: .5 and 5. are both input errors, not an "Error" in the
    // output box.
    QTest::newRow("point first") << ".5 "
                                 << "10"
                                 << "10"
                                 << ".5";
    QTest::newRow("point last") << "5."
                                << "10"
                                << "10"
                                << "5.";
    // The digits are all valid in base 10, so it is their number that leads to the error. The
    // blank added after them must still be trimmed.
    const QString huge(40000, QLatin1Char('9'));
    QTest::newRow("40000 pasted digits") << huge + " "
                                         << "10"
                                         << "10" << huge;
}

void TestFrmBases::inputErrorLeavesOutputAndRefocusesInput()
{
    QFETCH(QString, typed);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, inputAfter);
    // A previous result, which the failure must leave alone.
    type(QStringLiteral("7"));
    pick(lstFrom(), QStringLiteral("10"));
    pick(lstTo(), QStringLiteral("2"));
    clickConvert();
    QCOMPARE(output(), QStringLiteral("111"));

    // Without this the paste would be added to the 7 that is still in the box.
    txtNum()->clear();
    paste(typed);
    for (auto [list, item] : {std::pair{lstFrom(), from}, std::pair{lstTo(), to}}) {
        if (item.isEmpty())
            list->setCurrentIndex(-1);
        else
            pick(list, item);
    }
    // Puts the focus away from the input box, so that the last check shows the error moving it
    // back.
    lstTo()->setFocus();
    const MessageSeen seen = convertExpectingInputError();
    QCOMPARE(seen.title, QStringLiteral("Input Error"));
    QCOMPARE(seen.text, kInputErrorText);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.buttonCount, 1);
    // The text contains one line break, so two lines mean that neither of its sentences was
    // wrapped further.
    QCOMPARE(seen.shownLines, 2);
    QCOMPARE(output(), QStringLiteral("111"));
    QCOMPARE(txtNum()->toPlainText(), inputAfter);
    QCOMPARE(window_->focusWidget(), txtNum());
}

void TestFrmBases::typedTextOutsideTheCodePageIsKept()
{
    // A Chinese character between the digit and the last blank: it must survive the trimming
    // unchanged, not turn into a question mark, and then counts as an invalid digit.
    const QString typed = QStringLiteral(" 1\u4e00 ");
    type(typed);
    pick(lstFrom(), QStringLiteral("10"));
    pick(lstTo(), QStringLiteral("10"));
    clickConvert();
    QCOMPARE(txtNum()->toPlainText(), QStringLiteral("1\u4e00"));
    QCOMPARE(output(), QStringLiteral("Error"));
}

// Memory that runs out is no fault of the input: no "Input Error", but a message that says
// so, and the boxes stay as they were, the blanks around the input too.
void TestFrmBases::noMemoryForTheInputSaysSoAndChangesNothing()
{
    type(QStringLiteral("ff"));
    pick(lstFrom(), QStringLiteral("16"));
    pick(lstTo(), QStringLiteral("10"));
    clickConvert();
    QCOMPARE(output(), QStringLiteral("255"));
    // 4 << 20 is 4194304 digits, four times the number passed to NoMemoryLeft below.
    const QString huge = QStringLiteral(" ") + QString(std::size_t{4} << 20, u'1'); // 4 MiB to copy
    // Selects ff so that the paste replaces it.
    QTest::keyClick(txtNum(), Qt::Key_A, Qt::ControlModifier);
    paste(huge);
    MessageSeen seen;
    {
        // The block keeps this object alive just for the conversion; the comparisons below come
        // after its end, as they need memory themselves.
        const corvane::test::NoMemoryLeft noMemory(std::size_t{1} << 20);
        if (!noMemory.Active()) QSKIP("the address space cannot be limited");
        // The helper records whatever message box comes up, so it serves here too, although the
        // title must differ from "Input Error".
        seen = convertExpectingInputError();
    }
    QCOMPARE(seen.title, QStringLiteral("Corvane"));
    QCOMPARE(seen.text, QStringLiteral("Out of memory."));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    // QVERIFY instead of QCOMPARE, which would format both huge texts for its failure message.
    QVERIFY(input() == huge);
    QCOMPARE(output(), QStringLiteral("255"));
}

void TestFrmBases::trimmingIsUndoneInOneStep()
{
    paste(QStringLiteral("  ff  "));
    pick(lstFrom(), QStringLiteral("16"));
    pick(lstTo(), QStringLiteral("10"));
    clickConvert();
    QCOMPARE(input(), QStringLiteral("ff"));
    // One undo must bring back the blanks on both sides together. Two separate removals would
    // leave one side trimmed.
    QTest::keyClick(txtNum(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(input(), QStringLiteral("  ff  "));
}

void TestFrmBases::precisionEntrySetsDigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<int>("digits");
    const int preset = corvane::kDefaultDecimals; // what an unusable entry sets
    // The locale decides which character separates the decimals, so the same cases come once with
    // a point and once with a comma.
    const QString point = QStringLiteral("en_US");
    QTest::newRow("20") << point << "20" << false << 20;
    QTest::newRow("3.7 floors") << point << "3.7" << false << 3;
    // Floor gives -4 and the sign is then dropped, so 4 digits result. Cutting off the decimals
    // would give 3.
    QTest::newRow("-3.2 floors away from zero") << point << "-3.2" << false << 4;
    // Floor gives -1, hence 1 digit, whereas 0.5 below floors to 0 and so ends at the default.
    QTest::newRow("-0.5") << point << "-0.5" << false << 1;
    QTest::newRow("0 is the default") << point << "0" << false << preset;
    QTest::newRow("0.5 floors to 0") << point << "0.5" << false << preset;
    // The largest value that a 16-bit signed number holds, and the setting is one, as the check of
    // numDecimals() shows.
    QTest::newRow("32767") << point << "32767" << false << 32767;
    QTest::newRow("32768 out of range") << point << "32768" << false << preset;
    // Floor gives -32768, whose positive counterpart 32768 no longer fits into 16 bits.
    QTest::newRow("-32767.5 floors out of range") << point << "-32767.5" << false << preset;
    QTest::newRow("not a number") << point << "abc" << false << preset;
    QTest::newRow("empty") << point << "" << false << preset;
    // Cancelling does not keep the former value: the test has set 7 before, and the default is
    // expected afterwards.
    QTest::newRow("cancel") << point << "20" << true << preset;
    const QString comma = QStringLiteral("de_DE");
    QTest::newRow("comma: 20") << comma << "20" << false << 20;
    QTest::newRow("comma: 3,7") << comma << "3,7" << false << 3;
    QTest::newRow("comma: -3,2") << comma << "-3,2" << false << 4;
    QTest::newRow("comma: 0,5") << comma << "0,5" << false << preset;
    QTest::newRow("comma: abc") << comma << "abc" << false << preset;
}

void TestFrmBases::precisionEntrySetsDigits()
{
    QFETCH(QString, locale);
    QFETCH(QString, entry);
    QFETCH(bool, cancel);
    QFETCH(int, digits);
    // This default holds for the whole process, so each row sets its own before the dialog opens.
    QLocale::setDefault(QLocale(locale));
    // Start away from the default, so that a reset to it shows.
    enterPrecision(QStringLiteral("7"));
    QCOMPARE(window_->numDecimals(), std::int16_t{7});
    // The returned preset shows that the dialog opened with the 7 set just before, and the new
    // entry takes effect on the next line.
    QCOMPARE(enterPrecision(entry, cancel), QStringLiteral("7"));
    QCOMPARE(int(window_->numDecimals()), digits);
}

void TestFrmBases::precisionDialogPresetsCurrentValue()
{
    const QString preset = QString::number(corvane::kDefaultDecimals);
    // Each call returns what the call before it has set, so the four lines form a chain: the
    // default, 20, 32767, and the default again after the unusable x.
    QCOMPARE(enterPrecision(QStringLiteral("20")), preset);
    QCOMPARE(enterPrecision(QStringLiteral("32767")), QStringLiteral("20"));
    QCOMPARE(enterPrecision(QStringLiteral("x")), QStringLiteral("32767"));
    QCOMPARE(enterPrecision(QString()), preset);
}

void TestFrmBases::precisionChangesOnlyTheNextConversion()
{
    type(QStringLiteral("0.12345"));
    pick(lstFrom(), QStringLiteral("10"));
    pick(lstTo(), QStringLiteral("10"));
    clickConvert();
    QCOMPARE(output(), QStringLiteral("0.12345"));
    enterPrecision(QStringLiteral("3"));
    // A new precision does not touch a result already shown; it takes a new click to shorten it to
    // three digits.
    QCOMPARE(output(), QStringLiteral("0.12345"));
    clickConvert();
    QCOMPARE(output(), QStringLiteral("0.123"));
}

void TestFrmBases::largestPrecisionFillsTheOutputBox()
{
    enterPrecision(QStringLiteral("32767"));
    type(QStringLiteral("0.1"));
    pick(lstFrom(), QStringLiteral("10"));
    pick(lstTo(), QStringLiteral("3"));
    clickConvert();
    const QString shown = output();
    // One tenth in base 3 repeats 0022 without end, as 0022 is 8 and 8 / 80 is 0.1. The failure
    // message is cut to 40 characters because the output is so long.
    QVERIFY2(shown.startsWith(QStringLiteral("0.00220022")), qPrintable(shown.left(40)));
    // The upper bound is the two characters "0." and 32767 digits. The lower one shows that the
    // box is not cut off at some much smaller length.
    QVERIFY(shown.size() > 30000 && shown.size() <= 2 + 32767);
}

// Supplies main() with an application object. The include after it is needed because the class
// with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestFrmBases)
#include "frmbases_test.moc"
