#include "inputbox.h"

#include "textboxaccessible.h"
#include "textscan.h"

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
#include <QStyle>

#include <algorithm>
#include <array>
#include <optional>

namespace {

// Input methods see this much of the caret's line on either side of it, not the
// two million characters that the line can hold.
constexpr qsizetype kSurroundingText = 1024;

// Every kind of line break as the line feed that the box and the engine know.
QString WithLineFeeds(const QString& text)
{
    if (text.indexOf(u'\r') < 0 && text.indexOf(QChar::LineSeparator) < 0
        && text.indexOf(QChar::ParagraphSeparator) < 0)
        return text;
    QString fed = text;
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
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ControlModifier | Qt::ShiftModifier))
        return false;
    const QChar c = text.front();
    return c.isPrint() || c.category() == QChar::Other_Format
           || c.category() == QChar::Other_PrivateUse
           || (c.isHighSurrogate() && text.size() > 1 && text[1].isLowSurrogate());
}

// What the keys that edit do.
enum class EditAction {
    Undo,
    Redo,
    Cut,
    Paste,
    DeletePrevious,
    DeleteNext,
    DeleteWordBefore,
    DeleteWordAfter,
    DeleteToLineEnd
};

struct EditKey {
    QKeySequence::StandardKey key;
    EditAction action;
};

// The keys that edit, in the order they are tried.
constexpr std::array kEditKeys = {
    EditKey{QKeySequence::Undo, EditAction::Undo},
    EditKey{QKeySequence::Redo, EditAction::Redo},
    EditKey{QKeySequence::Cut, EditAction::Cut},
    EditKey{QKeySequence::Paste, EditAction::Paste},
    EditKey{QKeySequence::Backspace, EditAction::DeletePrevious},
    EditKey{QKeySequence::Delete, EditAction::DeleteNext},
    EditKey{QKeySequence::DeleteStartOfWord, EditAction::DeleteWordBefore},
    EditKey{QKeySequence::DeleteEndOfWord, EditAction::DeleteWordAfter},
    EditKey{QKeySequence::DeleteEndOfLine, EditAction::DeleteToLineEnd},
};

std::optional<EditAction> FindEditKey(const QKeyEvent* event)
{
    for (const EditKey& entry : kEditKeys) {
        if (event->matches(entry.key)) return entry.action;
    }
    // Shift+Backspace erases too, as in the stock text boxes.
    if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier))
        return EditAction::DeletePrevious;
    return std::nullopt;
}

} // namespace

InputBox::InputBox(QWidget* parent) : TextBox(QPalette::Text, parent)
{
    viewport()->setBackgroundRole(QPalette::Base);
    setAttribute(Qt::WA_InputMethodEnabled);
    setInputMethodHints(Qt::ImhMultiLine);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
}

InputBox::~InputBox() = default;

void InputBox::setPlainText(const QString& text)
{
    {
        const HistoryNotice notice(this);
        history_.clear();
        applying_ = true;
        TextBox::setPlainText(WithLineFeeds(text));
        applying_ = false;
        emit textChanged();
    }
    updateInputMethod();
}

void InputBox::clear() { setPlainText(QString()); }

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
        qsizetype shift = 0;
        for (const Replacement& r : clean) {
            if (offset >= r.start + r.length) {
                shift += r.text.size() - r.length;
                continue;
            }
            if (offset > r.start)
                return r.start + shift + std::min(offset - r.start, r.text.size());
            break;
        }
        return offset + shift;
    };
    UndoHistory::Step step{
        {}, anchorPosition(), cursorPosition(), anchorPosition(), cursorPosition()};
    // Applied from the last, each replacement finds its offsets as the caller gave them.
    for (auto r = clean.crbegin(); r != clean.crend(); ++r) {
        if (QStringView(text()).mid(r->start, r->length) == r->text) continue;
        step.edits.push_back({r->start, text().mid(r->start, r->length), r->text});
    }
    if (step.edits.empty()) return;
    step.anchorAfter = follow(step.anchorBefore);
    step.positionAfter = follow(step.positionBefore);
    apply(step.edits, false, step.anchorAfter, step.positionAfter);
    record(std::move(step), UndoHistory::Kind::Other);
}

void InputBox::insertPlainText(const QString& text)
{
    edit(selectionStart(), selectionEnd(), text, UndoHistory::Kind::Other);
}

void InputBox::replaceForUser(qsizetype start, qsizetype end, const QString& text)
{
    const qsizetype from = std::clamp<qsizetype>(start, 0, this->text().size());
    edit(from, std::clamp<qsizetype>(end, from, this->text().size()), text,
         UndoHistory::Kind::Other);
}

bool InputBox::isUndoAvailable() const { return history_.canUndo(); }

bool InputBox::isRedoAvailable() const { return history_.canRedo(); }

void InputBox::undo()
{
    // While an input method composes, its text is not the box's to take back yet.
    if (!preedit().isEmpty()) return;
    const HistoryNotice notice(this);
    const UndoHistory::Step* step = history_.undo();
    if (step != nullptr) apply(step->edits, true, step->anchorBefore, step->positionBefore);
}

void InputBox::redo()
{
    if (!preedit().isEmpty()) return;
    const HistoryNotice notice(this);
    const UndoHistory::Step* step = history_.redo();
    if (step != nullptr) apply(step->edits, false, step->anchorAfter, step->positionAfter);
}

void InputBox::cut()
{
    if (!hasSelection()) return;
    copy();
    removeSelection();
}

void InputBox::paste() { pasteFrom(QClipboard::Clipboard, -1); }

void InputBox::pasteFrom(QClipboard::Mode mode, qsizetype at)
{
    const QMimeData* offered = QGuiApplication::clipboard()->mimeData(mode);
    if (offered == nullptr || !offered->hasText()) return;
    const QString pasted = offered->text();
    if (at >= 0)
        edit(at, at, pasted, UndoHistory::Kind::Other);
    else
        edit(selectionStart(), selectionEnd(), pasted, UndoHistory::Kind::Other);
}

void InputBox::addEditItems(QMenu* menu, MenuPart part)
{
    // The stock boxes' edits, around Copy.
    if (part == MenuPart::BeforeCopy) {
        addMenuItem(menu, QtMenuText("&Undo"), QKeySequence::Undo, "edit-undo", isUndoAvailable(),
                    [this] { undo(); });
        addMenuItem(menu, QtMenuText("&Redo"), QKeySequence::Redo, "edit-redo", isRedoAvailable(),
                    [this] { redo(); });
        menu->addSeparator();
        addMenuItem(menu, QtMenuText("Cu&t"), QKeySequence::Cut, "edit-cut", hasSelection(),
                    [this] { cut(); });
        return;
    }
    const QMimeData* clipboard = QGuiApplication::clipboard()->mimeData();
    addMenuItem(menu, QtMenuText("&Paste"), QKeySequence::Paste, "edit-paste",
                clipboard != nullptr && clipboard->hasText(), [this] { paste(); });
    addMenuItem(menu, QtMenuText("Delete"), QKeySequence::UnknownKey, "edit-delete", hasSelection(),
                [this] { removeSelection(); });
}

QVariant InputBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // The part of the caret's line that the input method sees.
    const qsizetype line = lineOf(cursorPosition());
    const qsizetype from = std::max(lineStart(line), cursorPosition() - kSurroundingText);
    const qsizetype to = std::min(lineEnd(line), cursorPosition() + kSurroundingText);
    switch (query) {
    case Qt::ImEnabled: return true;
    case Qt::ImReadOnly: return false;
    case Qt::ImHints: return int(inputMethodHints());
    case Qt::ImAbsolutePosition: return cursorPosition();
    case Qt::ImCursorPosition: return cursorPosition() - from;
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
    // Enter is the window's; Ctrl+Enter types the line break.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & Qt::ControlModifier)) {
        insertPlainText(QStringLiteral("\n"));
        return;
    }
    const std::optional<EditAction> action = FindEditKey(event);
    if (!action) {
        if (IsTypedText(event))
            edit(selectionStart(), selectionEnd(), event->text(), UndoHistory::Kind::Typing);
        else
            TextBox::keyPressEvent(event);
        return;
    }
    const qsizetype caret = cursorPosition();
    switch (*action) {
    case EditAction::Undo: undo(); break;
    case EditAction::Redo: redo(); break;
    case EditAction::Cut: cut(); break;
    case EditAction::Paste: paste(); break;
    case EditAction::DeletePrevious:
        // One code point: Backspace takes an accent off its letter, as in Qt's text boxes.
        deleteSelectionOr(textscan::PreviousCodePoint(text(), caret), UndoHistory::Kind::Backspace);
        break;
    case EditAction::DeleteNext:
        deleteSelectionOr(textscan::NextCluster(text(), caret), UndoHistory::Kind::Delete);
        break;
    case EditAction::DeleteWordBefore:
        deleteSelectionOr(textscan::PreviousWord(text(), caret), UndoHistory::Kind::Other);
        break;
    case EditAction::DeleteWordAfter:
        deleteSelectionOr(textscan::NextWord(text(), caret), UndoHistory::Kind::Other);
        break;
    case EditAction::DeleteToLineEnd: {
        // From the anchor to the end of the caret's line, selection or not.
        const qsizetype end = lineEnd(lineOf(caret));
        const qsizetype anchor = anchorPosition();
        if (anchor != end)
            edit(std::min(anchor, end), std::max(anchor, end), QString(), UndoHistory::Kind::Other);
        break;
    }
    }
    publishSelection();
}

void InputBox::mousePressEvent(QMouseEvent* event)
{
    // A click ends what an input method composes: it commits it first.
    if (!preedit().isEmpty()) QGuiApplication::inputMethod()->commit();
    // The middle button pastes the selection where it is pressed, as on X11 desktops.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        forgetClickedUnit();
        pasteFrom(QClipboard::Selection, offsetAt(event->position().toPoint()));
        return;
    }
    TextBox::mousePressEvent(event);
}

void InputBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) return;
    TextBox::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton
        && viewport()->rect().contains(event->position().toPoint()))
        requestInputPanel(clickCausedFocus_);
    clickCausedFocus_ = false;
}

void InputBox::keyReleaseEvent(QKeyEvent* event)
{
    TextBox::keyReleaseEvent(event);
    requestInputPanel(false);
}

void InputBox::inputMethodEvent(QInputMethodEvent* event)
{
    const bool commits = !event->commitString().isEmpty() || event->replacementLength() > 0;
    if (commits) {
        qsizetype start = selectionStart();
        qsizetype end = selectionEnd();
        if (event->replacementLength() > 0 || event->replacementStart() != 0) {
            start = std::clamp<qsizetype>(cursorPosition() + event->replacementStart(), 0,
                                          text().size());
            end = std::clamp<qsizetype>(start + event->replacementLength(), start, text().size());
        }
        // A commit begins a step of its own, which typing after it continues, as in the
        // stock boxes: an input method commits what it composes when a key it does not
        // take comes, Ctrl+Z among them, and that key then undoes the commit alone, not
        // the typing before it.
        history_.endRun();
        edit(start, end, event->commitString(), UndoHistory::Kind::Typing);
    } else if (!event->preeditString().isEmpty()) {
        // Composing replaces the selection, as typing does.
        removeSelection();
    }
    qsizetype preeditCursor = event->preeditString().size();
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) preeditCursor = attribute.start;
        if (attribute.type == QInputMethodEvent::Selection) {
            setSelection(attribute.start, attribute.start + attribute.length);
        }
    }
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
    // Dropped text goes where it falls. A move takes it from where it came: from this
    // box here, one undo step with the insertion; from another program by that program,
    // as the stock text boxes have it.
    const qsizetype at = offsetAt(event->position().toPoint());
    const QString dropped = WithLineFeeds(event->mimeData()->text());
    event->acceptProposedAction();
    setFocus(Qt::MouseFocusReason);
    if (event->source() != this || event->dropAction() != Qt::MoveAction || !hasSelection()) {
        edit(at, at, dropped, UndoHistory::Kind::Other);
        return;
    }
    dropped_ = true;
    const qsizetype start = selectionStart();
    const qsizetype end = selectionEnd();
    if (at >= start && at <= end) return; // onto itself: nothing moves
    const qsizetype insertAt = at < start ? at : at - (end - start);
    UndoHistory::Step step{
        {{start, text().mid(start, end - start), QString()}, {insertAt, QString(), dropped}},
        anchorPosition(),
        cursorPosition(),
        insertAt + dropped.size(),
        insertAt + dropped.size()};
    apply(step.edits, false, step.anchorAfter, step.positionAfter);
    record(std::move(step), UndoHistory::Kind::Other);
}

void InputBox::dragSelection()
{
    dropped_ = false;
    const Qt::DropAction done = dragSelectedText(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    // Moved into another program: the text leaves this box.
    if (done == Qt::MoveAction && !dropped_) removeSelection();
    dropped_ = false;
}

void InputBox::focusInEvent(QFocusEvent* event)
{
    clickCausedFocus_ = event->reason() == Qt::MouseFocusReason;
    TextBox::focusInEvent(event);
}

void InputBox::focusOutEvent(QFocusEvent* event)
{
    // The input method has committed or dropped what it composed by now.
    if (!preedit().isEmpty()) setPreedit(QString(), 0);
    TextBox::focusOutEvent(event);
}

bool InputBox::isOwnShortcut(const QKeyEvent* event) const
{
    if (TextBox::isOwnShortcut(event) || FindEditKey(event)) return true;
    // Typing wins over shortcuts of a single key; Alt with a letter stays an access key.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return IsTypedText(event) && (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier);
}

void InputBox::cursorMoved()
{
    // A caret moved by a key or the mouse ends the run of typing that undo takes at once.
    if (!applying_) history_.endRun();
    updateInputMethod();
}

void InputBox::removeSelection()
{
    if (hasSelection()) edit(selectionStart(), selectionEnd(), QString(), UndoHistory::Kind::Other);
}

void InputBox::deleteSelectionOr(qsizetype other, UndoHistory::Kind kind)
{
    if (hasSelection()) {
        removeSelection();
        return;
    }
    const qsizetype caret = cursorPosition();
    if (other != caret) edit(std::min(other, caret), std::max(other, caret), QString(), kind);
}

void InputBox::edit(qsizetype start, qsizetype end, const QString& text, UndoHistory::Kind kind)
{
    const QString inserted = WithLineFeeds(text);
    if (start == end && inserted.isEmpty()) return;
    const qsizetype after = start + inserted.size();
    UndoHistory::Step step{{{start, this->text().mid(start, end - start), inserted}},
                           anchorPosition(),
                           cursorPosition(),
                           after,
                           after};
    apply(step.edits, false, after, after);
    record(std::move(step), kind);
}

void InputBox::apply(const std::vector<UndoHistory::Edit>& edits, bool backwards, qsizetype anchor,
                     qsizetype position)
{
    applying_ = true;
    {
        const SelectionNotice notice(this);
        const auto splice = [&](const UndoHistory::Edit& e) {
            const QString& gone = backwards ? e.inserted : e.removed;
            const QString& added = backwards ? e.removed : e.inserted;
            spliceText(e.position, gone.size(), added, anchor, position);
            AnnounceTextChange(this, e.position, gone, added);
        };
        if (backwards)
            std::for_each(edits.rbegin(), edits.rend(), splice);
        else
            std::for_each(edits.begin(), edits.end(), splice);
        ensureVisible(cursorPosition());
        restartBlinking();
    }
    applying_ = false;
    emit textChanged();
}

void InputBox::record(UndoHistory::Step step, UndoHistory::Kind kind)
{
    const HistoryNotice notice(this);
    history_.record(std::move(step), kind);
}

InputBox::HistoryNotice::HistoryNotice(InputBox* box)
    : box_(box), couldUndo_(box->history_.canUndo()), couldRedo_(box->history_.canRedo())
{
}

InputBox::HistoryNotice::~HistoryNotice()
{
    if (box_->history_.canUndo() != couldUndo_) emit box_->undoAvailable(!couldUndo_);
    if (box_->history_.canRedo() != couldRedo_) emit box_->redoAvailable(!couldRedo_);
}

void InputBox::updateInputMethod() const
{
    if (hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImQueryInput);
}

// A click or a key in the box asks for the input method's panel, as in Qt's own text boxes:
// an on-screen keyboard where there is one, and on Windows the system caret at the box's
// caret, which magnifiers, on-screen keyboards and some input methods follow. A click
// that gave the box the focus asks only where the style says so.
void InputBox::requestInputPanel(bool clickCausedFocus) const
{
    if (!qApp->autoSipEnabled()) return;
    if (clickCausedFocus
        && style()->styleHint(QStyle::SH_RequestSoftwareInputPanel, nullptr, this)
               != QStyle::RSIP_OnMouseClick)
        return;
    QGuiApplication::inputMethod()->show();
}
