// The input box beside a stock QPlainTextEdit set up as the boxes were before it (no
// wrap, Tab moves the focus, the same margins, font and scroll bars): the same texts and
// the same keys and clicks on both, the text, caret and selection compared after every
// step, in a table and in a seeded random run; their accessible text compared offset by
// offset; and a few short texts drawn by both, compared pixel by pixel.
#include "active_window.h"
#include "formstyle.h"
#include "inputbox.h"
#include "outputbox.h"

#include <QAccessible>
#include <QApplication>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>
#include <variant>

namespace {

// One thing the user does: a key with its modifiers, text typed as one key press, what an
// input method sends (the text it composes, or what it commits), or a (double or triple)
// click on the middle of a character, at the left of the box for -1.
struct Press {
    // With the modifiers defaulted, a plain key can be written as Press{Qt::Key_Left}; the tables
    // below rely on it.
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
// The string may hold more than one UTF-16 unit: a thumbs-up emoji is a surrogate pair, yet it
// arrives in a single key event, so neither box ever sees half of it.
struct Type {
    QString text;
};
// A composition takes two of these: {"k", ""} only shows k as being composed and leaves the text
// as it was, then {"", "k"} ends the composition and puts k into the text.
struct Compose {
    QString preedit;
    QString commit;
};
// The offset counts UTF-16 units, like the caret positions in State, so it may also fall inside a
// character made of several units. The modifiers are held through each of the clicks.
struct Click {
    qsizetype offset;
    int clicks = 1;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};
using Action = std::variant<Press, Type, Compose, Click>;
using Actions = QList<Action>;

const Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
const Qt::KeyboardModifiers kShift = Qt::ShiftModifier;

// Names an action for the failure report. The last branch takes a Click without asking, so a new
// kind of action needs its own branch before it, here and in act(), or std::get throws
// std::bad_variant_access.
QString Describe(const Action& action)
{
    if (const auto* press = std::get_if<Press>(&action))
        return QKeySequence(press->key | press->modifiers).toString();
    if (const auto* type = std::get_if<Type>(&action))
        return QStringLiteral("type \"%1\"").arg(type->text);
    // Both texts go into one arg call, which fills the two places in a single pass; with chained
    // calls a "%2" inside the composed text would be taken for a place to fill.
    if (const auto* compose = std::get_if<Compose>(&action))
        return QStringLiteral("input method composes \"%1\", commits \"%2\"")
            .arg(compose->preedit, compose->commit);
    const auto& click = std::get<Click>(action);
    return QStringLiteral("%1 click at %2").arg(click.clicks).arg(click.offset);
}

// Where a box shows its caret and selection.
struct State {
    QString text;
    // The caret is the end that moves and the anchor the end that stays; the two are equal when
    // nothing is selected. As both are compared, the same characters selected in the other
    // direction count as a difference.
    qsizetype position;
    qsizetype anchor;
    bool operator==(const State&) const = default;
};

QString Describe(const State& state)
{
    return QStringLiteral("\"%1\" caret %2 anchor %3")
        .arg(state.text)
        .arg(state.position)
        .arg(state.anchor);
}

// A text and every character's place in it, for random clicks.
const QStringList kTexts = {
    QStringLiteral("ff.8"),
    QStringLiteral("abc def-ghi"),
    QStringLiteral("ab\ncd"),
    QStringLiteral("abcdef\nab\nabcdef"),
    QStringLiteral("e\u0301 A\u030AB"),
    QStringLiteral("\U0001F44D\U0001F3FD \U0001F468\u200D\U0001F469\u200D\U0001F467 x"),
    QStringLiteral("\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7"),
    QStringLiteral("\u05E9\u05DC\u05D5\u05DD 12"),
    QStringLiteral("\u0645\u0631\u062D\u0628\u0627"),
    QStringLiteral("\u4E2D\u6587 \u65E5\u672C\u8A9E"),
    QStringLiteral("\u0915\u094D\u0937 \u1100\u1161\u11A8"),
    QStringLiteral("a\tb  c,,d\n\n x.y"),
    QStringLiteral("  lead  and  trail  "),
};

// The offset after the character at offset, as the stock box steps.
qsizetype NextCharacter(const QString& text, qsizetype offset)
{
    QTextLayout layout(text);
    return layout.nextCursorPosition(static_cast<int>(offset));
}

} // namespace

// Lets the Qt Test data table hold an Actions column. The macro has to stand at global scope,
// which is why it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Actions)

class InputBoxStockTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around every data row, not once per test function, so a
    // row never inherits text, undo steps or a remembered word selection from the row before. The
    // random test is a single run: its rounds share one pair of boxes.
    void init();
    void cleanup();
    void behavesAsTheStockBox_data();
    void behavesAsTheStockBox();
    void randomKeysAndClicksAsTheStockBox();
    void accessibleTextAsTheStockBox_data();
    void accessibleTextAsTheStockBox();
    void drawsAsTheStockBox_data();
    void drawsAsTheStockBox();

private:
    void load(const QString& text, qsizetype caret);
    void act(const Action& action);
    State ours() const;
    State stock() const;
    // Runs the actions on both boxes and compares them after each; false on a difference.
    bool runBoth(const QString& text, qsizetype caret, const Actions& actions, QString* report);

    // Owns both boxes, which are its children. The two plain pointers below are valid only between
    // init() and cleanup().
    std::unique_ptr<QWidget> window_;
    InputBox* box_ = nullptr;
    QPlainTextEdit* stock_ = nullptr;
};

void InputBoxStockTest::init()
{
    window_ = std::make_unique<QWidget>();
    auto* layout = new QHBoxLayout(window_.get());
    box_ = new InputBox(window_.get());
    stock_ = new QPlainTextEdit(window_.get());
    // Everything that decides the geometry is set alike on both boxes. The fixed height fixes how
    // many lines a page key moves, and a horizontal bar that is always there keeps that height the
    // same whether or not the text is too wide.
    for (QAbstractScrollArea* area :
         {static_cast<QAbstractScrollArea*>(box_), static_cast<QAbstractScrollArea*>(stock_)}) {
        area->setFont(FormScale().Font(Face::Fixedsys, 9));
        area->setFixedSize(200, 80);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout->addWidget(area);
    }
    // These three settings bring the stock box in line, as its own defaults are to wrap at the
    // widget's width, to insert a tab character for Tab and to keep a document margin of 4.
    stock_->setLineWrapMode(QPlainTextEdit::NoWrap);
    stock_->setTabChangesFocus(true);
    stock_->document()->setDocumentMargin(2);
    window_->show();
    // The boxes can take the focus only in an active window, and act() depends on that. If this
    // check fails, Qt Test does not run the row.
    QVERIFY(corvane::test::ActivateAndWait(window_.get()));
}

void InputBoxStockTest::cleanup() { window_.reset(); }

// Gives both boxes the same start: the same text, with the caret at the given offset and nothing
// selected.
void InputBoxStockTest::load(const QString& text, qsizetype caret)
{
    box_->setPlainText(text);
    box_->setSelection(caret, caret);
    stock_->setPlainText(text);
    // textCursor() returns a copy, so moving it changes nothing on the screen until it is handed
    // back with setTextCursor().
    QTextCursor cursor = stock_->textCursor();
    cursor.setPosition(static_cast<int>(caret));
    stock_->setTextCursor(cursor);
}

State InputBoxStockTest::ours() const
{
    return {box_->toPlainText(), box_->cursorPosition(), box_->anchorPosition()};
}

State InputBoxStockTest::stock() const
{
    const QTextCursor cursor = stock_->textCursor();
    return {stock_->toPlainText(), cursor.position(), cursor.anchor()};
}

// Does one action on our box and then on the stock box. The focus goes back and forth between
// them, so each box also goes through losing and regaining it between any two actions, in the same
// way for both.
void InputBoxStockTest::act(const Action& action)
{
    // Each box gets the same event, through the focus as a user's keys would.
    const auto send = [&](QWidget* target, const std::function<void(QWidget*)>& deliver) {
        target->setFocus();
        deliver(target);
    };
    if (const auto* press = std::get_if<Press>(&action)) {
        for (QWidget* target : {static_cast<QWidget*>(box_), static_cast<QWidget*>(stock_)})
            send(target, [&](QWidget* w) { QTest::keyClick(w, press->key, press->modifiers); });
        return;
    }
    if (const auto* type = std::get_if<Type>(&action)) {
        for (QWidget* target : {static_cast<QWidget*>(box_), static_cast<QWidget*>(stock_)})
            send(target, [&](QWidget* w) {
                // Key_unknown stands for no movement, editing or shortcut key, so the boxes have
                // only the text to go by. It also lets characters through that no key code exists
                // for.
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, type->text, Qt::NoModifier);
            });
        return;
    }
    if (const auto* compose = std::get_if<Compose>(&action)) {
        for (QWidget* target : {static_cast<QWidget*>(box_), static_cast<QWidget*>(stock_)})
            send(target, [&](QWidget* w) {
                // The event has no formatting attributes. sendEvent() delivers it before
                // returning, so the states can be compared straight afterwards.
                QInputMethodEvent event(compose->preedit, {});
                event.setCommitString(compose->commit);
                QApplication::sendEvent(w, &event);
            });
        return;
    }
    // A copy, because the offset may have to be cut down: a random run picks its clicks from the
    // length of the starting text, and earlier actions may have shortened it. After Ctrl+A and
    // Delete on "ff.8", a click at 3 becomes one at 0. An offset of -1 passes unchanged. Our
    // text's length serves for both boxes, as runBoth() goes on only while their texts are equal.
    Click click = std::get<Click>(action);
    click.offset = std::min(click.offset, box_->toPlainText().size());
    // A third of the way into the character at offset from the caret's place before it,
    // as each box draws it (at the box's left edge for -1).
    const auto into = [&](QRect from, QRect to) {
        // With the caret places at x 20 and 29 the click goes to 23, nearer to the character's
        // start than to its end, so which side the caret should land on is not in doubt. In
        // right-to-left text the second place lies to the left, the difference is negative, and
        // the point still falls inside the character.
        const int y = from.center().y();
        // The character at a line's end is the line break, and the place after it is on another
        // line. A spot just right of the line's end stands in for it, one pixel along after the
        // division by three.
        if (from.top() != to.top()) to = from.translated(4, 0);
        return QPoint(from.left() + (to.left() - from.left()) / 3, y);
    };
    // These points are kept for an offset of -1: the left edge of the view, five pixels down.
    QPoint ourPoint(0, 5);
    QPoint stockPoint(0, 5);
    if (click.offset >= 0) {
        // Each box is asked for its own caret places, so the two clicks aim at the same character
        // even if the boxes draw it at different pixels.
        ourPoint =
            into(box_->caretRect(click.offset),
                 box_->caretRect(std::min(box_->toPlainText().size(),
                                          NextCharacter(box_->toPlainText(), click.offset))));
        // Both cursors are copies that are never set on the box. Its real caret and anchor must
        // stay as they are, since a Shift+click extends the selection from them.
        QTextCursor at = stock_->textCursor();
        at.setPosition(static_cast<int>(click.offset));
        QTextCursor next = at;
        next.movePosition(QTextCursor::NextCharacter);
        stockPoint = into(stock_->cursorRect(at), stock_->cursorRect(next));
    }
    const auto clickOn = [&](QWidget* view, QPoint point) {
        // The first click is an ordinary one, the second is sent as a double click and the third
        // as an ordinary one again, so three clicks give click, double click, click, all on one
        // point.
        QTest::mouseClick(view, Qt::LeftButton, click.modifiers, point);
        for (int n = 1; n < click.clicks; ++n) {
            if (n == 1)
                QTest::mouseDClick(view, Qt::LeftButton, click.modifiers, point);
            else
                QTest::mouseClick(view, Qt::LeftButton, click.modifiers, point);
        }
    };
    // The clicks go to the viewport, the child widget that receives the mouse in a scroll area,
    // and the points are in its coordinates. Such events do not pass through the window system, so
    // the focus is set by hand first.
    box_->setFocus();
    clickOn(box_->viewport(), ourPoint);
    stock_->setFocus();
    clickOn(stock_->viewport(), stockPoint);
    // A triple click is followed by a pause, so that the next click starts afresh.
    if (click.clicks > 1) QTest::qWait(QApplication::doubleClickInterval() + 20);
}

bool InputBoxStockTest::runBoth(const QString& text, qsizetype caret, const Actions& actions,
                                QString* report)
{
    // The loop stops at the first difference. From there on the boxes would be acting on different
    // states, and each later mismatch would only repeat the first one.
    load(text, caret);
    QStringList done;
    for (const Action& action : actions) {
        act(action);
        // Noted before the comparison, so that the last action named in the report is the one that
        // made the boxes differ.
        done << Describe(action);
        if (ours() != stock()) {
            *report =
                QStringLiteral("on \"%1\" from %2 after %3: ours %4, stock %5")
                    .arg(text)
                    .arg(caret)
                    .arg(done.join(QStringLiteral(", ")), Describe(ours()), Describe(stock()));
            return false;
        }
    }
    return true;
}

// Each row is a starting text, a caret offset in UTF-16 units and the actions. The row names say
// what a user should see, but no expected result is stored: the row passes when both boxes agree
// after every action.
void InputBoxStockTest::behavesAsTheStockBox_data()
{
    QTest::addColumn<QString>("text");
    // A value streamed into a row must have exactly its column's type, so the offsets are written
    // as qsizetype{3}; a bare 3 would be an int and be rejected when the test runs.
    QTest::addColumn<qsizetype>("caret");
    QTest::addColumn<Actions>("actions");

    const Press right{Qt::Key_Right};
    const Press left{Qt::Key_Left};
    const Press home{Qt::Key_Home};
    const Press end{Qt::Key_End};
    const Press del{Qt::Key_Delete};
    const Press backspace{Qt::Key_Backspace};
    const Press up{Qt::Key_Up};
    const Press down{Qt::Key_Down};
    const Press wordLeft{Qt::Key_Left, kCtrl};
    const Press wordRight{Qt::Key_Right, kCtrl};
    const Press undo{Qt::Key_Z, kCtrl};

    // Whole characters.
    QTest::newRow("combining accent is deleted with its letter")
        << QStringLiteral("e\u0301x") << qsizetype{3} << Actions{home, del};
    QTest::newRow("backspace takes the accent alone")
        << QStringLiteral("e\u0301x") << qsizetype{2} << Actions{backspace};
    // The caret goes from 0 to 2, to 3 and back to 2; offset 1, between the letter and its accent,
    // is never a stop.
    QTest::newRow("right steps over a whole accented letter")
        << QStringLiteral("e\u0301x") << qsizetype{0} << Actions{right, right, left};
    // The thumb with its skin tone takes 4 units and the family, with its joiners, 8. Stepping by
    // whole characters gives 4, 5, 13 and 14, then back to 13, where Delete takes the blank after
    // the family.
    QTest::newRow("right steps over emoji with skin tone and family")
        << kTexts[5] << qsizetype{0} << Actions{right, right, right, right, left, del};
    // A flag is two regional indicators, 4 units in all. Right goes to 4, Delete takes the second
    // flag whole, Left returns to 0, and Backspace there has nothing to remove.
    QTest::newRow("flags are one character each")
        << kTexts[6] << qsizetype{0} << Actions{right, del, left, backspace};
    QTest::newRow("conjunct and Hangul jamo are one character each")
        << kTexts[10] << qsizetype{0} << Actions{right, right, right, left, del};
    QTest::newRow("a digit is typed after a whole flag")
        << kTexts[6] << qsizetype{0} << Actions{right, Type{QStringLiteral("7")}};
    // The word keys.
    QTest::newRow("ctrl delete at the start of a number")
        << QStringLiteral("ff.8") << qsizetype{0} << Actions{Press{Qt::Key_Delete, kCtrl}};
    QTest::newRow("ctrl left twice from the end of a number")
        << QStringLiteral("ff.8") << qsizetype{4} << Actions{wordLeft, wordLeft};
    QTest::newRow("ctrl left over a hyphen")
        << QStringLiteral("abc def-ghi") << qsizetype{11} << Actions{wordLeft, wordLeft, wordLeft};
    QTest::newRow("ctrl right over blanks and separators")
        << kTexts[11] << qsizetype{0}
        << Actions{wordRight, wordRight, wordRight, wordRight, wordRight, wordRight, wordRight};
    QTest::newRow("ctrl backspace at a line's start joins the lines")
        << QStringLiteral("ab\ncd") << qsizetype{3} << Actions{Press{Qt::Key_Backspace, kCtrl}};
    // Offset 20 is the end of the text, after two trailing blanks, so the first step has to deal
    // with blanks as well as a word.
    QTest::newRow("ctrl shift left selects words back")
        << kTexts[12] << qsizetype{20}
        << Actions{Press{Qt::Key_Left, kCtrl | kShift}, Press{Qt::Key_Left, kCtrl | kShift}};
    // Lines.
    QTest::newRow("down keeps the column over a short line")
        << kTexts[3] << qsizetype{5} << Actions{down, down, up};
    // The lines of this text start at 0, 7 and 10, so offset 3 is on the first line and 13, in the
    // next row, on the last.
    QTest::newRow("up on the first line stays") << kTexts[3] << qsizetype{3} << Actions{up};
    QTest::newRow("down on the last line stays") << kTexts[3] << qsizetype{13} << Actions{down};
    QTest::newRow("shift down selects to the next line")
        << kTexts[3] << qsizetype{2} << Actions{Press{Qt::Key_Down, kShift}};
    // Thirteen lines are more than the 80 pixels of the box can show, so the page keys have to
    // scroll as well as move the caret, and the later ones run into the ends of the text.
    QTest::newRow("page down goes a page of lines")
        << QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13") << qsizetype{0}
        << Actions{Press{Qt::Key_PageDown}, Press{Qt::Key_PageDown},
                   Press{Qt::Key_PageUp},   Press{Qt::Key_Down},
                   Press{Qt::Key_PageUp},   Press{Qt::Key_PageDown, kShift}};
    // Digits have no strong direction, so the Hebrew after them makes the whole line
    // right-to-left. Left then goes forward through the text: from 0 to 1 and 2, and Right goes
    // back to 1. The 5003 characters put that to the test on a long line.
    QTest::newRow("a long line takes its direction from its first strong character")
        << QStringLiteral("12 ") + QStringLiteral("\u05E9\u05DC\u05D5\u05DD ").repeated(1000)
        << qsizetype{0} << Actions{left, left, right, wordLeft};
    QTest::newRow("home and end on a line")
        << kTexts[3] << qsizetype{9} << Actions{home, Press{Qt::Key_End, kShift}, end};
    // Selections and edits.
    QTest::newRow("arrow without shift closes the selection")
        << QStringLiteral("abcdef") << qsizetype{1}
        << Actions{Press{Qt::Key_Right, kShift}, Press{Qt::Key_Right, kShift}, left};
    QTest::newRow("typing replaces the selection")
        << QStringLiteral("abcdef") << qsizetype{1}
        << Actions{Press{Qt::Key_Right, kShift}, Type{QStringLiteral("x")}};
    // Two letters typed one after the other form one undo step, so a single Ctrl+Z goes from
    // "abcd" back to "ab".
    QTest::newRow("typing is undone at once")
        << QStringLiteral("ab") << qsizetype{2}
        << Actions{Type{QStringLiteral("c")}, Type{QStringLiteral("d")}, undo};
    QTest::newRow("backspaces are undone at once")
        << QStringLiteral("abcd") << qsizetype{4} << Actions{backspace, backspace, undo};
    // An input method commits what it composes when a key it does not take comes (Ctrl+Z
    // among them), before the box gets the key: that commit is undone alone, and typing
    // after a commit is a step of its own.
    QTest::newRow("an input method's commit is undone alone")
        << QString() << qsizetype{0}
        << Actions{Type{QStringLiteral("x")},
                   Type{QStringLiteral("y")},
                   Type{QStringLiteral(" ")},
                   Compose{QStringLiteral("k"), QString()},
                   Compose{QString(), QStringLiteral("k")},
                   undo};
    // The first undo takes away x and y together and leaves the committed character; the second
    // takes that as well.
    QTest::newRow("typing after an input method's commit is undone alone")
        << QString() << qsizetype{0}
        << Actions{Compose{QString(), QStringLiteral("\u304b")}, Type{QStringLiteral("x")},
                   Type{QStringLiteral("y")}, undo, undo};
    // The mouse.
    QTest::newRow("click between characters")
        << QStringLiteral("abc def") << qsizetype{0} << Actions{Click{2}, Click{5, 1, kShift}};
    // Offset 5 is inside MCMXCIX, which runs from 3 to 10; the comma right after it must not be
    // taken along.
    QTest::newRow("double click selects a word")
        << QStringLiteral("12 MCMXCIX, 4") << qsizetype{0} << Actions{Click{5, 2}};
    QTest::newRow("double click on punctuation")
        << QStringLiteral("ff.8 x") << qsizetype{0} << Actions{Click{2, 2}};
    QTest::newRow("triple click selects the line")
        << kTexts[3] << qsizetype{0} << Actions{Click{8, 3}};
    // Offset 3 is before the A and offset 4 lies between the A and its ring, a place inside one
    // visible letter where a caret would not normally stop.
    QTest::newRow("click on a combining letter")
        << kTexts[4] << qsizetype{0} << Actions{Click{3}, Click{4}};
    // Shift+click after a double or triple click extends by the unit it chose, until a
    // plain click; a word joins only when the pointer is over it.
    const QString words = QStringLiteral("one two three four");
    // The words start at 0, 4, 8 and 14. The double click chooses "two"; the Shift+clicks then
    // land on "four", on "two" again and on "one", so the selection grows to the right, shrinks
    // back and turns round to the left.
    QTest::newRow("shift click after a double click extends by words")
        << words << qsizetype{0}
        << Actions{Click{4, 2}, Click{15, 1, kShift}, Click{5, 1, kShift}, Click{1, 1, kShift}};
    // Offset 7 is the blank just before the chosen word "three", 0 is the start of "one", and -1
    // is the left edge of the box.
    QTest::newRow("shift click beside a word after a double click keeps the selection")
        << words << qsizetype{0}
        << Actions{Click{8, 2}, Click{7, 1, kShift}, Click{0, 1, kShift}, Click{-1, 1, kShift}};
    QTest::newRow("shift click after a double click and a key still goes by words")
        << words << qsizetype{0} << Actions{Click{4, 2}, right, Click{16, 1, kShift}};
    // The typed x moves every word one place to the right, so "three" now starts at 9. The
    // remembered word has to move with the text for the Shift+click to extend from the right
    // place.
    QTest::newRow("shift click after typing before a double-clicked word")
        << words << qsizetype{0}
        << Actions{Click{8, 2}, home, Type{QStringLiteral("x")}, Click{2, 1, kShift}};
    QTest::newRow("shift click after typing over a double-clicked word")
        << words << qsizetype{0}
        << Actions{Click{4, 2}, Type{QStringLiteral("x")}, Click{15, 1, kShift}};
    // The click at 9 makes the box forget the chosen word, so the last Shift+click selects by
    // characters, from 9 to 15, and not by whole words.
    QTest::newRow("a plain click ends the word selection")
        << words << qsizetype{0} << Actions{Click{4, 2}, Click{9}, Click{15, 1, kShift}};
    QTest::newRow("shift click after a triple click extends by lines")
        << kTexts[3] << qsizetype{0}
        << Actions{Click{8, 3}, Click{12, 1, kShift}, Click{10, 1, kShift}, Click{1, 1, kShift}};
}

void InputBoxStockTest::behavesAsTheStockBox()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, caret);
    QFETCH(Actions, actions);
    QString report;
    QVERIFY2(runBoth(text, caret, actions, &report), qPrintable(report));
}

void InputBoxStockTest::randomKeysAndClicksAsTheStockBox()
{
    // Keys of every kind that both boxes handle alike; the windows' own keys (Tab, Enter)
    // are left out, as are undo and redo, whose steps differ in how the stock box merges
    // typing.
    const QList<Press> keys = {
        {Qt::Key_Left},
        {Qt::Key_Right},
        {Qt::Key_Left, kShift},
        {Qt::Key_Right, kShift},
        {Qt::Key_Left, kCtrl},
        {Qt::Key_Right, kCtrl},
        {Qt::Key_Left, kCtrl | kShift},
        {Qt::Key_Right, kCtrl | kShift},
        {Qt::Key_Home},
        {Qt::Key_End},
        {Qt::Key_Home, kShift},
        {Qt::Key_End, kShift},
        {Qt::Key_Home, kCtrl},
        {Qt::Key_End, kCtrl},
        {Qt::Key_Up},
        {Qt::Key_Down},
        {Qt::Key_Up, kShift},
        {Qt::Key_Down, kShift},
        {Qt::Key_Backspace},
        {Qt::Key_Delete},
        {Qt::Key_Backspace, kCtrl},
        {Qt::Key_Delete, kCtrl},
        {Qt::Key_A, kCtrl},
        {Qt::Key_PageUp},
        {Qt::Key_PageDown},
        {Qt::Key_PageDown, kShift},
    };
    // The lone accent and the single regional indicator join with whatever stands before the
    // caret, so that characters merge and split as the run goes on. The Hebrew letter does the
    // same for the direction of the text.
    const QStringList typed = {
        QStringLiteral("7"),      QStringLiteral("x"),      QStringLiteral(" "),
        QStringLiteral("."),      QStringLiteral("\u0301"), QStringLiteral("\U0001F44D"),
        QStringLiteral("\u05D0"), QStringLiteral("\u4E2D"), QStringLiteral("\U0001F1E9"),
    };
    // The fixed seed gives the same run every time, so a failure can be repeated. All the choices
    // come from this one generator in turn: a change to the lists, their order or the number of
    // draws changes everything that follows.
    QRandomGenerator random(20261225);
    int steps = 0;
    for (int round = 0; round < 120; ++round) {
        const QString text = kTexts[random.bounded(kTexts.size())];
        Actions actions;
        for (int i = 0; i < 25; ++i) {
            // Of ten draws, on average seven give a key, two give typed text and one gives a
            // click. The upper bound is exclusive, hence the + 1 for clicks, which lets them fall
            // at the end of the text too.
            const int pick = random.bounded(10);
            if (pick < 7)
                actions << keys[random.bounded(keys.size())];
            else if (pick < 9)
                actions << Type{typed[random.bounded(typed.size())]};
            else
                actions << Click{random.bounded(static_cast<int>(text.size()) + 1)};
        }
        steps += static_cast<int>(actions.size());
        QString report;
        QVERIFY2(runBoth(text, random.bounded(static_cast<int>(text.size()) + 1), actions, &report),
                 qPrintable(report));
    }
    // 120 rounds of 25 actions make exactly 3000, so lowering either number fails here and cannot
    // quietly thin out the test.
    QVERIFY(steps >= 3000);
}

void InputBoxStockTest::accessibleTextAsTheStockBox_data()
{
    QTest::addColumn<QString>("text");
    for (const QString& text : kTexts) QTest::newRow(qPrintable(text.left(12))) << text;
}

void InputBoxStockTest::accessibleTextAsTheStockBox()
{
    QFETCH(QString, text);
    load(text, 0);
    QAccessibleTextInterface* ours = QAccessible::queryAccessibleInterface(box_)->textInterface();
    QAccessibleTextInterface* stock =
        QAccessible::queryAccessibleInterface(stock_)->textInterface();
    QVERIFY(ours != nullptr && stock != nullptr);
    // Compared first, because the loop below takes its last offset from the stock box and uses it
    // on both.
    QCOMPARE(ours->characterCount(), stock->characterCount());
    // The count itself is included: the place after the last character is a valid caret position,
    // and a screen reader may ask about it.
    for (int offset = 0; offset <= stock->characterCount(); ++offset) {
        for (QAccessible::TextBoundaryType boundary :
             {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::LineBoundary}) {
            using Query = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType,
                                                                int*, int*) const;
            // The three queries have the same signature, so pointers to them let one check serve
            // all. "at" comes first: its answer is compared with the stock box before the other
            // two use it to find the ends of the text.
            const std::pair<const char*, Query> queries[] = {
                {"at", &QAccessibleTextInterface::textAtOffset},
                {"before", &QAccessibleTextInterface::textBeforeOffset},
                {"after", &QAccessibleTextInterface::textAfterOffset},
            };
            for (const auto& [name, query] : queries) {
                int ourStart = -1, ourEnd = -1, stockStart = -1, stockEnd = -1;
                const QString ourText = (ours->*query)(offset, boundary, &ourStart, &ourEnd);
                // Before the first unit and after the last there is nothing; the stock box
                // answers with that unit itself.
                int unitStart = -1, unitEnd = -1;
                // The bounds of the unit at the offset show whether it has a neighbour. In "ff.8",
                // by characters, offset 0 has the unit 0-1, so "before" must be empty at 0-0;
                // offset 3 has the unit 3-4, so "after" must be empty at 4-4. The stock box is not
                // asked in those cases.
                ours->textAtOffset(offset, boundary, &unitStart, &unitEnd);
                const int count = ours->characterCount();
                if (query == &QAccessibleTextInterface::textBeforeOffset && unitStart == 0) {
                    QVERIFY(ourText.isEmpty() && ourStart == 0 && ourEnd == 0);
                    continue;
                }
                if (query == &QAccessibleTextInterface::textAfterOffset && unitEnd == count) {
                    QVERIFY(ourText.isEmpty() && ourStart == count && ourEnd == count);
                    continue;
                }
                const QString stockText = (stock->*query)(offset, boundary, &stockStart, &stockEnd);
                QVERIFY2(ourText == stockText && ourStart == stockStart && ourEnd == stockEnd,
                         qPrintable(QStringLiteral("%1 %2, boundary %3: ours \"%4\" %5-%6, "
                                                   "stock \"%7\" %8-%9")
                                        .arg(QLatin1String(name))
                                        .arg(offset)
                                        .arg(boundary)
                                        .arg(ourText)
                                        .arg(ourStart)
                                        .arg(ourEnd)
                                        .arg(stockText)
                                        .arg(stockStart)
                                        .arg(stockEnd)));
            }
        }
        int ourStart = -1, ourEnd = -1, stockStart = -1, stockEnd = -1;
        // These calls also fill in where the run of equal attributes starts and ends, so the
        // bounds can be compared only afterwards.
        QCOMPARE(ours->attributes(offset, &ourStart, &ourEnd),
                 stock->attributes(offset, &stockStart, &stockEnd));
        QCOMPARE(ourStart, stockStart);
        QCOMPARE(ourEnd, stockEnd);
    }
}

void InputBoxStockTest::drawsAsTheStockBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ascii") << QStringLiteral("MCMXCIX ff.8");
    QTest::newRow("combining ring") << QStringLiteral("A\u030AB e\u0301");
    QTest::newRow("hebrew") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD");
    QTest::newRow("arabic") << QStringLiteral("\u0645\u0631\u062D\u0628\u0627");
    QTest::newRow("mixed directions") << QStringLiteral("ab \u05E9\u05DC\u05D5\u05DD 12");
}

void InputBoxStockTest::drawsAsTheStockBox()
{
    QFETCH(QString, text);
    load(text, 0);
    // Neither box shows its caret, the frame or the scroll bar: the text alone, cut to
    // the pixels that are not background.
    window_->setFocus();
    // Grabbing the viewport leaves out the frame and the scroll bars. The top right pixel is taken
    // as the background, so a test text must be short enough not to reach that corner.
    const auto ink = [](QWidget* view) {
        QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb background = image.pixel(image.width() - 1, 0);
        // Starts as a null rectangle and grows by each inked pixel. Cutting to it makes the
        // comparison one of shapes, not of where the text sits in the box. If nothing was drawn it
        // stays null, and copy() then returns the whole image.
        QRect bounds;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != background) bounds |= QRect(x, y, 1, 1);
            }
        }
        return image.copy(bounds);
    };
    // Has to come before the pictures are taken, as a box that still has the focus could draw its
    // caret and add it to the ink.
    QTRY_VERIFY(!box_->hasFocus() && !stock_->hasFocus());
    const QImage ours = ink(box_->viewport());
    const QImage stock = ink(stock_->viewport());
    // Saved before the checks, since a failing check leaves the function at once. The pictures go
    // to the working directory of the test.
    if (ours != stock) {
        ours.save(QStringLiteral("drawn-ours.png"));
        stock.save(QStringLiteral("drawn-stock.png"));
    }
    // Checked ahead of the pixels because a failure here prints both sizes, which says more than
    // that the images differ.
    QCOMPARE(ours.size(), stock.size());
    QVERIFY(ours == stock);
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and must be complete by then.
QTEST_MAIN(InputBoxStockTest)
#include "inputbox_stock_test.moc"
