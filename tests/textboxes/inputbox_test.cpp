// The input box used as a user uses it: real key, mouse and input-method events on the
// offscreen platform.
#include "active_window.h"
#include "defaultbutton.h"
#include "formstyle.h"
#include "inputbox.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// A key press for a data table: the key and its modifiers.
struct Key {
    // The initializer {Qt::Key_M} sets this member alone and leaves the modifiers at none, so the
    // tables name modifiers just where a key needs them.
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using Keys = QList<Key>;

const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
const Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
// 2,147,483 times M (1000) plus DCXLVII (647) makes 2,147,483,647, the largest signed 32-bit
// integer. The string is 2,147,490 characters long, nearly all on one line, and serves as the
// stress input for paste, undo and input-method queries.
const QString kLargest = QString(2'147'483, u'M') + QStringLiteral("DCXLVII");

} // namespace

// Lets QTest carry lists of Key in a data column. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace and ahead of the code that uses the column.
Q_DECLARE_METATYPE(Key)

class InputBoxTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after every test function, and again for every data
    // row, so no row sees the text, undo history or focus of another.
    void init();
    void cleanup();
    void keysEdit_data();
    void keysEdit();
    void pasteTakesEveryLineBreakAsALineFeed_data();
    void pasteTakesEveryLineBreakAsALineFeed();
    void mouseSelectsAndTypingReplaces();
    void contextMenuOffersTheEdits();
    void programEditIsOneUndoStep();
    void undoAvailabilityIsSignalled();
    void inputMethodComposesAndCommits();
    void inputMethodSeesPartOfALongLine();
    void assistiveTechnologyEdits();
    void typingWinsOverSingleKeysButNotAccessKeys();
    void ctrlEnterTypesALineBreakAndEnterIsTheWindows();
    void viewFollowsTheCaret();
    void largestRomanNumeral();
    void middleButtonPastesTheSelection();
    void droppedTextIsInsertedWhereItFalls_data();
    void droppedTextIsInsertedWhereItFalls();
    void undoLeavesWhatAnInputMethodComposes();
    void menuKeyOpensTheMenuAtTheCaret();
    void editedLongLineAsTheSameTextSetAnew_data();
    void editedLongLineAsTheSameTextSetAnew();

private:
    // Sets the starting state of a test: the text with an empty selection at caret. It goes
    // through setPlainText, which starts a new undo history, so the starting text itself cannot be
    // undone.
    void show(const QString& text, qsizetype caret);

    // Owns the two widgets below through Qt's parent-child tree. Both raw pointers dangle from
    // cleanup until the next init.
    std::unique_ptr<QWidget> window_;
    // A second widget that can hold the focus. Tests move the focus here to take it, and with it
    // the caret, away from the box.
    QLineEdit* before_ = nullptr;
    InputBox* box_ = nullptr;
};

void InputBoxTest::init()
{
    window_ = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window_.get());
    before_ = new QLineEdit(window_.get());
    box_ = new InputBox(window_.get());
    box_->setObjectName(QStringLiteral("txtNum"));
    box_->setFont(FormScale().Font(Face::Fixedsys, 9));
    // The fixed size keeps the visible width the same in every test, narrow enough that the sixty
    // letters typed in viewFollowsTheCaret have to scroll.
    box_->setFixedSize(166, 37);
    layout->addWidget(before_);
    layout->addWidget(box_);
    window_->show();
    // A widget gets real keyboard focus only in an active window, so activation is awaited before
    // setFocus; otherwise the focus checks in the tests could fail by timing.
    QVERIFY(corvane::test::ActivateAndWait(window_.get()));
    box_->setFocus();
}

void InputBoxTest::cleanup()
{
    // Deletes the line edit and the box along with the window, and anything a test added under it,
    // such as shortcuts, buttons or a second box.
    window_.reset();
    // The clipboard belongs to the application, not the window, so it would carry over into the
    // next test unless cleared here.
    QGuiApplication::clipboard()->clear();
}

void InputBoxTest::show(const QString& text, qsizetype caret)
{
    box_->setPlainText(text);
    box_->setSelection(caret, caret);
    QVERIFY(box_->hasFocus());
}

void InputBoxTest::keysEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("caret");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QString>("after");
    QTest::addColumn<qsizetype>("caretAfter");

    // A null string, which keysEdit takes to mean that the clipboard is left alone.
    const QString none;
    const Key undo{Qt::Key_Z, kCtrl};
    const Key redo{Qt::Key_Z, kCtrl | kShift};
    QTest::newRow("typing") << "" << qsizetype{0} << none
                            << Keys{{Qt::Key_M}, {Qt::Key_C}, {Qt::Key_M}} << "mcm" << qsizetype{3};
    QTest::newRow("typing in the middle")
        << "mm" << qsizetype{1} << none << Keys{{Qt::Key_C}} << "mcm" << qsizetype{2};
    // Two Shift+Right from 0 select "mc"; the "i" takes its place and leaves the caret behind
    // itself, at 1.
    QTest::newRow("typing replaces the selection")
        << "mcmxcix" << qsizetype{0} << none
        << Keys{{Qt::Key_Right, kShift}, {Qt::Key_Right, kShift}, {Qt::Key_I}} << "imxcix"
        << qsizetype{1};
    QTest::newRow("backspace") << "mcm" << qsizetype{3} << none << Keys{{Qt::Key_Backspace}} << "mc"
                               << qsizetype{2};
    QTest::newRow("backspace at the start")
        << "mcm" << qsizetype{0} << none << Keys{{Qt::Key_Backspace}} << "mcm" << qsizetype{0};
    QTest::newRow("delete") << "mcm" << qsizetype{0} << none << Keys{{Qt::Key_Delete}} << "cm"
                            << qsizetype{0};
    QTest::newRow("backspace takes the selection")
        << "mcmxcix" << qsizetype{7} << none
        << Keys{{Qt::Key_Left, kShift}, {Qt::Key_Left, kShift}, {Qt::Key_Backspace}} << "mcmxc"
        << qsizetype{5};
    QTest::newRow("backspace takes a surrogate pair whole")
        << QStringLiteral("I\U0001F600V") << qsizetype{3} << none << Keys{{Qt::Key_Backspace}}
        << "IV" << qsizetype{1};
    QTest::newRow("ctrl backspace takes the word")
        << "12 mcm" << qsizetype{6} << none << Keys{{Qt::Key_Backspace, kCtrl}} << "12 "
        << qsizetype{3};
    // Forward deletion takes the space after the word too, "mcm ", while the Ctrl+Backspace row
    // above stops at the word's start and keeps the space before it.
    QTest::newRow("ctrl delete takes the word")
        << "mcm xiv" << qsizetype{0} << none << Keys{{Qt::Key_Delete, kCtrl}} << "xiv"
        << qsizetype{0};
    QTest::newRow("select all and type")
        << "mcm" << qsizetype{1} << none << Keys{{Qt::Key_A, kCtrl}, {Qt::Key_X}} << "x"
        << qsizetype{1};
    // Ctrl+Shift+Right selects "mcm " with its space. Cutting leaves "xiv", End puts the caret at
    // 3, and pasting four characters there brings it to 7.
    QTest::newRow("cut and paste") << "mcm xiv" << qsizetype{0} << none
                                   << Keys{{Qt::Key_Right, kCtrl | kShift},
                                           {Qt::Key_X, kCtrl},
                                           {Qt::Key_End},
                                           {Qt::Key_V, kCtrl}}
                                   << "xivmcm " << qsizetype{7};
    QTest::newRow("shift delete cuts, shift insert pastes") << "ab" << qsizetype{0} << none
                                                            << Keys{{Qt::Key_Right, kShift},
                                                                    {Qt::Key_Delete, kShift},
                                                                    {Qt::Key_End},
                                                                    {Qt::Key_Insert, kShift}}
                                                            << "ba" << qsizetype{2};
    QTest::newRow("paste replaces the selection")
        << "mcm" << qsizetype{0} << "xiv" << Keys{{Qt::Key_A, kCtrl}, {Qt::Key_V, kCtrl}} << "xiv"
        << qsizetype{3};
    // The three letters merge into one undo step, so a single undo goes back to "x" and not to
    // "xmc".
    QTest::newRow("typing is undone in one step")
        << "x" << qsizetype{1} << none << Keys{{Qt::Key_M}, {Qt::Key_C}, {Qt::Key_M}, undo} << "x"
        << qsizetype{1};
    QTest::newRow("backspaces are undone in one step")
        << "mcmx" << qsizetype{4} << none
        << Keys{{Qt::Key_Backspace}, {Qt::Key_Backspace}, {Qt::Key_Backspace}, undo} << "mcmx"
        << qsizetype{4};
    // Left separates the two letters into different steps. The text is "ba" before the undo, which
    // takes out "b" alone and puts the caret back at 0.
    QTest::newRow("a move of the caret ends the step")
        << "" << qsizetype{0} << none << Keys{{Qt::Key_A}, {Qt::Key_Left}, {Qt::Key_B}, undo} << "a"
        << qsizetype{0};
    QTest::newRow("undo and redo a paste")
        << "x" << qsizetype{1} << "vi" << Keys{{Qt::Key_V, kCtrl}, undo, redo} << "xvi"
        << qsizetype{3};
    // The final "x" shows that undo brings back the selection and not just the text: with "mcm"
    // selected it replaces everything, whereas with a bare caret it would be inserted beside it.
    QTest::newRow("undo restores the selection typed over")
        << "mcm" << qsizetype{0} << none
        << Keys{{Qt::Key_End, kShift}, {Qt::Key_D}, undo, {Qt::Key_X}} << "x" << qsizetype{1};
    // Typing "b" after the undo discards the undone "a", so the closing redo finds nothing to do.
    QTest::newRow("a new edit drops what was undone")
        << "" << qsizetype{0} << none << Keys{{Qt::Key_A}, undo, {Qt::Key_B}, redo} << "b"
        << qsizetype{1};
}

void InputBoxTest::keysEdit()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, caret);
    QFETCH(QString, clipboard);
    QFETCH(Keys, keys);
    QFETCH(QString, after);
    QFETCH(qsizetype, caretAfter);
    // Tests for null rather than empty, so that a row can ask for no clipboard change by passing
    // none.
    if (!clipboard.isNull()) QGuiApplication::clipboard()->setText(clipboard);
    show(text, caret);
    for (const Key& key : keys) QTest::keyClick(box_, key.key, key.modifiers);
    QCOMPARE(box_->toPlainText(), after);
    QCOMPARE(box_->cursorPosition(), caretAfter);
}

void InputBoxTest::pasteTakesEveryLineBreakAsALineFeed_data()
{
    QTest::addColumn<QString>("pasted");
    // CR LF has to become one line feed, not two. The caret check at 3 in the test, after "1", the
    // break and "2", confirms the count.
    QTest::newRow("CR LF") << QStringLiteral("1\r\n2");
    QTest::newRow("CR") << QStringLiteral("1\r2");
    QTest::newRow("line separator") << QStringLiteral("1\u20282");
    QTest::newRow("paragraph separator") << QStringLiteral("1\u20292");
}

void InputBoxTest::pasteTakesEveryLineBreakAsALineFeed()
{
    QFETCH(QString, pasted);
    QGuiApplication::clipboard()->setText(pasted);
    QTest::keyClick(box_, Qt::Key_V, kCtrl);
    QCOMPARE(box_->toPlainText(), QStringLiteral("1\n2"));
    QCOMPARE(box_->cursorPosition(), qsizetype{3});
}

void InputBoxTest::mouseSelectsAndTypingReplaces()
{
    show(QStringLiteral("MMCDXLIV"), 0);
    QWidget* view = box_->viewport();
    // A point one pixel inside a character's left edge hits the boundary before that character.
    // Dragging from character 2 to character 5 therefore selects offsets 2 up to but not including
    // 5, "CDX".
    const QPoint from = box_->characterRect(2).topLeft() + QPoint(1, 2);
    const QPoint to = box_->characterRect(5).topLeft() + QPoint(1, 2);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QTest::mouseMove(view, to);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
    QCOMPARE(box_->selectedText(), QStringLiteral("CDX"));
    QTest::keyClicks(box_, QStringLiteral("cd"));
    QCOMPARE(box_->toPlainText(), QStringLiteral("MMcdLIV"));

    // The whole text is one word despite its mixed case, so a double click on any letter of it
    // selects everything.
    QTest::mouseDClick(view, Qt::LeftButton, {}, box_->characterRect(1).center());
    QCOMPARE(box_->selectedText(), QStringLiteral("MMcdLIV"));
    QTest::keyClick(box_, Qt::Key_Delete);
    QCOMPARE(box_->toPlainText(), QString());
}

void InputBoxTest::contextMenuOffersTheEdits()
{
    show(QStringLiteral("MMXXVI"), 0);
    // Selects "XXVI". The click below falls on character 1, outside this selection.
    box_->setSelection(2, 6);
    QGuiApplication::clipboard()->setText(QStringLiteral("M"));
    // The click goes to the native window handle so that Qt itself derives the context menu event
    // from the right button, which a mouse event sent straight to a widget does not cause. The
    // position is therefore given in window coordinates.
    QTest::mouseClick(window_->windowHandle(), Qt::RightButton, {},
                      box_->viewport()->mapTo(window_.get(), box_->characterRect(1).center()));
    QMenu* menu = nullptr;
    // The popup is waited for with the event loop running, since it need not be open by the time
    // mouseClick returns.
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    const auto item = [menu](const char* name) {
        auto* action = menu->findChild<QAction*>(QLatin1String(name));
        // Stops the run with the missing name, because the callers use the returned pointer
        // without a check.
        if (action == nullptr) qFatal("no menu item %s", name);
        return action;
    };
    // Setting the text is not an edit that can be undone, so neither item has anything to offer
    // yet.
    QVERIFY(!item("edit-undo")->isEnabled());
    QVERIFY(!item("edit-redo")->isEnabled());
    for (const char* name : {"edit-cut", "edit-copy", "edit-paste", "edit-delete", "select-all"})
        QVERIFY2(item(name)->isEnabled(), name);
    QVERIFY(item("edit-paste")->text().contains(QStringLiteral("Paste")));
    // The right click keeps the selection, and Paste puts the clipboard in its place.
    item("edit-paste")->trigger();
    menu->close();
    QCOMPARE(box_->toPlainText(), QStringLiteral("MMM"));

    // The caller owns this menu. After the paste there is no selection, so Cut is disabled, while
    // Undo now has the paste to take back.
    std::unique_ptr<QMenu> again(box_->createStandardContextMenu());
    QVERIFY(!again->findChild<QAction*>(QStringLiteral("edit-cut"))->isEnabled());
    QAction* undo = again->findChild<QAction*>(QStringLiteral("edit-undo"));
    QVERIFY(undo->isEnabled());
    undo->trigger();
    QCOMPARE(box_->toPlainText(), QStringLiteral("MMXXVI"));
}

void InputBoxTest::programEditIsOneUndoStep()
{
    show(QStringLiteral("  ff  "), 6);
    // Both offsets refer to the text before the call: the second pair removes characters 4 and 5
    // of "  ff  ", although only four characters remain once the first pair is applied. The caret
    // moves from 6 to 2 as the four spaces go.
    box_->replace({{0, 2, QString()}, {4, 2, QString()}});
    QCOMPARE(box_->toPlainText(), QStringLiteral("ff"));
    QCOMPARE(box_->cursorPosition(), qsizetype{2});
    // Upper case over the caret keeps it on its character.
    box_->setSelection(1, 1);
    box_->replace({{0, 2, QStringLiteral("FF")}});
    QCOMPARE(box_->toPlainText(), QStringLiteral("FF"));
    QCOMPARE(box_->cursorPosition(), qsizetype{1});
    // A replacement by the same text is no edit.
    box_->replace({{0, 2, QStringLiteral("FF")}});
    // Had the replacement by equal text been recorded, this undo would still show "FF".
    QTest::keyClick(box_, Qt::Key_Z, kCtrl);
    QCOMPARE(box_->toPlainText(), QStringLiteral("ff"));
    // Both removals come back in one undo, along with the caret at 6.
    QTest::keyClick(box_, Qt::Key_Z, kCtrl);
    QCOMPARE(box_->toPlainText(), QStringLiteral("  ff  "));
    QCOMPARE(box_->cursorPosition(), qsizetype{6});
    QVERIFY(!box_->isUndoAvailable());
}

void InputBoxTest::undoAvailabilityIsSignalled()
{
    QSignalSpy undoable(box_, &InputBox::undoAvailable);
    QSignalSpy redoable(box_, &InputBox::redoAvailable);
    QSignalSpy changed(box_, &InputBox::textChanged);
    QTest::keyClicks(box_, QStringLiteral("iv"));
    // The text signal comes once per letter, but the undo signal comes once, since availability
    // changes with the first letter and stays true for the second.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(undoable.count(), 1);
    QTest::keyClick(box_, Qt::Key_Z, kCtrl);
    QCOMPARE(undoable.last().first().toBool(), false);
    QCOMPARE(redoable.last().first().toBool(), true);
    // New text from the program starts a new history.
    box_->setPlainText(QStringLiteral("x"));
    QCOMPARE(redoable.last().first().toBool(), false);
    QVERIFY(!box_->isRedoAvailable());
    // Two letters, one undo that removes both, and one setPlainText make four changes.
    QCOMPARE(changed.count(), 4);
}

void InputBoxTest::inputMethodComposesAndCommits()
{
    show(QStringLiteral("MC"), 1);
    QInputMethodEvent composing(QStringLiteral("ka"), {});
    QApplication::sendEvent(box_, &composing);
    // Composed text shows at the caret but is not yet typed.
    QCOMPARE(box_->toPlainText(), QStringLiteral("MC"));
    // Kept to compare with the picture after the commit, which shows that the composed "ka" was
    // really drawn and then gave way to other text.
    const QImage shown = box_->viewport()->grab().toImage();

    // An event without a composition string ends the composition, and its commit string goes in at
    // the caret, 1, which moves to 2.
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("\u304b"));
    QApplication::sendEvent(box_, &committed);
    QCOMPARE(box_->toPlainText(), QStringLiteral("M\u304bC"));
    QCOMPARE(box_->cursorPosition(), qsizetype{2});
    QVERIFY(box_->viewport()->grab().toImage() != shown);

    // A commit can replace the characters before the caret, as a correction does.
    QInputMethodEvent corrected;
    // The start is relative to the caret: from 2, going back 2 and taking 2 covers offsets 0 to 2.
    // Removal and insertion form one undo step, as the Ctrl+Z below checks.
    corrected.setCommitString(QStringLiteral("x"), -2, 2);
    QApplication::sendEvent(box_, &corrected);
    QCOMPARE(box_->toPlainText(), QStringLiteral("xC"));
    QTest::keyClick(box_, Qt::Key_Z, kCtrl);
    QCOMPARE(box_->toPlainText(), QStringLiteral("M\u304bC"));

    // Without this attribute Qt does not direct input-method events to the widget.
    QVERIFY(box_->testAttribute(Qt::WA_InputMethodEnabled));
    QCOMPARE(box_->inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("M\u304bC"));
    QCOMPARE(box_->inputMethodQuery(Qt::ImCursorPosition).toInt(), 2);
    const QRect caret = box_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QVERIFY2(box_->rect().contains(caret),
             qPrintable(QStringLiteral("%1,%2").arg(caret.x()).arg(caret.y())));
}

void InputBoxTest::inputMethodSeesPartOfALongLine()
{
    // The first line shifts offsets by two, so an answer counted from the start of the long line
    // would not match the absolute position asked for below.
    show(QStringLiteral("I\n") + kLargest, 2'000'000);
    const QString around = box_->inputMethodQuery(Qt::ImSurroundingText).toString();
    const int at = box_->inputMethodQuery(Qt::ImCursorPosition).toInt();
    // The box answers with an excerpt instead of millions of characters. The cursor position is
    // thus an offset into that excerpt, while the absolute position counts from the start of the
    // whole text.
    QVERIFY(around.size() < 10'000);
    QCOMPARE(around.mid(at), box_->toPlainText().mid(2'000'000, around.size() - at));
    QCOMPARE(box_->inputMethodQuery(Qt::ImAbsolutePosition).toLongLong(), 2'000'000);
}

void InputBoxTest::assistiveTechnologyEdits()
{
    show(QStringLiteral("mcm"), 0);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box_);
    QVERIFY(accessible->state().editable);
    QVERIFY(!accessible->state().readOnly);
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    QVERIFY(editable != nullptr);
    // The edits run in turn: "mcm" becomes "mcmxc", then "Mcmxc", then "Mmxc". The end offsets are
    // exclusive, so deleteText(1, 2) removes one character.
    editable->insertText(3, QStringLiteral("xc"));
    editable->replaceText(0, 1, QStringLiteral("M"));
    editable->deleteText(1, 2);
    QCOMPARE(box_->toPlainText(), QStringLiteral("Mmxc"));
    QCOMPARE(accessible->text(QAccessible::Value), QStringLiteral("Mmxc"));
    // Each accessible edit is a step of its own, so one undo brings back just the deleted "c".
    QTest::keyClick(box_, Qt::Key_Z, kCtrl);
    QCOMPARE(box_->toPlainText(), QStringLiteral("Mcmxc"));
}

void InputBoxTest::typingWinsOverSingleKeysButNotAccessKeys()
{
    // Qt offers a key to the focus widget before it looks for shortcuts. The box has to claim a
    // plain letter there, or the window's shortcut would swallow it, and has to leave Alt
    // combinations unclaimed.
    QSignalSpy single(new QShortcut(QKeySequence(Qt::Key_I), window_.get()), &QShortcut::activated);
    QSignalSpy access(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_C), window_.get()),
                      &QShortcut::activated);
    QTest::keyClick(box_, Qt::Key_I);
    QTest::keyClick(box_, Qt::Key_C, Qt::AltModifier);
    QCOMPARE(box_->toPlainText(), QStringLiteral("i"));
    QCOMPARE(single.count(), 0);
    QCOMPARE(access.count(), 1);
}

void InputBoxTest::ctrlEnterTypesALineBreakAndEnterIsTheWindows()
{
    auto* button = new QPushButton(QStringLiteral("&convert"), window_.get());
    window_->layout()->addWidget(button);
    button->show();
    QSignalSpy clicked(button, &QPushButton::clicked);
    MakeDefaultButton(window_.get(), button, {box_});
    QTest::keyClicks(box_, QStringLiteral("x"));
    QTest::keyClick(box_, Qt::Key_Return, kCtrl);
    QTest::keyClicks(box_, QStringLiteral("v"));
    QTest::keyClick(box_, Qt::Key_Return);
    QCOMPARE(box_->toPlainText(), QStringLiteral("x\nv"));
    // One click for two presses of Return shows that Ctrl+Return stayed in the box and did not
    // press the button as well.
    QCOMPARE(clicked.count(), 1);
    // Tab moves on and types nothing.
    QTest::keyClick(box_, Qt::Key_Tab);
    QCOMPARE(box_->toPlainText(), QStringLiteral("x\nv"));
    QVERIFY(!box_->hasFocus());
}

void InputBoxTest::viewFollowsTheCaret()
{
    QScrollBar* bar = box_->horizontalScrollBar();
    // The bar is shown even while the box is empty and there is nothing to scroll.
    QVERIFY(bar->isVisible());
    QTest::keyClicks(box_, QString(60, u'M'));
    QVERIFY(bar->value() > 0);
    QVERIFY(box_->viewport()->rect().contains(box_->characterRect(59)));
    // Position 60 is the end of the text, where the caret stands. Its top left corner has to be in
    // view, not just the last letter.
    QVERIFY(box_->viewport()->rect().contains(box_->characterRect(60).topLeft()));
    QTest::keyClick(box_, Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
    // From the start of the line Shift+End selects the whole text, and deleting it must shrink the
    // scroll range back to nothing.
    QTest::keyClick(box_, Qt::Key_End, kShift);
    QTest::keyClick(box_, Qt::Key_Backspace);
    QCOMPARE(bar->maximum(), 0);
}

void InputBoxTest::largestRomanNumeral()
{
    QGuiApplication::clipboard()->setText(kLargest);
    QTest::keyClick(box_, Qt::Key_V, kCtrl);
    QCOMPARE(box_->toPlainText().size(), kLargest.size());
    QScrollBar* bar = box_->horizontalScrollBar();
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(box_, Qt::Key_I);
    // A key click without Shift types a small letter, which tells the typed "i" from the pasted
    // numeral's "II".
    QCOMPARE(box_->toPlainText().right(3), QStringLiteral("IIi"));
    QTest::keyClick(box_, Qt::Key_Home);
    QTest::keyClick(box_, Qt::Key_Delete);
    // One letter typed and one deleted give the pasted length again, but with different contents,
    // so the undo steps below compare the text itself.
    QCOMPARE(box_->toPlainText().size(), kLargest.size());
    // The first undo returns the deleted M and the second the typed "i". Typing did not merge with
    // the paste, which a third undo removes alone.
    QTest::keyClick(box_, Qt::Key_Z, kCtrl);
    QTest::keyClick(box_, Qt::Key_Z, kCtrl);
    QCOMPARE(box_->toPlainText(), kLargest);
    QTest::keyClick(box_, Qt::Key_Z, kCtrl);
    QCOMPARE(box_->toPlainText(), QString());
}

void InputBoxTest::middleButtonPastesTheSelection()
{
    // A separate mouse selection exists on some platforms only, so the test is skipped elsewhere.
    if (!QGuiApplication::clipboard()->supportsSelection())
        QSKIP("this platform has no selection to paste");
    show(QStringLiteral("MM"), 0);
    QGuiApplication::clipboard()->setText(QStringLiteral("C"), QClipboard::Selection);
    // The caret is at 0 and the click is between the two letters, so "MCM" shows that the paste
    // goes where the click lands.
    QTest::mouseClick(box_->viewport(), Qt::MiddleButton, {}, box_->characterRect(1).topLeft());
    QCOMPARE(box_->toPlainText(), QStringLiteral("MCM"));
}

void InputBoxTest::droppedTextIsInsertedWhereItFalls_data()
{
    // A move from another program is accepted as a move: that program then takes the text
    // out of its source, as with the stock text boxes.
    QTest::addColumn<Qt::DropAction>("proposed");
    QTest::newRow("copy") << Qt::CopyAction;
    QTest::newRow("move") << Qt::MoveAction;
}

void InputBoxTest::droppedTextIsInsertedWhereItFalls()
{
    QFETCH(Qt::DropAction, proposed);
    show(QStringLiteral("MM"), 0);
    // With the focus elsewhere, the later focus check proves that the drop itself brings it to the
    // box.
    before_->setFocus();
    QMimeData data;
    data.setText(QStringLiteral("C"));
    const QPoint at = box_->characterRect(1).topLeft() + QPoint(1, 2);
    // The events are sent to the viewport, the widget under the pointer. They refer to the mime
    // data without owning it, so data has to outlive both.
    QDragEnterEvent enter(at, proposed, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box_->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, proposed, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box_->viewport(), &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(drop.dropAction(), proposed);
    QCOMPARE(box_->toPlainText(), QStringLiteral("MCM"));
    QVERIFY(box_->hasFocus());
    QTest::keyClick(box_, Qt::Key_Z, kCtrl);
    QCOMPARE(box_->toPlainText(), QStringLiteral("MM"));
}

void InputBoxTest::undoLeavesWhatAnInputMethodComposes()
{
    show(QString(), 0);
    QTest::keyClicks(box_, QStringLiteral("xy "));
    QInputMethodEvent composing(QStringLiteral("k"), {});
    QApplication::sendEvent(box_, &composing);
    // Undo is ignored during a composition. Otherwise it would take "xy " away from under the text
    // being composed, and the commit could not give "xy k".
    QTest::keyClick(box_, Qt::Key_Z, kCtrl);
    QCOMPARE(box_->toPlainText(), QStringLiteral("xy "));
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("k"));
    QApplication::sendEvent(box_, &committed);
    QCOMPARE(box_->toPlainText(), QStringLiteral("xy k"));
}

void InputBoxTest::menuKeyOpensTheMenuAtTheCaret()
{
    show(QStringLiteral("MCMXCIX"), 5);
    const QPoint caret = box_->viewport()->mapToGlobal(box_->caretRect(5).center());
    // The event carries the centre of the box, as a keyboard request has no pointer position.
    // Finding the menu at the caret shows that the box works out the place itself.
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, box_->rect().center(),
                              box_->mapToGlobal(box_->rect().center()));
    QApplication::sendEvent(box_, &menuKey);
    QWidget* menu = nullptr;
    QTRY_VERIFY((menu = QApplication::activePopupWidget()) != nullptr);
    QCOMPARE(menu->objectName(), QStringLiteral("qt_edit_menu"));
    QCOMPARE(menu->pos(), caret);
    menu->close();
}

void InputBoxTest::editedLongLineAsTheSameTextSetAnew_data()
{
    // A line this long is laid out in pieces of about a thousand characters, which an edit
    // within the line keeps where it leaves them.
    QString mixed(6000, u'M');
    // Puts a right-to-left letter at 50, 150 and so on up to 5950, so the line consists of many
    // short runs of changing direction.
    for (qsizetype at = 50; at < mixed.size(); at += 100) mixed[at] = QChar(0x05D0); // ALEF
    // Two regional indicator letters form one flag and take four QChars, so 1500 flags also fill
    // 6000.
    const QString flags = QStringLiteral("\U0001F1E9\U0001F1EA").repeated(1500);
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("from");
    QTest::addColumn<qsizetype>("to");
    QTest::addColumn<QString>("typed"); // nothing for Backspace
    QTest::newRow("typing at the end") << mixed << qsizetype{6000} << qsizetype{6000} << "I";
    QTest::newRow("typing in the middle") << mixed << qsizetype{3000} << qsizetype{3000} << "I";
    // The accent combines with the letter at 1023, so the two have to be laid out together even
    // where a piece ends between them.
    QTest::newRow("a mark joins the letter before a cut")
        << mixed << qsizetype{1024} << qsizetype{1024} << QStringLiteral("\u0301");
    QTest::newRow("deleting across a cut") << mixed << qsizetype{1000} << qsizetype{1100} << "";
    // One insertion several times the length of a piece, which cannot simply be added to the piece
    // it falls in.
    QTest::newRow("a long text typed in the middle")
        << mixed << qsizetype{2000} << qsizetype{2000} << QString(3000, u'x');
    // Letters pair from the start of the run. With one more in front, D E, D E becomes F D, E D
    // and so on, so each pair along the whole line changes and one letter is left over.
    QTest::newRow("a flag letter pairs the ones after it anew")
        << flags << qsizetype{0} << qsizetype{0} << QStringLiteral("\U0001F1EB");
}

// Compares a box whose long line was edited with a second box given the resulting text at once.
// Equal scroll ranges, caret rectangles, hit tests and pixels show that the kept layout matches a
// fresh one.
void InputBoxTest::editedLongLineAsTheSameTextSetAnew()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, from);
    QFETCH(qsizetype, to);
    QFETCH(QString, typed);
    // Font and size are copied because any difference there would show up as a difference in
    // layout. The window owns this box, so cleanup deletes it.
    auto* anew = new InputBox(window_.get());
    anew->setFont(box_->font());
    anew->setFixedSize(box_->size());
    window_->layout()->addWidget(anew);
    anew->show();
    QVERIFY(corvane::test::WaitUntilExposed(anew));
    show(text, 0);
    // Shown before the edit, so that the edit finds the line laid out.
    QTest::keyClick(box_, Qt::Key_End);
    box_->viewport()->repaint();
    box_->setSelection(from, to);
    if (typed.isEmpty())
        QTest::keyClick(box_, Qt::Key_Backspace);
    else
        QTest::sendKeyEvent(QTest::Click, box_, Qt::Key_unknown, typed, Qt::NoModifier);
    anew->setPlainText(box_->toPlainText());
    anew->setSelection(box_->cursorPosition(), box_->cursorPosition());
    before_->setFocus(); // no caret in either
    QScrollBar* edited = box_->horizontalScrollBar();
    QScrollBar* fresh = anew->horizontalScrollBar();
    QCOMPARE(edited->maximum(), fresh->maximum());
    // Rectangles and pictures depend on the scroll position, so both views are brought to the same
    // one before they are compared.
    fresh->setValue(edited->value());
    // The step of 97 shares no factor with the 100 between right-to-left letters or the 4 units of
    // a flag, so the samples fall at varying places within both patterns.
    for (qsizetype at = 0; at <= text.size(); at += 97) {
        QCOMPARE(box_->caretRect(at), anew->caretRect(at));
        // The two boxes are compared with each other and not with at, since a point may map to
        // another offset where directions mix or an offset lies inside a flag.
        QCOMPARE(box_->offsetAt(box_->caretRect(at).center()),
                 anew->offsetAt(anew->caretRect(at).center()));
    }
    QCOMPARE(box_->viewport()->grab().toImage(), anew->viewport()->grab().toImage());
}

// Supplies main, which creates the application object and runs the private slots. The moc output
// is included after it because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(InputBoxTest)
#include "inputbox_test.moc"
