/*
 * Drives an OutputBox, a read-only text widget, through simulated keys and mouse events,
 * accessibility queries and screen grabs, and checks its text, caret, selection, scrolling and
 * painting. Qt Test calls init before each test function, and again for each data row, to build a
 * fresh window with a line edit and the box; cleanup then tears that window down and empties the
 * clipboard. Tests usually load text through show, act on the box or its viewport, and read the
 * result back from the box, the clipboard or an image. Functions ending in _data fill the rows
 * that the function of the same name fetches. Offsets count UTF-16 code units from zero, and mouse
 * positions are derived from characterRect, so they follow the font.
 */
#include "active_window.h"
#include "formstyle.h"
#include "outputbox.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// A key press for a data table: the key and its modifiers.
struct Key {
    Qt::Key key;
    // The default lets a row write a plain key as {Qt::Key_End}, while a combination such as
    // Ctrl+Shift is the two flags joined with |.
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using Keys = QList<Key>;

// 2,147,483,647 in Roman numerals: 2,147,483 times M for the thousands and DCXLVII for 647. That
// makes 2,147,483 + 7 = 2,147,490 characters on a single line.
const QString kLargest = QString(2'147'483, u'M') + QStringLiteral("DCXLVII");

} // namespace

// Test data columns are stored through Qt's meta-type system, which this makes Key known to for
// the Keys columns. The macro specialises a global Qt template, so it has to stay outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Key)

class OutputBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startsEmptyAndReadOnly();
    void keyboardSelection_data();
    void keyboardSelection();
    void mouseSelection();
    void dragBeyondTheEdgeKeepsSelecting();
    void doubleClickSelectsAWord();
    void copyPutsTheSelectionOnTheClipboard_data();
    void copyPutsTheSelectionOnTheClipboard();
    void contextMenuCopies();
    void contextMenuOffersNoCopyWithoutSelection();
    void endScrollsToTheEndAndHomeBack();
    void newTextResetsCaretSelectionAndScroll();
    void largestRomanNumeral();
    void paintsOnTheButtonFace();
    void cellsFollowTheFont();
    void linesFollowTheFont();
    void takesFocusInTheTabOrder();
    void accessibleText();
    void characterRectsAreWhereTheCharactersAreDrawn_data();
    void characterRectsAreWhereTheCharactersAreDrawn();

private:
    // Puts text into the box and gives it the keyboard focus.
    void show(const QString& text);
    // A point in viewport coordinates, ready to be passed to mouse events sent to the viewport.
    QPoint cellCentre(qsizetype offset) const;

    // Owns the whole widget tree. The two raw pointers below refer to children of this window, so
    // they are valid from init until cleanup resets it and must not be deleted separately.
    std::unique_ptr<QWidget> window_;
    QLineEdit* before_ = nullptr;
    OutputBox* box_ = nullptr;
};

// A failed check in here makes Qt Test skip the test function that would follow, so tests can rely
// on an exposed window.
void OutputBoxTest::init()
{
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    // Created before the box on purpose: Qt's default tab order follows creation order, and
    // takesFocusInTheTabOrder expects Tab to lead from this field to the box.
    before_ = new QLineEdit(window_.get());
    box_ = new OutputBox(window_.get());
    box_->setObjectName(QStringLiteral("txtNewNum"));
    box_->setFont(FormScale().Font(Face::Fixedsys, 9));
    // The scrolling tests depend on this small fixed size: a few hundred characters overflow the
    // width, while a short word such as "Error" fits without any scroll range.
    box_->setFixedSize(198, 37);
    layout->addWidget(before_);
    layout->addWidget(box_);
    window_->show();
    QVERIFY(corvane::test::WaitUntilExposed(window_.get()));
}

// Deleting the window deletes its children too. The clipboard is shared by the whole process, so
// it is emptied to keep text copied in one test from satisfying a check in the next.
void OutputBoxTest::cleanup()
{
    window_.reset();
    QGuiApplication::clipboard()->clear();
}

// Loading text puts the caret at 0 with nothing selected, which the tests that send keys straight
// afterwards build on. A failed focus check returns from this helper alone; the calling test runs
// on, already marked as failed.
void OutputBoxTest::show(const QString& text)
{
    box_->setPlainText(text);
    box_->setFocus();
    QVERIFY(box_->hasFocus());
}

// QRect rounds its centre towards the left, so a press here still counts as the left half of the
// cell and puts the caret before the character.
QPoint OutputBoxTest::cellCentre(qsizetype offset) const
{
    return box_->characterRect(offset).center();
}

void OutputBoxTest::startsEmptyAndReadOnly()
{
    QCOMPARE(box_->toPlainText(), QString());
    show(QStringLiteral("XLII"));
    // Typing, Backspace and Delete are sent while the box has the focus, so unchanged text shows
    // that the box ignores the edits and not that the keys went elsewhere.
    QTest::keyClicks(box_, QStringLiteral("ab"));
    QTest::keyClick(box_, Qt::Key_Backspace);
    QTest::keyClick(box_, Qt::Key_Delete);
    QCOMPARE(box_->toPlainText(), QStringLiteral("XLII"));
}

// Each row gives a text, a starting caret, the keys to press and the expected anchor and caret.
// The anchor is the end of the selection that stays put; when it equals the caret, nothing is
// selected.
void OutputBoxTest::keyboardSelection_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("caret");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<qsizetype>("anchor");
    QTest::addColumn<qsizetype>("position");

    const QString line = QStringLiteral("MCM XCIX");
    // Offsets here: MCM is 0 to 2, the first line break 3, XC 4 and 5, the second break 6, IX 7
    // and 8, and the end of the text 9.
    const QString lines = QStringLiteral("MCM\nXC\nIX");
    QTest::newRow("shift_right_twice")
        << line << qsizetype{0}
        << Keys{{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Right, Qt::ShiftModifier}}
        << qsizetype{0} << qsizetype{2};
    // The caret moves left of the anchor, so anchor 8 and position 7 also pin down the direction
    // of the selection, not just its extent.
    QTest::newRow("shift_left_from_end")
        << line << qsizetype{8} << Keys{{Qt::Key_Left, Qt::ShiftModifier}} << qsizetype{8}
        << qsizetype{7};
    QTest::newRow("shift_end") << line << qsizetype{1} << Keys{{Qt::Key_End, Qt::ShiftModifier}}
                               << qsizetype{1} << qsizetype{8};
    QTest::newRow("shift_home") << line << qsizetype{5} << Keys{{Qt::Key_Home, Qt::ShiftModifier}}
                                << qsizetype{5} << qsizetype{0};
    QTest::newRow("end_then_home") << line << qsizetype{3} << Keys{{Qt::Key_End}, {Qt::Key_Home}}
                                   << qsizetype{0} << qsizetype{0};
    QTest::newRow("ctrl_a") << line << qsizetype{3} << Keys{{Qt::Key_A, Qt::ControlModifier}}
                            << qsizetype{0} << qsizetype{8};
    // With 0 to 8 selected, an arrow key without Shift collapses the selection to the edge on its
    // side instead of stepping from the caret. Left therefore ends at 0 in the next row, not at 7.
    QTest::newRow("right_closes_selection_at_its_end")
        << line << qsizetype{0} << Keys{{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Right}}
        << qsizetype{8} << qsizetype{8};
    QTest::newRow("left_closes_selection_at_its_start")
        << line << qsizetype{0} << Keys{{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_Left}}
        << qsizetype{0} << qsizetype{0};
    QTest::newRow("left_stops_at_start")
        << line << qsizetype{0} << Keys{{Qt::Key_Left}} << qsizetype{0} << qsizetype{0};
    // A word step to the right passes the space as well: from 0 it skips "MCM" and the blank and
    // stops at 4, in front of XCIX.
    QTest::newRow("ctrl_shift_right_word")
        << line << qsizetype{0} << Keys{{Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier}}
        << qsizetype{0} << qsizetype{4};
    QTest::newRow("ctrl_left_word")
        << line << qsizetype{8} << Keys{{Qt::Key_Left, Qt::ControlModifier}} << qsizetype{4}
        << qsizetype{4};
    // Offset 1 is column 1 of the first line. The second line starts at 4, so the same column is 4
    // + 1 = 5.
    QTest::newRow("down_keeps_column")
        << lines << qsizetype{1} << Keys{{Qt::Key_Down}} << qsizetype{5} << qsizetype{5};
    // Offset 3 is column 3, the end of "MCM". "XC" has just two characters, so the caret stops at
    // that line's end, 4 + 2 = 6, and doesn't spill over into the third line.
    QTest::newRow("down_clamps_to_shorter_line")
        << lines << qsizetype{3} << Keys{{Qt::Key_Down}} << qsizetype{6} << qsizetype{6};
    // Offset 8 is column 1 of the line that starts at 7, so one line up lands on 4 + 1 = 5 while
    // the anchor stays at 8.
    QTest::newRow("shift_up_from_last_line")
        << lines << qsizetype{8} << Keys{{Qt::Key_Up, Qt::ShiftModifier}} << qsizetype{8}
        << qsizetype{5};
    QTest::newRow("end_of_middle_line")
        << lines << qsizetype{4} << Keys{{Qt::Key_End}} << qsizetype{6} << qsizetype{6};
    QTest::newRow("ctrl_shift_end")
        << lines << qsizetype{1} << Keys{{Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier}}
        << qsizetype{1} << qsizetype{9};
    QTest::newRow("ctrl_home") << lines << qsizetype{9} << Keys{{Qt::Key_Home, Qt::ControlModifier}}
                               << qsizetype{0} << qsizetype{0};
    // U+1D7D9 lies outside the basic plane and takes two code units, offsets 1 and 2. One step
    // must go from 1 to 3, because stopping at 2 would split the character.
    QTest::newRow("surrogate_pair_is_one_step")
        << QStringLiteral("I\U0001D7D9V") << qsizetype{1}
        << Keys{{Qt::Key_Right, Qt::ShiftModifier}} << qsizetype{1} << qsizetype{3};
}

void OutputBoxTest::keyboardSelection()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, caret);
    QFETCH(Keys, keys);
    QFETCH(qsizetype, anchor);
    QFETCH(qsizetype, position);
    show(text);
    // Equal ends place the caret without selecting anything, so the keys start from a known
    // anchor.
    box_->setSelection(caret, caret);
    for (const Key& key : keys) QTest::keyClick(box_, key.key, key.modifiers);
    QCOMPARE(box_->anchorPosition(), anchor);
    QCOMPARE(box_->cursorPosition(), position);
    // The caret may lie before the anchor, hence the minimum and the absolute difference. For
    // shift_left_from_end, anchor 8 and position 7 give mid(7, 1), which is "X".
    QCOMPARE(box_->selectedText(),
             text.mid(std::min(anchor, position), std::abs(position - anchor)));
}

void OutputBoxTest::mouseSelection()
{
    show(QStringLiteral("MMCDXLIV"));
    // Counts changes between having and not having a selection. The drag must emit once with true,
    // extending the selection must emit nothing, and dropping it brings the count to 2.
    QSignalSpy available(box_, &OutputBox::copyAvailable);
    QWidget* view = box_->viewport();
    // A press on the left half of a cell puts the caret before it.
    QTest::mousePress(view, Qt::LeftButton, {}, box_->characterRect(2).topLeft() + QPoint(1, 2));
    // Offset 5 is the L of MMCDXLIV. Being in the left half of its cell, the point puts the caret
    // before it, so the selection is 2 up to 5, "CDX".
    QTest::mouseMove(view, box_->characterRect(5).topLeft() + QPoint(1, 2));
    QTest::mouseRelease(view, Qt::LeftButton, {}, box_->characterRect(5).topLeft() + QPoint(1, 2));
    QCOMPARE(box_->selectedText(), QStringLiteral("CDX"));
    QCOMPARE(available.count(), 1);
    QCOMPARE(available.first().first().toBool(), true);

    // Shift+click moves the caret end of the selection.
    QTest::mouseClick(view, Qt::LeftButton, Qt::ShiftModifier, box_->characterRect(8).topLeft());
    // Offset 8 equals the length of the text, so characterRect has to give a usable position for
    // the end as well. The anchor stays at 2, and 2 to 8 is "CDXLIV".
    QCOMPARE(box_->selectedText(), QStringLiteral("CDXLIV"));

    // A plain click drops the selection.
    QTest::mouseClick(view, Qt::LeftButton, {}, box_->characterRect(1).topLeft());
    QVERIFY(!box_->hasSelection());
    QCOMPARE(box_->cursorPosition(), qsizetype{1});
    QCOMPARE(available.count(), 2);
}

// Checks that a drag held outside the viewport goes on selecting without further mouse movement,
// and that releasing the button ends it.
void OutputBoxTest::dragBeyondTheEdgeKeepsSelecting()
{
    show(QString(400, u'M') + QStringLiteral("CDXLIV"));
    QWidget* view = box_->viewport();
    const QPoint beyond(view->width() + 40, view->height() / 2);
    QTest::mousePress(view, Qt::LeftButton, {}, cellCentre(2));
    QTest::mouseMove(view, beyond);
    // Taken right after the single move event. Any later growth must come from the box itself
    // while the event loop runs inside QTRY_VERIFY, since the test sends no more moves.
    const qsizetype reached = box_->cursorPosition();
    // Held still beyond the right edge, the selection keeps growing and the view follows.
    QTRY_VERIFY(box_->cursorPosition() > reached + 10);
    QVERIFY(box_->horizontalScrollBar()->value() > 0);
    QTest::mouseRelease(view, Qt::LeftButton, {}, beyond);
    const qsizetype released = box_->cursorPosition();
    // Gives a scroll that was still running time to move the caret; the position must be the same
    // afterwards.
    QTest::qWait(150);
    QCOMPARE(box_->cursorPosition(), released);
    QCOMPARE(box_->anchorPosition(), qsizetype{2});
}

void OutputBoxTest::doubleClickSelectsAWord()
{
    show(QStringLiteral("12 MCMXCIX, 4"));
    // Offset 5 is the second M of the word at 3 to 9. The selection must stop at the space before
    // it and at the comma after it.
    QTest::mouseDClick(box_->viewport(), Qt::LeftButton, {}, cellCentre(5));
    QCOMPARE(box_->selectedText(), QStringLiteral("MCMXCIX"));
}

void OutputBoxTest::copyPutsTheSelectionOnTheClipboard_data()
{
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QString>("copied");
    QTest::newRow("ctrl_c_after_ctrl_a")
        << Keys{{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_C, Qt::ControlModifier}}
        << QStringLiteral("MCM\nXC");
    QTest::newRow("ctrl_insert") << Keys{{Qt::Key_Right, Qt::ShiftModifier},
                                         {Qt::Key_Insert, Qt::ControlModifier}}
                                 << QStringLiteral("M");
    // Copying with no selection must leave the clipboard alone, so the text placed there before
    // the keys is still expected.
    QTest::newRow("nothing_selected_keeps_the_clipboard")
        << Keys{{Qt::Key_C, Qt::ControlModifier}} << QStringLiteral("before");
}

void OutputBoxTest::copyPutsTheSelectionOnTheClipboard()
{
    QFETCH(Keys, keys);
    QFETCH(QString, copied);
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    show(QStringLiteral("MCM\nXC"));
    for (const Key& key : keys) QTest::keyClick(box_, key.key, key.modifiers);
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
}

void OutputBoxTest::contextMenuCopies()
{
    show(QStringLiteral("MMXXVI"));
    box_->setSelection(2, 6);
    // The click goes to the native window, because Qt's window-level handling is what turns a
    // right click into a context menu event. Its position therefore has to be mapped from the
    // viewport to the window. Cell 1 lies outside the selected range 2 to 6, so this also shows
    // that a right click elsewhere doesn't move the caret.
    QTest::mouseClick(window_->windowHandle(), Qt::RightButton, {},
                      box_->viewport()->mapTo(window_.get(), cellCentre(1)));
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    // The action is looked up by its object name, so renaming "edit-copy" or "select-all" in the
    // box breaks these menu tests.
    auto* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"));
    QVERIFY(copy != nullptr);
    QVERIFY(copy->isEnabled());
    QVERIFY(copy->text().contains(QStringLiteral("Copy")));
    // The right click keeps the selection.
    QCOMPARE(box_->selectedText(), QStringLiteral("XXVI"));
    copy->trigger();
    menu->close();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("XXVI"));
}

void OutputBoxTest::contextMenuOffersNoCopyWithoutSelection()
{
    show(QStringLiteral("MMXXVI"));
    // The caller owns the returned menu. It is examined without being shown, so no popup has to be
    // closed.
    std::unique_ptr<QMenu> menu(box_->createStandardContextMenu());
    QVERIFY(!menu->findChild<QAction*>(QStringLiteral("edit-copy"))->isEnabled());
    QAction* all = menu->findChild<QAction*>(QStringLiteral("select-all"));
    QVERIFY(all->isEnabled());
    all->trigger();
    QCOMPARE(box_->selectedText(), QStringLiteral("MMXXVI"));
}

void OutputBoxTest::endScrollsToTheEndAndHomeBack()
{
    show(QString(300, u'M') + QStringLiteral("CDXLIV"));
    QScrollBar* bar = box_->horizontalScrollBar();
    QVERIFY(bar->isVisible());
    QVERIFY(bar->maximum() > 0);
    QTest::keyClick(box_, Qt::Key_End);
    QCOMPARE(bar->value(), bar->maximum());
    // 300 M plus the six characters of CDXLIV make 306, so the last character has offset 305.
    const QRect last = box_->characterRect(305);
    QVERIFY(box_->viewport()->rect().contains(last));
    // A quarter of a cell left of the centre is well inside the left half, so the lookup yields
    // 305 and not the caret position behind the character.
    QCOMPARE(box_->offsetAt(last.center() - QPoint(last.width() / 4, 0)), qsizetype{305});
    QTest::keyClick(box_, Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
    // Moving one character past the right edge scrolls just enough.
    const qsizetype inView = box_->offsetAt(QPoint(box_->viewport()->width() - 1, 5));
    box_->setSelection(inView + 1, inView + 1);
    QVERIFY(bar->value() > 0);
    QVERIFY(box_->viewport()->rect().contains(box_->characterRect(inView)));
}

void OutputBoxTest::newTextResetsCaretSelectionAndScroll()
{
    show(QString(500, u'X'));
    // Leaves the caret at the end, everything selected and the view scrolled, so that each of the
    // three has something to reset when the new text arrives.
    QTest::keyClick(box_, Qt::Key_End, Qt::ShiftModifier);
    QVERIFY(box_->horizontalScrollBar()->value() > 0);
    box_->setPlainText(QStringLiteral("Error"));
    QCOMPARE(box_->toPlainText(), QStringLiteral("Error"));
    QVERIFY(!box_->hasSelection());
    QCOMPARE(box_->cursorPosition(), qsizetype{0});
    QCOMPARE(box_->horizontalScrollBar()->value(), 0);
    QCOMPARE(box_->horizontalScrollBar()->maximum(), 0);
}

// Exercises offsets, scrolling, painting and copying on one line of over two million characters.
void OutputBoxTest::largestRomanNumeral()
{
    show(kLargest);
    QCOMPARE(box_->toPlainText().size(), qsizetype{2'147'490});
    // The box paints without laying out the line.
    const QImage start = box_->viewport()->grab().toImage();
    QTest::keyClick(box_, Qt::Key_End);
    QScrollBar* bar = box_->horizontalScrollBar();
    QCOMPARE(bar->value(), bar->maximum());
    QVERIFY(box_->viewport()->rect().contains(box_->characterRect(kLargest.size() - 1)));
    // Offset 2,147,490 - 7 = 2,147,483 is the D that follows the last M. Looking up a point just
    // inside its cell must return exactly that offset, which shows that positions stay accurate
    // this far along the line.
    QCOMPARE(box_->offsetAt(box_->characterRect(kLargest.size() - 7).topLeft() + QPoint(1, 1)),
             kLargest.size() - 7);
    const QImage end = box_->viewport()->grab().toImage();
    // The start shows nothing but M, while the end shows DCXLVII, so equal images would mean that
    // scrolling didn't change what is painted.
    QVERIFY(start != end);

    // The caret was at the end, so this selects the whole text backwards: the selection starts at
    // 0, and the view must follow the caret back to the left edge.
    QTest::keyClick(box_, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(box_->selectionStart(), qsizetype{0});
    QCOMPARE(bar->value(), 0);
    QTest::keyClick(box_, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), kLargest);
}

void OutputBoxTest::paintsOnTheButtonFace()
{
    QPalette palette = box_->palette();
    palette.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
    // Base gets a different colour from Button, so the pixel tells which of the two roles fills
    // the background.
    palette.setColor(QPalette::Base, Qt::white);
    box_->setPalette(palette);
    box_->setPlainText(QStringLiteral("I"));
    const QImage image = box_->viewport()->grab().toImage();
    // Close to the right edge, far from the single "I" at the left, so the sampled pixel is
    // background and not part of a glyph.
    const QPoint blank(box_->viewport()->width() - 3, box_->viewport()->height() / 2);
    QCOMPARE(image.pixelColor(blank), QColor(0xC0, 0xC0, 0xC0));
}

void OutputBoxTest::cellsFollowTheFont()
{
    show(QStringLiteral("MiI."));
    const QFontMetricsF metrics(box_->font());
    QVERIFY(QFontInfo(box_->font()).fixedPitch());
    // Spans the cells of "i" and "I", which are narrow glyphs in a proportional font. Matching
    // twice the advance of "M" shows equal cells; the tolerance of one pixel allows for rounding
    // fractional advances to whole pixels.
    const int advance = box_->characterRect(3).left() - box_->characterRect(1).left();
    QVERIFY(std::abs(advance - 2 * metrics.horizontalAdvance(QLatin1Char('M'))) <= 1);
    QFont bigger = box_->font();
    bigger.setPointSizeF(18);
    box_->setFont(bigger);
    QVERIFY(box_->characterRect(3).left() - box_->characterRect(1).left() > advance);
}

void OutputBoxTest::linesFollowTheFont()
{
    // Measured while empty, then with the text, then in a larger font.
    QCOMPARE(box_->characterRect(0).height(), QFontMetrics(box_->font()).lineSpacing());
    show(QStringLiteral("MCM\nXC"));
    // Offset 4 is the X after the line break at 3, so the difference between the two tops is the
    // height of one line.
    const int second = box_->characterRect(4).top() - box_->characterRect(0).top();
    QCOMPARE(second, QFontMetrics(box_->font()).lineSpacing());
    QFont bigger = box_->font();
    // Changing the font while text is loaded checks that the box recomputes its line height
    // instead of keeping the earlier one.
    bigger.setPointSizeF(18);
    box_->setFont(bigger);
    QCOMPARE(box_->characterRect(4).top() - box_->characterRect(0).top(),
             QFontMetrics(bigger).lineSpacing());
    QCOMPARE(box_->characterRect(4).height(), QFontMetrics(bigger).lineSpacing());
    QVERIFY(QFontMetrics(bigger).lineSpacing() > second);
}

void OutputBoxTest::takesFocusInTheTabOrder()
{
    before_->setFocus();
    QVERIFY(before_->hasFocus());
    QTest::keyClick(before_, Qt::Key_Tab);
    QVERIFY(box_->hasFocus());
}

void OutputBoxTest::accessibleText()
{
    box_->setAccessibleName(QStringLiteral("output"));
    show(QStringLiteral("MCM\nXC IX"));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box_);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    QVERIFY(accessible->state().readOnly);
    QVERIFY(accessible->state().focused);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("output"));
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("MCM\nXC IX"));
    QAccessibleTextInterface* text = accessible->textInterface();
    QVERIFY(text != nullptr);
    // Three letters, the line break, then "XC IX": 3 + 1 + 5 = 9. The second line starts at 4, and
    // its last word covers 7 and 8.
    QCOMPARE(text->characterCount(), 9);
    QCOMPARE(text->text(4, 6), QStringLiteral("XC"));
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(5, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("XC IX"));
    QCOMPARE(start, 4);
    QCOMPARE(text->textAtOffset(8, QAccessible::WordBoundary, &start, &end), QStringLiteral("IX"));
    // Offset 5 is in the second line, so the line before it is the first, returned without its
    // line break.
    QCOMPARE(text->textBeforeOffset(5, QAccessible::LineBoundary, &start, &end),
             QStringLiteral("MCM"));
    QCOMPARE(text->textAfterOffset(1, QAccessible::CharBoundary, &start, &end),
             QStringLiteral("M"));
    QCOMPARE(text->selectionCount(), 0);
    QTest::keyClick(box_, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(start, 0);
    QCOMPARE(end, 9);
    // The first argument is the index of the selection, and the range 4 to 6 excludes its end. The
    // change made through the accessibility interface must show up in the box itself.
    text->setSelection(0, 4, 6);
    QCOMPARE(box_->selectedText(), QStringLiteral("XC"));
    // The box shows one line, and the selection scrolled the second one into view.
    QCOMPARE(text->offsetAtPoint(box_->viewport()->mapToGlobal(cellCentre(5) - QPoint(2, 0))), 5);
}

void OutputBoxTest::characterRectsAreWhereTheCharactersAreDrawn_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QStringLiteral("MCM XC");
    // In mixed-direction text, neighbouring offsets needn't be neighbours on screen, so a
    // rectangle worked out as offset times cell width would miss the painted place.
    QTest::newRow("hebrew run in a left-to-right line")
        << QStringLiteral("ab \u05E9\u05DC\u05D5\u05DD cd");
    // The first letter is Hebrew, which makes the whole line run from right to left, with the
    // Latin letters and digits running left to right inside it.
    QTest::newRow("latin run in a right-to-left line")
        << QStringLiteral("\u05E9\u05DC\u05D5\u05DD ab 12");
    QTest::newRow("arabic") << QStringLiteral("x \u0645\u0631\u062D\u0628\u0627");
}

// Magnifiers and a screen reader's mouse review find a character by its accessible
// rectangle: it spans what the box paints when that character alone is selected.
void OutputBoxTest::characterRectsAreWhereTheCharactersAreDrawn()
{
    QFETCH(QString, text);
    // A selection that shows in any window state: Windows paints an inactive one in the
    // button face, the output box's own background.
    QPalette selection = box_->palette();
    selection.setColor(QPalette::Highlight, Qt::blue);
    box_->setPalette(selection);
    box_->setPlainText(text);
    QWidget* view = box_->viewport();
    QAccessibleTextInterface* accessible =
        QAccessible::queryAccessibleInterface(box_)->textInterface();
    // The baseline for the comparison, taken after the palette and text are set, so that a later
    // difference comes from the selection.
    const QImage unselected = view->grab().toImage();
    for (int offset = 0; offset < text.size(); ++offset) {
        box_->setSelection(offset, offset + 1);
        const QImage selected = view->grab().toImage();
        // Starts empty and grows to the bounding box of the pixels that differ from the baseline,
        // which is the area highlighted for this one character.
        QRect painted;
        for (int y = 0; y < selected.height(); ++y) {
            for (int x = 0; x < selected.width(); ++x) {
                if (selected.pixel(x, y) != unselected.pixel(x, y)) painted |= QRect(x, y, 1, 1);
            }
        }
        // Accessible rectangles are in screen coordinates. Subtracting the viewport's screen
        // origin brings them into the coordinates of the grabbed image.
        const QRect rect =
            accessible->characterRect(offset).translated(-view->mapToGlobal(QPoint(0, 0)));
        // Compares the left and right edges alone, with one pixel of tolerance; the vertical
        // extent isn't checked. The message reports both ranges, so a failing offset can be placed
        // without looking at the image.
        QVERIFY2(std::abs(rect.left() - painted.left()) <= 1
                     && std::abs(rect.right() - painted.right()) <= 1,
                 qPrintable(QStringLiteral("offset %1: x %2 to %3, painted %4 to %5")
                                .arg(offset)
                                .arg(rect.left())
                                .arg(rect.right())
                                .arg(painted.left())
                                .arg(painted.right())));
    }
}

// Supplies a main function that creates a QApplication, which widgets need, and runs the tests.
// The moc output is included after it because the Q_OBJECT class is defined in a source file and
// not in a header.
QTEST_MAIN(OutputBoxTest)
#include "outputbox_test.moc"
