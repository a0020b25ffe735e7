/*
 * Keeps done and undone steps on two stacks, the latest on top, and moves a step whole from one to
 * the other. held_ counts the characters of both stacks, so undo and redo leave it alone. The
 * caller changes its text first and then records the step; a pointer from undo or redo holds only
 * until the history next changes.
 */
#include "undohistory.h"

UndoHistory::UndoHistory(qsizetype characterLimit) : limit_(characterLimit) {}

qsizetype UndoHistory::Held(const Step& step)
{
    qsizetype characters = 0;
    for (const Edit& e : step.edits) characters += e.removed.size() + e.inserted.size();
    return characters;
}

bool UndoHistory::join(const Step& step, Kind kind)
{
    if (!joinable_ || kind == Kind::Other || kind != lastKind_ || undo_.empty()
        || step.edits.size() != 1 || undo_.back().edits.size() != 1)
        return false;
    Step& last = undo_.back();
    Edit& previous = last.edits.front();
    const Edit& change = step.edits.front();
    const qsizetype end = change.position + change.removed.size();
    const bool erases = change.inserted.isEmpty() && previous.inserted.isEmpty();
    if (kind == Kind::Typing && change.removed.isEmpty()
        && change.position == previous.position + previous.inserted.size()) {
        previous.inserted += change.inserted;
    } else if (kind == Kind::Backspace && erases && end == previous.position) {
        // Erasing c at 2 and then b at 1 from "abc" meets here, since 1 + 1 = 2: the step becomes
        // "bc" removed at 1.
        previous.position = change.position;
        previous.removed.prepend(change.removed);
    } else if (kind == Kind::Delete && erases && change.position == previous.position) {
        previous.removed += change.removed;
    } else {
        return false;
    }
    // The before values stay, so undo puts the caret back where the run began.
    last.anchorAfter = step.anchorAfter;
    last.positionAfter = step.positionAfter;
    held_ += Held(step);
    return true;
}

void UndoHistory::record(Step step, Kind kind)
{
    for (const Step& undone : redo_) held_ -= Held(undone);
    redo_.clear();
    if (!join(step, kind)) {
        held_ += Held(step);
        undo_.push_back(std::move(step));
    }
    lastKind_ = kind;
    joinable_ = kind != Kind::Other;
    // A step larger than the limit stays while it is alone.
    while (held_ > limit_ && undo_.size() > 1) {
        held_ -= Held(undo_.front());
        undo_.erase(undo_.begin());
    }
}

const UndoHistory::Step* UndoHistory::undo()
{
    // Typing after an undo must not grow an older step.
    joinable_ = false;
    if (undo_.empty()) return nullptr;
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    return &redo_.back();
}

const UndoHistory::Step* UndoHistory::redo()
{
    joinable_ = false;
    if (redo_.empty()) return nullptr;
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    return &undo_.back();
}

void UndoHistory::clear()
{
    undo_.clear();
    redo_.clear();
    held_ = 0;
    joinable_ = false;
}
