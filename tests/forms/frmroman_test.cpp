// frmRoman driven as a user drives it: real key and mouse events on the offscreen platform.
#include "fake_platform.h"
#include "formfixture.h"
#include "frmbases.h"
#include "frmroman.h"
#include "modal.h"
#include "no_memory_left.h"
#include "outputbox.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <QTest>

#include <memory>

namespace {
// Drives the window that converts between Arabic and Roman numbers, by itself for most tests and
// opened from the main window's menu for the last ones. A conversion test types a number, picks
// two different notations and runs the command, then checks the output as well as the input, which
// is rewritten in upper case. The tables of cases pin down how loosely numbers are read and which
// ones give "Error". The menu tests drop the fixture's window and build a main window, then
// examine the modal window from inside a callback that must close it before they can go on.
const QString kArabic = QStringLiteral("Arabic");
const QString kRoman = QStringLiteral("Roman");
// The largest 32-bit signed number, 2147483647: one M for each of its 2147483 thousands, then
// DCXLVII for 647. That makes 2147490 characters.
const QString kLargest = QString(2'147'483, u'M') + QStringLiteral("DCXLVII");
} // namespace

// The fixture base holds the window under test, and init() and cleanup() renew it around a test
// function or data row. Lists, text and undo history therefore start out empty each time.
class TestFrmRoman : public QObject, protected FormFixture<frmRoman> {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void isAFixedModalToolWindow();
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void textsAndPicture();
    void listsOfferBothNotationsWithNothingPicked();
    void pickedNotationShowsWhole_data();
    void pickedNotationShowsWhole();
    void opensWithFocusInTheInputAndTabsInOrder();
    void everyControlHasAnAccessibleName();

    void convertUpperCasesAndShows_data();
    void convertUpperCasesAndShows();
    void sameOrMissingNotationChangesNothing_data();
    void sameOrMissingNotationChangesNothing();
    void resultStaysUntilTheNextConversion();
    void keysRunTheCommand_data();
    void keysRunTheCommand();
    void ctrlEnterTypesALineBreak();
    void upperCaseIsWrittenBackOnlyWhereItDiffers();
    void escapeDoesNotClose();
    void largestNumberRoundTripsThroughTheClipboard();
    void noMemoryForTheAnswerSaysSoAndChangesNothing();

    void menuOpensAFreshModalWindowEachTime();
    void menuOpensTheWindowActiveWithTheKeyboardInTheInput();

private:
    OutputBox* txtNewNum() const { return control<OutputBox>("txtNewNum"); }

    // Picks a notation with the keys Home and Down, or clears the list for the empty text.
    void pick(QComboBox* list, const QString& item);
};

// Makes the compiled-in pictures available, which textsAndPicture() loads by their resource path.
void TestFrmRoman::initTestCase() { Q_INIT_RESOURCE(corvane); }

// If the window does not open, this check fails and Qt Test leaves out the test function itself.
void TestFrmRoman::init() { QVERIFY(openWindow()); }

// Also runs after a failure. The menu tests have emptied the pointer by then, and a second reset
// does no harm.
void TestFrmRoman::cleanup() { window_.reset(); }

void TestFrmRoman::pick(QComboBox* list, const QString& item)
{
    // No key leads back to the state without a pick, so the index is set directly. This way leaves
    // the focus where it is, unlike the keys below.
    if (item.isEmpty()) {
        list->setCurrentIndex(-1);
        return;
    }
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    // Home picks Arabic at index 0, and one step down reaches Roman at index 1.
    if (item == kRoman) QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentText(), item);
}

void TestFrmRoman::isAFixedModalToolWindow()
{
    QCOMPARE(window_->windowTitle(), QStringLiteral("Roman Numeral Converter"));
    const Qt::WindowFlags flags = window_->windowFlags();
    // The window type takes up several bits and Qt::Tool shares some of them with other types, so
    // the masked value is compared as a whole instead of testing a flag.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    // This window has no menu bar, so its full size is fixed, whereas the main window's test
    // measures the central widget.
    QCOMPARE(window_->size(), QSize(330, 158));
    QCOMPARE(window_->minimumSize(), window_->maximumSize());
}

void TestFrmRoman::controlsStandWhereDesigned_data()
{
    QTest::addColumn<QString>("name");
    // Positions count from the parent widget, so a rectangle means something only together with
    // the name of the frame that holds the control.
    QTest::addColumn<QString>("container");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Frame2") << "Frame2"
                            << "frmRoman" << QRect(0, 0, 330, 81);
    QTest::newRow("txtNum") << "txtNum"
                            << "Frame2" << QRect(14, 32, 166, 37);
    QTest::newRow("lstFrom") << "lstFrom"
                             << "Frame2" << QRect(194, 48, 57, 20);
    QTest::newRow("lstTo") << "lstTo"
                           << "Frame2" << QRect(261, 48, 57, 20);
    QTest::newRow("Frame1") << "Frame1"
                            << "frmRoman" << QRect(0, 85, 225, 73);
    QTest::newRow("txtNewNum") << "txtNewNum"
                               << "Frame1" << QRect(14, 24, 198, 37);
    QTest::newRow("Frame3") << "Frame3"
                            << "frmRoman" << QRect(232, 85, 98, 73);
    QTest::newRow("cmdConvert") << "cmdConvert"
                                << "Frame3" << QRect(6, 11, 86, 57);
}

void TestFrmRoman::controlsStandWhereDesigned()
{
    QFETCH(QString, name);
    QFETCH(QString, container);
    QFETCH(QRect, geometry);
    auto* widget = window_->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    // Checked before the geometry: the same numbers inside another frame would be another place in
    // the window.
    QCOMPARE(widget->parentWidget()->objectName(), container);
    QCOMPARE(widget->geometry(), geometry);
}

void TestFrmRoman::textsAndPicture()
{
    QCOMPARE(control<QGroupBox>("Frame2")->title(), QStringLiteral("input"));
    QCOMPARE(control<QGroupBox>("Frame1")->title(), QStringLiteral("output"));
    QCOMPARE(control<QGroupBox>("Frame3")->title(), QString());
    const std::pair<const char*, QString> labels[] = {
        {"Label1_0", QStringLiteral("whole number (Arabic or Roman):")},
        {"Label1_2", QStringLiteral("from:")},
        {"Label1_3", QStringLiteral("to:")}};
    for (const auto& [name, text] : labels) QCOMPARE(control<QLabel>(name)->text(), text);
    QCOMPARE(control<QLabel>("Label1_0")->pos(), QPoint(14, 16));
    QCOMPARE(control<QLabel>("Label1_3")->pos(), QPoint(261, 32));
    QCOMPARE(cmdConvert()->text(), QStringLiteral("&convert"));
    QCOMPARE(cmdConvert()->toolTip(), QStringLiteral("Convert Number to New Base"));
    QVERIFY(cmdConvert()->isDefault());
    QVERIFY(QFontInfo(txtNum()->font()).fixedPitch());
    QVERIFY(QFontInfo(txtNewNum()->font()).fixedPitch());
    QVERIFY(txtNewNum()->isReadOnly());

    // Its own 32 x 32 picture, not the main window's.
    const QImage picture = cmdConvert()->icon().pixmap(32, 32).toImage();
    QCOMPARE(picture.size(), QSize(32, 32));
    // Loaded straight from the resource that the comparison is about, at the same size, so that a
    // difference lies in the pixels.
    const QImage mainPicture =
        QIcon(QStringLiteral(":/icons/convert.png")).pixmap(32, 32).toImage();
    // Without this check a missing resource would give a null image, which differs from every
    // picture and would let the next line pass for nothing.
    QVERIFY(!mainPicture.isNull());
    QVERIFY(picture != mainPicture);
}

void TestFrmRoman::listsOfferBothNotationsWithNothingPicked()
{
    for (QComboBox* list : {lstFrom(), lstTo()}) {
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(0), kArabic);
        QCOMPARE(list->itemText(1), kRoman);
        // Nothing is picked at first, so the user has to choose both notations before the command
        // does anything.
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->currentText(), QString());
        QVERIFY(!list->isEditable());
    }
    QCOMPARE(txtNum()->toPlainText(), QString());
    QCOMPARE(txtNewNum()->toPlainText(), QString());
}

void TestFrmRoman::pickedNotationShowsWhole_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("item");
    // Crosses both lists with both notations, giving four rows with names such as "lstFrom Roman".
    for (const char* list : {"lstFrom", "lstTo"}) {
        for (const QString& item : {kArabic, kRoman})
            QTest::addRow("%s %s", list, qPrintable(item)) << QString::fromLatin1(list) << item;
    }
}

void TestFrmRoman::pickedNotationShowsWhole()
{
    QFETCH(QString, list);
    QFETCH(QString, item);
    auto* box = control<QComboBox>(qPrintable(list));
    pick(box, item);
    QStyleOptionComboBox option;
    // The option is filled in by hand so that the style can be asked for the part of the box that
    // is left for the text beside the arrow. The list is 57 pixels wide in all, so a wider font or
    // arrow could cut off a word.
    option.initFrom(box);
    option.currentText = box->currentText();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    // The style paints the picked text one pixel in from each side of its field.
    QVERIFY2(box->fontMetrics().horizontalAdvance(item) <= field.width() - 2,
             qPrintable(QStringLiteral("%1 pixels of text in a field of %2")
                            .arg(box->fontMetrics().horizontalAdvance(item))
                            .arg(field.width())));
}

void TestFrmRoman::opensWithFocusInTheInputAndTabsInOrder()
{
    QCOMPARE(window_->focusWidget(), txtNum());
    // Starts with the source list because the input box has the focus already, and ends with the
    // input box to show that the round closes.
    const QList<QWidget*> order{lstFrom(), lstTo(), cmdConvert(), txtNewNum(), txtNum()};
    for (QWidget* next : order) {
        QTest::keyClick(window_->focusWidget(), Qt::Key_Tab);
        QCOMPARE(window_->focusWidget(), next);
    }
}

void TestFrmRoman::everyControlHasAnAccessibleName()
{
    // The element type is spelled out because the pointers are of different classes, from which no
    // common type could be deduced.
    for (QWidget* control :
         std::initializer_list<QWidget*>{txtNum(), lstFrom(), lstTo(), cmdConvert(), txtNewNum()}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
    }
    // The output box has no label of its own and goes by the title of the frame around it.
    QCOMPARE(QAccessible::queryAccessibleInterface(txtNewNum())->text(QAccessible::Name),
             QStringLiteral("output"));
}

void TestFrmRoman::convertUpperCasesAndShows_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("inputAfter");
    QTest::addColumn<QString>("shown");
    // The two helpers fix the direction and take the texts as Latin-1, where one byte is one
    // character. Rows with characters beyond that are written out at the end.
    const auto toRoman = [](const char* name, const char* typed, const char* after,
                            const char* shown) {
        QTest::newRow(name) << kArabic << kRoman << QString::fromLatin1(typed)
                            << QString::fromLatin1(after) << QString::fromLatin1(shown);
    };
    const auto toArabic = [](const char* name, const char* typed, const char* after,
                             const char* shown) {
        QTest::newRow(name) << kRoman << kArabic << QString::fromLatin1(typed)
                            << QString::fromLatin1(after) << QString::fromLatin1(shown);
    };
    toRoman("1999", "1999", "1999", "MCMXCIX");
    // Thousands are written as repeated M without an upper limit of 3999, hence four of them here.
    toRoman("4000", "4000", "4000", "MMMM");
    // The blanks are skipped in reading but stay in the box; this window does not trim its input
    // as the base converter does.
    toRoman("blanks before", "  42", "  42", "XLII");
    // A half goes to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. By the same rule 0.5
    // becomes 0, which has no Roman numeral and gives "Error".
    toRoman("tie to even down", "2.5", "2.5", "II");
    toRoman("tie to even up", "3.5", "3.5", "IV");
    toRoman("rounds to zero", "0.5", "0.5", "Error");
    // Reading stops at the first character that does not belong to the number, so 12 counts, while
    // the letters after it are still changed to upper case.
    toRoman("letters after the number", "12abc", "12ABC", "XII");
    toRoman("exponent", "1e3", "1E3", "M");
    // The comma is no thousands separator; it ends the number after the 1.
    toRoman("comma ends the number", "1,000", "1,000", "I");
    // Unlike a letter or a comma, a line break does not end the number: 1 and 2 are read together
    // as 12.
    toRoman("line break inside", "1\n2", "1\n2", "XII");
    toRoman("zero", "0", "0", "Error");
    toRoman("empty", "", "", "Error");
    toRoman("not a number, still upper-cased", "abc", "ABC", "Error");
    toRoman("negative", "-5", "-5", "Error");
    // 3000000000 is above 2147483647. The trailing x shows that upper case is written back even
    // when the conversion fails.
    toRoman("beyond 32 bits, still upper-cased", "3000000000x", "3000000000X", "Error");
    toArabic("MCMXCIX", "MCMXCIX", "MCMXCIX", "1999");
    toArabic("lower case", "mcmxcix", "MCMXCIX", "1999");
    toArabic("iv", "iv", "IV", "4");
    toArabic("IM", "IM", "IM", "1001");
    toArabic("hyphens", "x-i-v", "X-I-V", "16");
    // Letters that are no numerals are passed over. The two L remain, 50 + 50.
    toArabic("hello", "hello", "HELLO", "100");
    // Without a single Roman letter there is no number, and the answer is "Error" instead of 0.
    toArabic("digits only", "12", "12", "Error");
    toArabic("empty", "", "", "Error");
    // The byte e9 is an accented e, which must become its capital c9 although it adds nothing to
    // the 1000 of the M.
    toArabic("accented letters by the locale", "m\xe9", "M\xc9", "1000");
    QTest::newRow("characters outside the code page are kept")
        << kRoman << kArabic << QStringLiteral("x\u4e00i\U0001F600v?")
        << QStringLiteral("X\u4e00I\U0001F600V?") << QStringLiteral("16");
    QTest::newRow("outside the code page, Arabic")
        << kArabic << kRoman << QStringLiteral("7\u4e00b") << QStringLiteral("7\u4e00B")
        << QStringLiteral("VII");
}

void TestFrmRoman::convertUpperCasesAndShows()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, typed);
    QFETCH(QString, inputAfter);
    QFETCH(QString, shown);
    type(typed);
    pick(lstFrom(), from);
    pick(lstTo(), to);
    clickConvert();
    // The input is compared as well, since converting rewrites it in upper case whether or not a
    // number came out.
    QCOMPARE(txtNum()->toPlainText(), inputAfter);
    QCOMPARE(txtNewNum()->toPlainText(), shown);
}

void TestFrmRoman::sameOrMissingNotationChangesNothing_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::newRow("both Arabic") << kArabic << kArabic;
    QTest::newRow("both Roman") << kRoman << kRoman;
    // An empty text makes pick() clear the list, which stands for a notation that was not chosen.
    QTest::newRow("neither") << QString() << QString();
    QTest::newRow("only from") << kRoman << QString();
    QTest::newRow("only to") << QString() << kArabic;
}

void TestFrmRoman::sameOrMissingNotationChangesNothing()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    // Produces a known result first, so that the checks at the end can tell "left alone" from
    // "emptied".
    type(QStringLiteral("x"));
    pick(lstFrom(), kRoman);
    pick(lstTo(), kArabic);
    clickConvert();
    QCOMPARE(txtNewNum()->toPlainText(), QStringLiteral("10"));

    txtNum()->clear();
    type(QStringLiteral("mcm"));
    pick(lstFrom(), from);
    pick(lstTo(), to);
    clickConvert();
    // The lower case letters show that the command stopped before it wrote the upper case back.
    QCOMPARE(txtNum()->toPlainText(), QStringLiteral("mcm"));
    QCOMPARE(txtNewNum()->toPlainText(), QStringLiteral("10"));
}

void TestFrmRoman::resultStaysUntilTheNextConversion()
{
    type(QStringLiteral("9"));
    pick(lstFrom(), kArabic);
    pick(lstTo(), kRoman);
    clickConvert();
    QCOMPARE(txtNewNum()->toPlainText(), QStringLiteral("IX"));
    // More digits are typed and the lists changed, yet IX must stay: the output follows neither
    // the text nor the picks until convert is run.
    type(QStringLiteral("9"));
    pick(lstFrom(), kRoman);
    pick(lstTo(), kRoman);
    QCOMPARE(txtNewNum()->toPlainText(), QStringLiteral("IX"));
    pick(lstTo(), kArabic);
    clickConvert();
    // The box holds nothing but digits, which are no Roman numerals, so this conversion replaces
    // IX with "Error".
    QCOMPARE(txtNewNum()->toPlainText(), QStringLiteral("Error"));
}

void TestFrmRoman::keysRunTheCommand_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Enter in the input box")
        << "txtNum" << int(Qt::Key_Return) << int(Qt::NoModifier);
    // The keypad's key has its own code and comes with a modifier, so a check for Return without
    // modifiers would miss it.
    QTest::newRow("keypad Enter in the input box")
        << "txtNum" << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    QTest::newRow("Enter in a list") << "lstTo" << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter in the output box")
        << "txtNewNum" << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Alt+C in the input box") << "txtNum" << int(Qt::Key_C) << int(Qt::AltModifier);
    QTest::newRow("Alt+C in a list") << "lstFrom" << int(Qt::Key_C) << int(Qt::AltModifier);
}

void TestFrmRoman::keysRunTheCommand()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    type(QStringLiteral("xiv"));
    pick(lstFrom(), kRoman);
    pick(lstTo(), kArabic);
    auto* target = window_->findChild<QWidget*>(focus);
    // Done after the picks, which leave the focus on the second list.
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Waits for the result because Alt+C presses the button and releases it only after a short
    // moment; Enter needs no wait but passes just the same.
    QTRY_COMPARE(txtNewNum()->toPlainText(), QStringLiteral("14"));
    QCOMPARE(txtNum()->toPlainText(), QStringLiteral("XIV"));
}

void TestFrmRoman::ctrlEnterTypesALineBreak()
{
    pick(lstFrom(), kRoman);
    pick(lstTo(), kArabic);
    txtNum()->setFocus();
    QTest::keyClicks(txtNum(), QStringLiteral("x"));
    QTest::keyClick(txtNum(), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClicks(txtNum(), QStringLiteral("v"));
    QCOMPARE(txtNum()->toPlainText(), QStringLiteral("x\nv"));
    // Both notations are picked, so a conversion would have shown something: Ctrl+Enter only added
    // the line break.
    QCOMPARE(txtNewNum()->toPlainText(), QString());
    QTest::keyClick(txtNum(), Qt::Key_Return);
    // X and V on two lines are 10 + 5 = 15, and the break is kept in the input.
    QCOMPARE(txtNewNum()->toPlainText(), QStringLiteral("15"));
    QCOMPARE(txtNum()->toPlainText(), QStringLiteral("X\nV"));
}

void TestFrmRoman::upperCaseIsWrittenBackOnlyWhereItDiffers()
{
    pick(lstFrom(), kRoman);
    pick(lstTo(), kArabic);
    type(QStringLiteral("MCMxcix"));
    // Both ends at 4 select nothing and put the cursor between the x and the c, within the part
    // that gets rewritten.
    txtNum()->setSelection(4, 4);
    clickConvert();
    QCOMPARE(txtNum()->toPlainText(), QStringLiteral("MCMXCIX"));
    QCOMPARE(txtNum()->cursorPosition(), qsizetype{4}); // on its character still
    // The write-back is one step of its own: undo gives the typed text back.
    QTest::keyClick(txtNum(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(txtNum()->toPlainText(), QStringLiteral("MCMxcix"));

    // Text in upper case already is not rewritten: undo takes back the typing.
    txtNum()->clear();
    type(QStringLiteral("IV"));
    clickConvert();
    QCOMPARE(txtNewNum()->toPlainText(), QStringLiteral("4"));
    QTest::keyClick(txtNum(), Qt::Key_Z, Qt::ControlModifier);
    // Had the command rewritten the same text, this undo would take back that step and leave IV in
    // the box.
    QCOMPARE(txtNum()->toPlainText(), QString());
}

void TestFrmRoman::escapeDoesNotClose()
{
    // Dialogs usually close on Escape, but this window must stay open whether the key reaches the
    // input box or a list.
    QTest::keyClick(txtNum(), Qt::Key_Escape);
    QTest::keyClick(lstFrom(), Qt::Key_Escape);
    QVERIFY(window_->isVisible());
}

// Memory that runs out is no fault of the input: no "Error", but a message that says so,
// and the boxes stay as they were.
void TestFrmRoman::noMemoryForTheAnswerSaysSoAndChangesNothing()
{
    type(QStringLiteral("4"));
    pick(lstFrom(), kArabic);
    pick(lstTo(), kRoman);
    clickConvert();
    // Leaves a result in the output box that the failing conversion must not disturb.
    QCOMPARE(txtNewNum()->toPlainText(), QStringLiteral("IV"));
    // Selects the 4 so that the next number replaces it.
    QTest::keyClick(txtNum(), Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("2147483647")); // its numeral takes 2 MiB
    QString title;
    QString text;
    // Set up before the memory is limited and the button clicked. It keeps the title and text in
    // the test's own variables, because they are compared after the box has closed.
    ModalAnswer answer([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        QVERIFY(box != nullptr);
        title = box->windowTitle();
        text = box->text();
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    {
        // Lives just for the click, so the checks that follow run without the limit.
        const corvane::test::NoMemoryLeft noMemory(std::size_t{1} << 20);
        if (!noMemory.Active()) QSKIP("the address space cannot be limited");
        clickConvert();
    }
    // Tells a message that never came apart from one with the wrong words, before the texts are
    // compared.
    QVERIFY(answer.answered());
    QCOMPARE(title, QStringLiteral("Corvane"));
    QCOMPARE(text, QStringLiteral("Out of memory."));
    // The number typed last must still be there, next to the result of the earlier conversion.
    QCOMPARE(txtNum()->toPlainText(), QStringLiteral("2147483647"));
    QCOMPARE(txtNewNum()->toPlainText(), QStringLiteral("IV"));
}

void TestFrmRoman::largestNumberRoundTripsThroughTheClipboard()
{
    type(QStringLiteral("2147483647"));
    pick(lstFrom(), kArabic);
    pick(lstTo(), kRoman);
    clickConvert();
    QCOMPARE(txtNewNum()->toPlainText(), kLargest);

    txtNewNum()->setFocus();
    // The output box cannot be edited, but selecting and copying must still work in it.
    QTest::keyClick(txtNewNum(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(txtNewNum(), Qt::Key_C, Qt::ControlModifier);
    // Comparing the lengths shows that the clipboard got the whole numeral, without printing
    // millions of characters on a failure.
    QCOMPARE(QGuiApplication::clipboard()->text().size(), kLargest.size());
    txtNum()->setFocus();
    // The paste must replace the number typed at the start, not be added to it.
    QTest::keyClick(txtNum(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(txtNum(), Qt::Key_V, Qt::ControlModifier);
    pick(lstFrom(), kRoman);
    pick(lstTo(), kArabic);
    clickConvert();
    QCOMPARE(txtNewNum()->toPlainText(), QStringLiteral("2147483647"));
    QCOMPARE(txtNum()->toPlainText(), kLargest);
}

void TestFrmRoman::menuOpensAFreshModalWindowEachTime()
{
    window_.reset();
    // Declared before the main window that is built on it, and therefore destroyed after it.
    corvane::test::FakeServices services;
    frmBases main(services.View());
    main.show();
    QVERIFY(corvane::test::ActivateAndWait(&main));
    auto* mnuRoman = main.findChild<QAction*>(QStringLiteral("mnuRoman"));
    QVERIFY(mnuRoman != nullptr);

    // A QPointer turns null when its object is destroyed, which is how the test learns that the
    // closed window is gone. A plain pointer would keep its old value.
    QPointer<QWidget> first;
    ModalAnswer typeAndClose([&first, &main](QWidget* dialog) {
        first = dialog;
        QCOMPARE(dialog->objectName(), QStringLiteral("frmRoman"));
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->parentWidget(), &main); // its owner, which it stays above
        QCOMPARE(dialog->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        auto* input = dialog->findChild<InputBox*>(QStringLiteral("txtNum"));
        // The text and the pick made here are traces that must not turn up when the window is
        // opened a second time.
        QTest::keyClicks(input, QStringLiteral("mmxxvi"));
        auto* from = dialog->findChild<QComboBox*>(QStringLiteral("lstFrom"));
        from->setCurrentIndex(1);
        dialog->close();
    });
    mnuRoman->trigger();
    // Asked without waiting, since trigger() returns only after the modal window has been closed.
    QVERIFY(typeAndClose.answered());
    // Closing discarded the window.
    QVERIFY(first.isNull());

    // Stays false if the callback never runs, so the last check cannot pass by accident.
    bool fresh = false;
    ModalAnswer look([&fresh](QWidget* dialog) {
        auto* input = dialog->findChild<InputBox*>(QStringLiteral("txtNum"));
        auto* from = dialog->findChild<QComboBox*>(QStringLiteral("lstFrom"));
        fresh = input->toPlainText().isEmpty() && from->currentIndex() == -1;
        dialog->close();
    });
    // This platform activates no window after a modal one closes; a window manager would.
    QVERIFY(corvane::test::ActivateAndWait(&main));
    // The second opening takes the access key instead of trigger(), which needs the active main
    // window ensured on the line before.
    QTest::keyClick(&main, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(look.answered());
    QVERIFY(fresh);
}

void TestFrmRoman::menuOpensTheWindowActiveWithTheKeyboardInTheInput()
{
    // What the user types goes to the active window's focus widget. A tool window that is
    // shown without being activated (as Windows shows them) leaves the keys to the main
    // window, which the modal window blocks: nothing typed arrives anywhere.
    window_.reset();
    corvane::test::FakeServices services;
    frmBases main(services.View());
    main.show();
    QVERIFY(corvane::test::ActivateAndWait(&main));
    bool active = false;
    QString keyboard;
    ModalAnswer look([&](QWidget* dialog) {
        // Waited for before the focus is read, because QApplication::focusWidget() reports the
        // widget in the active window.
        active = corvane::test::WaitUntilActive(dialog);
        const QWidget* focus = QApplication::focusWidget();
        // The name is noted only if the focus lies in the new window: the main window has a txtNum
        // too and would otherwise pass for it.
        if (focus != nullptr && focus->window() == dialog) keyboard = focus->objectName();
        // The callback only collects values and then closes the window. A failing check in here
        // would return early and leave the modal window open.
        dialog->close();
    });
    QTest::keyClick(&main, Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(look.answered());
    QVERIFY(active);
    QCOMPARE(keyboard, QStringLiteral("txtNum"));
}

// Creates the application and runs the tests. The generated file included next holds the
// meta-object of the class above, which has no header of its own.
QTEST_MAIN(TestFrmRoman)
#include "frmroman_test.moc"
