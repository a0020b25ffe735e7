// The controls that both converter windows build alike, used as a user uses them.
#include "active_window.h"
#include "defaultbutton.h"
#include "formcontrols.h"
#include "formstyle.h"
#include "inputbox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <memory>

namespace {

// Without modifiers given, the key is pressed alone, so a row can write just {Qt::Key_F}.
struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using Keys = QList<Key>;

} // namespace

Q_DECLARE_METATYPE(Key)

class FormControlsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void inputBoxKeepsItsLineInView_data();
    void inputBoxKeepsItsLineInView();
    void choiceListDropsDownAsAStockListDoes_data();
    void choiceListDropsDownAsAStockListDoes();
    void bitmapFaceIsAskedAtTheSizeItIsDrawnIn();

private:
    const FormScale design_;
    std::unique_ptr<QWidget> window_;
    // Owned by window_ as its child, so it is valid only from init() to cleanup().
    InputBox* box_ = nullptr;
};

// Runs once, before the first init() makes a box. On Windows it does nothing.
void FormControlsTest::initTestCase()
{
#ifndef Q_OS_WIN
    // Wine's Fixedsys, drawn from bitmaps of one size, as the Fixedsys of Windows is; added
    // before the boxes first look for their face.
    QVERIFY(QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/fixedsys.ttf"))
            >= 0);
#endif
}

// Runs before every test function and again for every row, so each starts with a new window and an
// empty box.
void FormControlsTest::init()
{
    window_ = std::make_unique<QWidget>();
    window_->resize(design_.Pixels(QSize(4470, 1215)));
    box_ = new InputBox(window_.get());
    SetUpBox(box_, design_, "txtNum", QStringLiteral("number"), {210, 480, 2490, 555});
    auto* button = new QPushButton(QStringLiteral("&convert"), window_.get());
    button->move(design_.X(3000), 0);
    // The button is tied to the box, so the rows that send Return with Ctrl to the box run with a
    // default button in the window, as in use.
    MakeDefaultButton(window_.get(), button, {box_});
    window_->show();
    QVERIFY(corvane::test::WaitUntilExposed(window_.get()));
    // Asked for once the window is on the screen: in a window that is not active, Qt puts the
    // focus off until it becomes so.
    box_->setFocus();
}

// Deletes the box and the button too, as children of the window. box_ must not be used again
// before the next init() sets it.
void FormControlsTest::cleanup() { window_.reset(); }

void FormControlsTest::inputBoxKeepsItsLineInView_data()
{
    QTest::addColumn<Keys>("keys");
    const Key ctrlEnter{Qt::Key_Return, Qt::ControlModifier};
    const Key selectAll{Qt::Key_A, Qt::ControlModifier};
    const Key backspace{Qt::Key_Backspace};
    QTest::newRow("typed") << Keys{{Qt::Key_F}, {Qt::Key_F}};
    // The text is two lines, "1" and "2", before it is replaced, so the view may have scrolled; it
    // has to be back at the top for "7f".
    QTest::newRow("line break typed, then all replaced") << Keys{
        {Qt::Key_1}, ctrlEnter, {Qt::Key_2}, selectAll, backspace, {Qt::Key_7}, {Qt::Key_F}};
    // The backspace takes the line break away again, leaving "12" on one line.
    QTest::newRow("line break typed, then deleted")
        << Keys{{Qt::Key_1}, ctrlEnter, backspace, {Qt::Key_2}};
}

void FormControlsTest::inputBoxKeepsItsLineInView()
{
    QFETCH(Keys, keys);
    for (const Key& key : keys) QTest::keyClick(box_, key.key, key.modifiers);
    // The text is one line, so the view starts at it and shows it whole.
    QCOMPARE(box_->verticalScrollBar()->value(), 0);
    // A scroll position of 0 does not show that the line fits. The cursor's rectangle must also
    // lie wholly inside the visible area.
    QVERIFY(box_->viewport()->rect().contains(box_->characterRect(box_->cursorPosition())));
}

void FormControlsTest::choiceListDropsDownAsAStockListDoes_data()
{
    QTest::addColumn<bool>("dropDownMadeFirst");
    QTest::newRow("drop-down made when it opens") << false;
    QTest::newRow("drop-down made before, as a screen reader asks for it") << true;
}

void FormControlsTest::choiceListDropsDownAsAStockListDoes()
{
    QFETCH(bool, dropDownMadeFirst);
    SetFormStyle(window_.get(), design_);
    QLabel* label =
        AddLabel(window_.get(), design_, "Label1_2", QStringLiteral("in base:"), {2925, 480, 0, 0});
    QComboBox* list =
        AddChoiceList(window_.get(), design_, "lstFrom", label, {2910, 720, 615, 300});
    // The same list as Qt's own, which gives its drop-down the font as soon as it is set.
    auto* stock = new QComboBox(window_.get());
    // Called for what it does, not for its result: Qt makes the drop-down when first asked for it,
    // and it must exist before setFont() below for the font to reach it.
    stock->view();
    stock->setMaxVisibleItems(list->maxVisibleItems());
    stock->setFont(list->font());
    // Moved down but of the same size, as the width of a box affects that of its drop-down.
    stock->setGeometry(list->geometry().translated(0, design_.Y(300)));
    // Makes the drop-down before the list has any entries, so it must still come out right once
    // they are added.
    if (dropDownMadeFirst) list->view();
    for (QComboBox* box : {list, stock}) {
        for (int n = 2; n <= 36; ++n) box->addItem(QString::number(n));
        box->show();
    }
    QList<QSize> dropDowns;
    QList<QRect> rows;
    for (QComboBox* box : {list, stock}) {
        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        // The view's window is the drop-down itself, frame included, not the form.
        dropDowns.append(box->view()->window()->size());
        // Measured within the view, so it does not matter that the two drop-downs open in
        // different places.
        rows.append(box->view()->visualRect(box->model()->index(0, 0)));
        box->hidePopup();
        // Waits until the drop-down has closed, so the next one is not opened and measured while
        // this one is still up.
        QTRY_VERIFY(!box->view()->isVisible());
    }
    QCOMPARE(dropDowns.at(0), dropDowns.at(1));
    QCOMPARE(rows.at(0), rows.at(1));
    QCOMPARE(list->view()->window()->font(), stock->view()->window()->font());
}

void FormControlsTest::bitmapFaceIsAskedAtTheSizeItIsDrawnIn()
{
#ifdef Q_OS_WIN
    QSKIP("Windows takes a face without outlines from no file but its own fonts folder");
#endif
    // The test rests on this: a face with outlines could be drawn at any size, and the comparisons
    // below would show little.
    QVERIFY(!QFontDatabase::isSmoothlyScalable(QStringLiteral("Fixedsys")));
    const QFont asked = design_.Font(Face::Fixedsys, 9);
    QFont design(QStringLiteral("Fixedsys"));
    design.setPointSizeF(9);
    // Tells which font is really used, which can differ from the one asked for in family and size.
    const QFontInfo drawn(asked);
    QCOMPARE(drawn.family(), QStringLiteral("Fixedsys"));
    // The same face and size as Fixedsys 9 gives, asked for as what it is.
    QCOMPARE(drawn.pixelSize(), QFontInfo(design).pixelSize());
    const qreal dotsPerInch = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    // Points become pixels by dots per inch over 72. A face drawn 16 pixels high at 96 dots per
    // inch must thus be asked for at 12 points, since 12 * 96 / 72 = 16.
    QCOMPARE(drawn.pixelSize(), qRound(asked.pointSizeF() * dotsPerInch / 72));
}

QTEST_MAIN(FormControlsTest)
#include "formcontrols_test.moc"
