#pragma once
// The undo and redo history of a text: each step is the replacements one edit made and
// the caret and selection before and after it. Typing in a row, like Backspace or Delete
// in a row, joins one step until something else happens. Pure Qt Core.
//   UndoHistory history;  history.record({{{0, {}, "a"}}, 0, 0, 1, 1}, Kind::Typing);
//   history.record({{{1, {}, "b"}}, 1, 1, 2, 2}, Kind::Typing);  history.undo() -> "ab" step
#include <QString>

#include <vector>

class UndoHistory {
public:
    // At position, removed gave way to inserted.
    struct Edit {
        qsizetype position;
        QString removed;
        QString inserted;
    };
    struct Step {
        std::vector<Edit> edits; // in the order applied, each on the text the one before left
        qsizetype anchorBefore = 0;
        qsizetype positionBefore = 0;
        qsizetype anchorAfter = 0;
        qsizetype positionAfter = 0;
    };
    // What a step was, for joining: typing, erasing backwards, erasing forwards, other.
    enum class Kind { Other, Typing, Backspace, Delete };

    // The oldest steps go beyond this many characters held (one step always stays).
    explicit UndoHistory(qsizetype characterLimit = 16 * 1024 * 1024);

    // Records a step that was just applied; drops what was undone. A single edit of a
    // joining kind continues the last step of the same kind when it follows on from it.
    void record(Step step, Kind kind);
    // The next record starts a new step.
    void endRun() { joinable_ = false; }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    // Moves the latest step over to the other list and returns it, for the caller to
    // apply backwards (undo) or forwards (redo); null when there is none.
    const Step* undo();
    const Step* redo();
    void clear();

    qsizetype heldCharacters() const { return held_; }

private:
    static qsizetype Held(const Step& step);
    bool join(const Step& step, Kind kind);

    qsizetype limit_;
    std::vector<Step> undo_; // done, the latest last
    std::vector<Step> redo_; // undone, the latest undone last
    Kind lastKind_ = Kind::Other;
    bool joinable_ = false;
    qsizetype held_ = 0;
};
