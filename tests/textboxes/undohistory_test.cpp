// The undo history on its own: which edits join one step, what undo and redo hand back,
// and the limit on what it holds.
#include "undohistory.h"

#include <QTest>

namespace {

using Kind = UndoHistory::Kind;

// An edit as a table row gives it: at position, removed gave way to inserted, of a kind.
struct Recorded {
    qsizetype position;
    QString removed;
    QString inserted;
    Kind kind;
};
using Records = QList<Recorded>;

// Wraps one edit into a step of its own. The two places before it are the edit's position, and the
// two after it lie behind the inserted text: "a" typed at 0 gives 0, 0, 1, 1. Removed text does
// not count, so a backspace that takes "c" at 3 gives 3 four times.
UndoHistory::Step StepOf(const Recorded& r)
{
    const qsizetype after = r.position + r.inserted.size();
    return {{{r.position, r.removed, r.inserted}}, r.position, r.position, after, after};
}

} // namespace

// Lets a table column hold the list of records, as Qt derives the list's meta type from that of
// its element.
Q_DECLARE_METATYPE(Recorded)

class UndoHistoryTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs joinsRuns() once for each row of the function with the same name and "_data" at
    // its end, so the two must be renamed together.
    void joinsRuns_data();
    void joinsRuns();
    void undoAndRedoHandBackTheSteps();
    void aNewStepDropsWhatWasUndone();
    void letsGoOfTheOldestBeyondTheLimit();
};

void UndoHistoryTest::joinsRuns_data()
{
    QTest::addColumn<Records>("records");
    QTest::addColumn<bool>("runEnds"); // endRun() between the last two
    // The first step's edit after everything, or a count of steps for "steps".
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("firstRemoved");
    QTest::addColumn<QString>("firstInserted");
    QTest::addColumn<qsizetype>("firstPosition");

    const QString none;
    // "b" goes in at 1, just where "a" from 0 ended, so the two make one edit, "ab" at 0.
    QTest::newRow("typing on joins")
        << Records{{0, none, "a", Kind::Typing}, {1, none, "b", Kind::Typing}} << false << 1 << none
        << QStringLiteral("ab") << qsizetype{0};
    // The first edit ended at 1 and the second begins at 5, so the gap alone keeps them apart.
    QTest::newRow("typing elsewhere does not join")
        << Records{{0, none, "a", Kind::Typing}, {5, none, "b", Kind::Typing}} << false << 2 << none
        << QStringLiteral("a") << qsizetype{0};
    // The second edit ends where the first began (2 + 1 = 3). Its text therefore goes in front,
    // "b" before "c", and the joined edit moves to 2.
    QTest::newRow("backspaces join backwards")
        << Records{{3, "c", none, Kind::Backspace}, {2, "b", none, Kind::Backspace}} << false << 1
        << QStringLiteral("bc") << none << qsizetype{2};
    // The position stays at 1, as the rest of the text moves up after each delete, so the later
    // text goes behind the earlier.
    QTest::newRow("deletes join forwards")
        << Records{{1, "b", none, Kind::Delete}, {1, "c", none, Kind::Delete}} << false << 1
        << QStringLiteral("bc") << none << qsizetype{1};
    QTest::newRow("typing then backspace are two steps")
        << Records{{0, none, "a", Kind::Typing}, {0, "a", none, Kind::Backspace}} << false << 2
        << none << QStringLiteral("a") << qsizetype{0};
    // The same places and texts as in the first row: the kind alone keeps them apart.
    QTest::newRow("other edits never join")
        << Records{{0, none, "a", Kind::Other}, {1, none, "b", Kind::Other}} << false << 2 << none
        << QStringLiteral("a") << qsizetype{0};
    // Again the edits of the first row, told apart only by the endRun() between them.
    QTest::newRow("an ended run does not join")
        << Records{{0, none, "a", Kind::Typing}, {1, none, "b", Kind::Typing}} << true << 2 << none
        << QStringLiteral("a") << qsizetype{0};
    // "b" follows on directly at 1, but the edit also removes "x", and that is enough to begin a
    // step.
    QTest::newRow("typing over a selection starts a step")
        << Records{{0, none, "a", Kind::Typing}, {1, "x", "b", Kind::Typing}} << false << 2 << none
        << QStringLiteral("a") << qsizetype{0};
}

void UndoHistoryTest::joinsRuns()
{
    QFETCH(Records, records);
    QFETCH(bool, runEnds);
    QFETCH(int, steps);
    QFETCH(QString, firstRemoved);
    QFETCH(QString, firstInserted);
    QFETCH(qsizetype, firstPosition);

    UndoHistory history;
    for (qsizetype i = 0; i < records.size(); ++i) {
        // Called before the last record only, so with two records it falls between them.
        if (runEnds && i == records.size() - 1) history.endRun();
        history.record(StepOf(records[i]), records[i].kind);
    }
    const UndoHistory::Step* first = nullptr;
    int count = 0;
    // undo() goes from the newest step to the oldest and then gives null, so the last step seen is
    // the first one recorded. That step is read after the loop, so later undo() calls have to
    // leave it in place.
    while (const UndoHistory::Step* step = history.undo()) {
        first = step;
        ++count;
    }
    QCOMPARE(count, steps);
    QVERIFY(first != nullptr);
    // A joined run is one longer edit, not a step holding several.
    QCOMPARE(first->edits.size(), std::size_t{1});
    QCOMPARE(first->edits.front().removed, firstRemoved);
    QCOMPARE(first->edits.front().inserted, firstInserted);
    QCOMPARE(first->edits.front().position, firstPosition);
}

void UndoHistoryTest::undoAndRedoHandBackTheSteps()
{
    UndoHistory history;
    QVERIFY(!history.canUndo() && !history.canRedo());
    QVERIFY(history.undo() == nullptr);
    // The kind is Other because "c" at 2 follows directly on "ab", and as typing the two could
    // join.
    history.record({{{0, {}, QStringLiteral("ab")}}, 0, 0, 2, 2}, Kind::Other);
    history.record({{{2, {}, QStringLiteral("c")}}, 2, 2, 3, 3}, Kind::Other);
    const UndoHistory::Step* undone = history.undo();
    QVERIFY(undone != nullptr);
    QCOMPARE(undone->edits.front().inserted, QStringLiteral("c"));
    QCOMPARE(undone->positionBefore, qsizetype{2});
    // One of the two steps is undone, so there is a step to go to in either direction.
    QVERIFY(history.canUndo() && history.canRedo());
    const UndoHistory::Step* redone = history.redo();
    QVERIFY(redone != nullptr);
    QCOMPARE(redone->edits.front().inserted, QStringLiteral("c"));
    QCOMPARE(redone->positionAfter, qsizetype{3});
    QVERIFY(!history.canRedo());
    // Typing after an undo starts its own step.
    history.undo();
    // "d" takes the place of the undone "c", and "e" at 3 follows on from it, so two steps are
    // left: "ab" and "de".
    history.record({{{2, {}, QStringLiteral("d")}}, 2, 2, 3, 3}, Kind::Typing);
    history.record({{{3, {}, QStringLiteral("e")}}, 3, 3, 4, 4}, Kind::Typing);
    QCOMPARE(history.undo()->edits.front().inserted, QStringLiteral("de"));
    QCOMPARE(history.undo()->edits.front().inserted, QStringLiteral("ab"));
}

void UndoHistoryTest::aNewStepDropsWhatWasUndone()
{
    UndoHistory history;
    history.record({{{0, {}, QStringLiteral("a")}}, 0, 0, 1, 1}, Kind::Other);
    history.undo();
    QVERIFY(history.canRedo());
    history.record({{{0, {}, QStringLiteral("b")}}, 0, 0, 1, 1}, Kind::Other);
    QVERIFY(!history.canRedo());
    // Only "b" is counted. Had the undone "a" been kept, this would be 2.
    QCOMPARE(history.heldCharacters(), qsizetype{1});
}

void UndoHistoryTest::letsGoOfTheOldestBeyondTheLimit()
{
    UndoHistory history(10);
    history.record({{{0, {}, QString(6, u'a')}}, 0, 0, 6, 6}, Kind::Other);
    // 6 and 6 make 12, more than the limit of 10, so the "a" step goes and 6 characters stay.
    history.record({{{6, {}, QString(6, u'b')}}, 6, 6, 12, 12}, Kind::Other);
    QCOMPARE(history.heldCharacters(), qsizetype{6});
    QVERIFY(history.undo() != nullptr);
    QVERIFY(!history.canUndo());
    // One step always stays, however large.
    history.clear();
    // 50 characters against a limit of 10: holding strictly to the limit would leave nothing to
    // undo.
    history.record({{{0, {}, QString(50, u'c')}}, 0, 0, 50, 50}, Kind::Other);
    QVERIFY(history.canUndo());
}

// The test class is declared in this source file, so the moc output has to be included after it;
// Qt Test finds the private slots through it.
QTEST_MAIN(UndoHistoryTest)
#include "undohistory_test.moc"
