/*
 * Adds editing to TextBox: typing, deletion, the clipboard, drops and input methods, with undo and
 * redo. User edits come down to a range and its new text in edit(), which changes the text through
 * apply() and then either joins the undo step before or hands a new one to record(). replace()
 * builds a step of several edits itself, undo() and redo() run stored steps through apply() again,
 * and setPlainText() goes around all this and drops the history. heldCharacters_ counts the text
 * of undo_ and redo_ together, and typingRun_ tells edit() whether the last step may still grow.
 */
#include "inputbox.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>
#include <climits>

namespace {

// The undo history lets go of its oldest steps beyond this many characters held.
constexpr qsizetype kUndoCharacterLimit = 16 * 1024 * 1024;
// Input methods see this much of the caret's line on either side of it, not the
// two million characters that the line can hold.
constexpr qsizetype kSurroundingText = 1024;

// Accessibility events take positions as int while the text counts in qsizetype: an offset past
// INT_MAX is reported as INT_MAX instead of wrapping to a negative number.
int AccessibleOffset(qsizetype offset)
{
    return static_cast<int>(std::min<qsizetype>(offset, INT_MAX));
}

// Every kind of line break as the line feed that the box and the engine know.
QString WithLineFeeds(const QString& text)
{
    // Text with no such break is returned as the same shared string; only the rest is rewritten.
    if (text.indexOf(u'\r') < 0 && text.indexOf(QChar::LineSeparator) < 0
        && text.indexOf(QChar::ParagraphSeparator) < 0)
        return text;
    QString fed = text;
    // The pairs go first: left to the loop, "a\r\nb" would become "a\n\nb", with an empty line too
    // many. The result can be shorter than the text given, so offsets after an insertion must be
    // counted from the result.
    fed.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (QChar& c : fed) {
        if (c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = u'\n';
    }
    return fed;
}

// Text that a key press types, as the stock text boxes take it: printable characters
// without Ctrl. Tab never arrives here, it moves the focus.
bool IsTypedText(const QKeyEvent* event)
{
    const QString text = event->text();
    if (text.isEmpty()) return false;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Only Ctrl and Ctrl+Shift bar typing. Ctrl with Alt passes, because AltGr can arrive that way
    // on Windows.
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    // The first character decides for the whole text. Half of a surrogate pair is not printable on
    // its own, so a character beyond U+FFFF, such as an emoji, is let in by its pair.
    const QChar c = text.front();
    return c.isPrint() || c.category() == QChar::Other_Format
           || c.category() == QChar::Other_PrivateUse
           || (c.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
}

// Shift+Backspace counts as Backspace too. Ctrl fails the second test, which leaves Ctrl+Backspace
// to the later test for DeleteStartOfWord in keyPressEvent().
bool IsBackspace(const QKeyEvent* event)
{
    return event->matches(QKeySequence::Backspace)
           || (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier));
}

// The keys that edit, in the order they are tried.
constexpr QKeySequence::StandardKey kEditKeys[] = {
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::Cut,
    QKeySequence::Paste,
    QKeySequence::Delete,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteEndOfLine,
};

} // namespace

InputBox::InputBox(QWidget* parent) : TextBox(QPalette::Text, parent)
{
    viewport()->setBackgroundRole(QPalette::Base);
    // Without this attribute Qt sends the widget no input method events.
    setAttribute(Qt::WA_InputMethodEnabled);
    setInputMethodHints(Qt::ImhMultiLine);
    setAcceptDrops(true);
    // Drags over a scroll area reach its viewport first, so the viewport needs the flag as well as
    // the box.
    viewport()->setAcceptDrops(true);
}

InputBox::~InputBox() = default;

void InputBox::setPlainText(const QString& text)
{
    // Read before the stacks are cleared, so that the availability signals below go out only where
    // a state really changes.
    const bool couldUndo = isUndoAvailable();
    const bool couldRedo = isRedoAvailable();
    undo_.clear();
    redo_.clear();
    heldCharacters_ = 0;
    typingRun_ = false;
    applying_ = true;
    TextBox::setPlainText(WithLineFeeds(text));
    applying_ = false;
    emit textChanged();
    if (couldUndo) emit undoAvailable(false);
    if (couldRedo) emit redoAvailable(false);
    updateInputMethod();
}

void InputBox::clear() { setPlainText(QString()); }

// The offsets all refer to the text before the call. The list must be in ascending order and free
// of overlaps: nothing here sorts it, and both follow() and the loop from the last rely on it. All
// of it becomes one undo step.
void InputBox::replace(const QList<Replacement>& replacements)
{
    // The replacements as they apply: within the text, with line feeds.
    QList<Replacement> clean;
    clean.reserve(replacements.size());
    for (const Replacement& r : replacements) {
        const qsizetype start = std::clamp<qsizetype>(r.start, 0, text().size());
        clean.append({start, std::clamp<qsizetype>(r.length, 0, text().size() - start),
                      WithLineFeeds(r.text)});
    }
    // Each replacement moves the caret and the selection after it by its change of length.
    const auto follow = [&clean](qsizetype offset) {
        // With {2, 3, "x"} as the only replacement, offset 10 lies after it and moves by 1 - 3 to
        // 8.
        qsizetype shift = 0;
        for (const Replacement& r : clean) {
            if (offset >= r.start + r.length) {
                shift += r.text.size() - r.length;
                continue;
            }
            // An offset inside a replaced range keeps its distance from the start, but no more
            // than the new text is long: with {2, 3, "x"}, offset 4 becomes 2 + min(2, 1) = 3.
            if (offset > r.start)
                return r.start + shift + std::min(offset - r.start, r.text.size());
            break;
        }
        return offset + shift;
    };
    Step step{{}, anchorPosition(), cursorPosition(), anchorPosition(), cursorPosition()};
    // Applied from the last, each replacement finds its offsets as the caller gave them.
    for (auto r = clean.crbegin(); r != clean.crend(); ++r) {
        // A replacement that changes nothing is left out. If none remains, the call returns with
        // no signal sent, no step recorded and the redo steps kept.
        if (QStringView(text()).mid(r->start, r->length) == r->text) continue;
        step.edits.push_back({r->start, text().mid(r->start, r->length), r->text});
    }
    if (step.edits.empty()) return;
    step.anchorAfter = follow(step.anchorBefore);
    step.positionAfter = follow(step.positionBefore);
    apply(step.edits, false, step.anchorAfter, step.positionAfter);
    typingRun_ = false;
    record(std::move(step));
}

void InputBox::insertPlainText(const QString& text)
{
    edit(selectionStart(), selectionEnd(), text, Step::Kind::Other);
}

void InputBox::replaceForUser(qsizetype start, qsizetype end, const QString& text)
{
    // The end is clamped to no less than the start, so a reversed range turns into an insertion:
    // in a text of 5 characters, start 4 and end 2 insert at 4.
    const qsizetype from = std::clamp<qsizetype>(start, 0, this->text().size());
    edit(from, std::clamp<qsizetype>(end, from, this->text().size()), text, Step::Kind::Other);
}

bool InputBox::isUndoAvailable() const { return !undo_.empty(); }

bool InputBox::isRedoAvailable() const { return !redo_.empty(); }

void InputBox::undo()
{
    if (undo_.empty()) return;
    Step step = std::move(undo_.back());
    undo_.pop_back();
    // The step brings back the anchor and the caret from before it, so a selection that was typed
    // over is selected again.
    apply(step.edits, true, step.anchorBefore, step.positionBefore);
    // Moving the step from one stack to the other leaves heldCharacters_ unchanged, as it counts
    // both.
    redo_.push_back(std::move(step));
    typingRun_ = false;
    if (undo_.empty()) emit undoAvailable(false);
    if (redo_.size() == 1) emit redoAvailable(true);
}

void InputBox::redo()
{
    if (redo_.empty()) return;
    Step step = std::move(redo_.back());
    redo_.pop_back();
    apply(step.edits, false, step.anchorAfter, step.positionAfter);
    undo_.push_back(std::move(step));
    // What is typed next must begin a step of its own, not grow the one just put back.
    typingRun_ = false;
    if (undo_.size() == 1) emit undoAvailable(true);
    if (redo_.empty()) emit redoAvailable(false);
}

void InputBox::cut()
{
    if (!hasSelection()) return;
    // Must come before the edit, which removes the selection that is to be copied.
    copy();
    edit(selectionStart(), selectionEnd(), QString(), Step::Kind::Other);
}

void InputBox::paste() { pasteFrom(QClipboard::Clipboard, -1); }

// An offset of 0 or more inserts there and leaves the selected text in place; a negative one
// replaces the selection, or inserts at the caret if there is none.
void InputBox::pasteFrom(QClipboard::Mode mode, qsizetype at)
{
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData(mode);
    if (offered == nullptr || !offered->hasText()) return;
    const QString pasted = offered->text();
    if (at >= 0)
        edit(at, at, pasted, Step::Kind::Other);
    else
        edit(selectionStart(), selectionEnd(), pasted, Step::Kind::Other);
}

QMenu* InputBox::createStandardContextMenu()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    const bool selected = hasSelection();
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    // Which items are enabled is settled here, when the menu is built; later changes to the text
    // or the clipboard do not reach it.
    addMenuItem(menu, QtMenuText("&Undo"), QKeySequence::Undo, "edit-undo", isUndoAvailable(),
                [this] { undo(); });
    addMenuItem(menu, QtMenuText("&Redo"), QKeySequence::Redo, "edit-redo", isRedoAvailable(),
                [this] { redo(); });
    menu->addSeparator();
    addMenuItem(menu, QtMenuText("Cu&t"), QKeySequence::Cut, "edit-cut", selected,
                [this] { cut(); });
    addMenuItem(menu, QtMenuText("&Copy"), QKeySequence::Copy, "edit-copy", selected,
                [this] { copy(); });
    addMenuItem(menu, QtMenuText("&Paste"), QKeySequence::Paste, "edit-paste",
                clipboard != nullptr && clipboard->hasText(), [this] { paste(); });
    addMenuItem(menu, QtMenuText("Delete"), QKeySequence::UnknownKey, "edit-delete", selected,
                [this] { edit(selectionStart(), selectionEnd(), QString(), Step::Kind::Other); });
    menu->addSeparator();
    addMenuItem(menu, QtMenuText("Select All"), QKeySequence::SelectAll, "select-all",
                !text().isEmpty(), [this] { selectAll(); });
    return menu;
}

QVariant InputBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The part of the caret's line that the input method sees.
    const qsizetype line = lineOf(cursorPosition());
    // With the line starting at 100 and the caret at 5000, the part begins at max(100, 3976) =
    // 3976, and ImCursorPosition answers 1024. The positions and the surrounding text must count
    // from the same start, or the input method would edit the wrong characters.
    const qsizetype from = std::max(lineStart(line), cursorPosition() - kSurroundingText);
    const qsizetype to =
        std::min(lineStart(line) + lineLength(line), cursorPosition() + kSurroundingText);
    const QPoint viewportOffset = viewport()->geometry().topLeft();
    switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImReadOnly: return false;
    case Qt::ImHints: return int(inputMethodHints());
    case Qt::ImFont: return font();
    case Qt::ImCursorRectangle: {
        // characterRect() counts from the viewport's corner, but Qt expects the answer in the
        // widget's own coordinates, hence the shift.
        QRect caret = characterRect(cursorPosition()).translated(viewportOffset);
        caret.setWidth(1);
        return caret;
    }
    case Qt::ImAnchorRectangle: {
        QRect anchor = characterRect(anchorPosition()).translated(viewportOffset);
        anchor.setWidth(1);
        return anchor;
    }
    case Qt::ImAbsolutePosition: return cursorPosition();
    case Qt::ImCursorPosition: return cursorPosition() - from;
    // An anchor outside the part, as in a selection over several lines, is reported at the nearer
    // end of it.
    case Qt::ImAnchorPosition: return std::clamp(anchorPosition(), from, to) - from;
    case Qt::ImSurroundingText: return text().mid(from, to - from);
    case Qt::ImTextBeforeCursor: return text().mid(from, cursorPosition() - from);
    case Qt::ImTextAfterCursor: return text().mid(cursorPosition(), to - cursorPosition());
    case Qt::ImCurrentSelection: return selectedText();
    case Qt::ImMaximumTextLength: return QVariant();
    default: return TextBox::inputMethodQuery(query);
    }
}

void InputBox::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (event->matches(QKeySequence::Redo)) {
        redo();
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (IsBackspace(event)) {
        // The other end of the deletion is worked out from the caret here, and deleteSelectionOr()
        // ignores it when text is selected.
        deleteSelectionOr(previousCharacter(cursorPosition()), Step::Kind::Backspace);
    } else if (event->matches(QKeySequence::Delete)) {
        deleteSelectionOr(nextCharacter(cursorPosition()), Step::Kind::Delete);
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        deleteSelectionOr(previousWordStart(cursorPosition()), Step::Kind::Other);
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        deleteSelectionOr(nextWordStart(cursorPosition()), Step::Kind::Other);
    } else if (event->matches(QKeySequence::DeleteEndOfLine)) {
        const qsizetype line = lineOf(cursorPosition());
        // With the caret already at the line's end, the target equals the caret and nothing is
        // deleted, so the line feed stays.
        deleteSelectionOr(lineStart(line) + lineLength(line), Step::Kind::Other);
    } else if (IsTypedText(event)) {
        edit(selectionStart(), selectionEnd(), event->text(), Step::Kind::Typing);
    } else {
        TextBox::keyPressEvent(event);
    }
}

void InputBox::mousePressEvent(QMouseEvent* event)
{
    // A click ends what an input method composes: it commits it first.
    if (!preedit().isEmpty()) QGuiApplication::inputMethod()->commit();
    // The middle button pastes the selection where it is pressed, as on X11 desktops.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        // The offset is looked up only after the commit above, which may have changed the text
        // under the pointer.
        pasteFrom(QClipboard::Selection, offsetAt(event->position().toPoint()));
        return;
    }
    TextBox::mousePressEvent(event);
}

void InputBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) return;
    TextBox::mouseReleaseEvent(event);
}

void InputBox::inputMethodEvent(QInputMethodEvent* event)
{
    // An empty commit string with a replacement length is a plain deletion and still has to go
    // through edit().
    const bool commits = !event->commitString().isEmpty() || event->replacementLength() > 0;
    if (commits) {
        qsizetype start = selectionStart();
        qsizetype end = selectionEnd();
        if (event->replacementLength() > 0 || event->replacementStart() != 0) {
            // The replacement start is relative to the caret: with the caret at 10, a start of -3
            // and a length of 3 replace 7 to 10. Without a replacement, the commit takes the place
            // of the selection.
            start = std::clamp<qsizetype>(cursorPosition() + event->replacementStart(), 0,
                                          text().size());
            end = std::clamp<qsizetype>(start + event->replacementLength(), start, text().size());
        }
        edit(start, end, event->commitString(), Step::Kind::Typing);
    } else if (!event->preeditString().isEmpty() && hasSelection()) {
        // Composing replaces the selection, as typing does.
        edit(selectionStart(), selectionEnd(), QString(), Step::Kind::Other);
    }
    // The caret goes to the end of the composed text unless a Cursor attribute places it
    // elsewhere.
    qsizetype preeditCursor = event->preeditString().size();
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) preeditCursor = attribute.start;
        if (attribute.type == QInputMethodEvent::Selection) {
            setSelection(attribute.start, attribute.start + attribute.length);
        }
    }
    // Comes after the edits, so that the new composition is shown at the caret that they leave.
    setPreedit(event->preeditString(), preeditCursor);
    event->accept();
}

void InputBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasText()) event->acceptProposedAction();
}

void InputBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasText()) event->acceptProposedAction();
}

void InputBox::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasText()) return;
    // Dropped text is inserted where it falls and copied, never taken from its source.
    const qsizetype at = offsetAt(event->position().toPoint());
    edit(at, at, event->mimeData()->text(), Step::Kind::Other);
    // Set by hand and followed by accept(), since acceptProposedAction() would return to the
    // proposed action, which may be a move that lets the source delete its text.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    setFocus(Qt::MouseFocusReason);
}

void InputBox::focusOutEvent(QFocusEvent* event)
{
    // The input method has committed or dropped what it composed by now.
    if (!preedit().isEmpty()) setPreedit(QString(), 0);
    TextBox::focusOutEvent(event);
}

bool InputBox::isOwnShortcut(const QKeyEvent* event) const
{
    if (TextBox::isOwnShortcut(event) || IsBackspace(event)) return true;
    for (QKeySequence::StandardKey key : kEditKeys) {
        if (event->matches(key)) return true;
    }
    // Typing wins over shortcuts of a single key; Alt with a letter stays an access key.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // Only unmodified and shifted characters are claimed, so text typed with Ctrl and Alt together
    // is left to shortcuts first.
    return IsTypedText(event) && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier);
}

void InputBox::cursorMoved()
{
    // A caret moved by a key or the mouse ends the run of typing that undo takes at once.
    if (!applying_) typingRun_ = false;
    updateInputMethod();
}

void InputBox::deleteSelectionOr(qsizetype other, Step::Kind kind)
{
    // Deleting a selection is of kind Other, so the Backspace or Delete that follows begins a new
    // step.
    if (hasSelection()) {
        edit(selectionStart(), selectionEnd(), QString(), Step::Kind::Other);
        return;
    }
    const qsizetype caret = cursorPosition();
    // The target may lie on either side of the caret; where it equals the caret, as for Backspace
    // at the start of the text, there is nothing to delete.
    if (other != caret) edit(std::min(other, caret), std::max(other, caret), QString(), kind);
}

void InputBox::edit(qsizetype start, qsizetype end, const QString& text, Step::Kind kind)
{
    const QString inserted = WithLineFeeds(text);
    if (start == end && inserted.isEmpty()) return;
    const qsizetype after = start + inserted.size();
    const qsizetype anchorBefore = anchorPosition();
    const qsizetype positionBefore = cursorPosition();
    // The removed text has to be read before apply() replaces it, as undo has no other source for
    // it.
    Edit change{start, this->text().mid(start, end - start), inserted};
    apply({change}, false, after, after);

    // Typing in a row, and deleting in a row, joins the step before.
    if (typingRun_ && redo_.empty() && !undo_.empty() && undo_.back().kind == kind
        && undo_.back().edits.size() == 1 && kind != Step::Kind::Other) {
        // Joining skips record(), the place where redo steps are dropped, which is why it requires
        // redo_ to be empty. The step keeps its first anchorBefore and positionBefore, so one undo
        // returns to where the run began.
        Step& last = undo_.back();
        Edit& previous = last.edits.front();
        // Typing "a" at 5 and then "b" at 6 joins, since 6 = 5 + 1, and the step then holds "ab"
        // at 5. Typing over a selection removes text and so begins a new step, which later typing
        // can join.
        const bool typedOn = kind == Step::Kind::Typing && change.removed.isEmpty()
                             && start == previous.position + previous.inserted.size();
        const bool erasedBack = kind == Step::Kind::Backspace && change.inserted.isEmpty()
                                && previous.inserted.isEmpty() && end == previous.position;
        const bool erasedOn = kind == Step::Kind::Delete && change.inserted.isEmpty()
                              && previous.inserted.isEmpty() && start == previous.position;
        if (typedOn || erasedBack || erasedOn) {
            if (typedOn) previous.inserted += change.inserted;
            if (erasedBack) {
                // Backspace moves left: after removing 8 to 9, the next removes 7 to 8, so the
                // step now starts at 7 and the new character goes in front. Delete stays at one
                // position and appends instead.
                previous.position = start;
                previous.removed.prepend(change.removed);
            }
            if (erasedOn) previous.removed += change.removed;
            // Keeps the count equal to what the steps hold; the limit itself is checked at the
            // next record().
            heldCharacters_ += change.removed.size() + change.inserted.size();
            last.anchorAfter = last.positionAfter = after;
            typingRun_ = true;
            return;
        }
    }
    record({{std::move(change)}, anchorBefore, positionBefore, after, after, kind});
    typingRun_ = kind != Step::Kind::Other;
}

void InputBox::apply(const std::vector<Edit>& edits, bool backwards, qsizetype anchor,
                     qsizetype position)
{
    // Taken before the first splice, so that notifySelection() can compare with the state before
    // the whole step.
    const qsizetype oldStart = selectionStart();
    const qsizetype oldEnd = selectionEnd();
    const qsizetype oldPosition = cursorPosition();
    applying_ = true;
    const auto splice = [&](const Edit& e) {
        // Undoing swaps the two texts of each edit and runs the list in reverse order. In a step
        // from replace() that means from the front of the text, so each edit finds everything
        // before it already restored and its stored position valid.
        if (backwards)
            spliceText(e.position, e.inserted.size(), e.removed, anchor, position);
        else
            spliceText(e.position, e.removed.size(), e.inserted, anchor, position);
        // Told after each splice, not once at the end, because each position is valid only for the
        // text as it stands at that moment.
        announce(e, backwards);
    };
    if (backwards)
        std::for_each(edits.rbegin(), edits.rend(), splice);
    else
        std::for_each(edits.begin(), edits.end(), splice);
    ensureVisible(cursorPosition());
    restartBlinking();
    notifySelection(oldStart, oldEnd, oldPosition);
    applying_ = false;
    emit textChanged();
}

void InputBox::record(Step step)
{
    const auto held = [](const Step& s) {
        qsizetype characters = 0;
        for (const Edit& e : s.edits) characters += e.removed.size() + e.inserted.size();
        return characters;
    };
    const bool couldRedo = !redo_.empty();
    // A new edit makes the undone steps unusable, so their characters leave the count before the
    // stack is cleared.
    for (const Step& undone : redo_) heldCharacters_ -= held(undone);
    redo_.clear();
    heldCharacters_ += held(step);
    undo_.push_back(std::move(step));
    // The newest step is kept whatever its size: one that swaps 10 million characters for another
    // 10 million exceeds the limit alone, drops all older steps and can still be undone.
    while (heldCharacters_ > kUndoCharacterLimit && undo_.size() > 1) {
        heldCharacters_ -= held(undo_.front());
        undo_.erase(undo_.begin());
    }
    if (undo_.size() == 1) emit undoAvailable(true);
    if (couldRedo) emit redoAvailable(false);
}

void InputBox::announce(const Edit& edit, bool backwards)
{
    if (!QAccessible::isActive()) return;
    // Undoing an insertion is announced as a removal, and the reverse.
    const QString& gone = backwards ? edit.inserted : edit.removed;
    const QString& added = backwards ? edit.removed : edit.inserted;
    const int at = AccessibleOffset(edit.position);
    if (gone.isEmpty()) {
        QAccessibleTextInsertEvent inserted(this, at, added);
        QAccessible::updateAccessibility(&inserted);
    } else if (added.isEmpty()) {
        QAccessibleTextRemoveEvent removed(this, at, gone);
        QAccessible::updateAccessibility(&removed);
    } else {
        QAccessibleTextUpdateEvent updated(this, at, gone, added);
        QAccessible::updateAccessibility(&updated);
    }
}

void InputBox::updateInputMethod() const
{
    // The platform's input method serves the widget with the focus, so a box without it has
    // nothing to report.
    if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
}
