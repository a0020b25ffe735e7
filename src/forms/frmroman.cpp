#include "frmroman.h"

#include "enginetext.h"
#include "formstyle.h"
#include "inputbox.h"
#include "messagebox.h"
#include "outputbox.h"
#include "picturebutton.h"
#include "roman_command.h"
#include "widentotext.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>

#include <new>

namespace {

// The window as designed: captions, and places in twips inside each control's container.
const ConverterLayout kLayout{
    .client = {4950, 2370},
    .Frame2 = {QT_TRANSLATE_NOOP("frmRoman", "input"), {0, 0, 4950, 1215}},
    .Label1_0 = {QT_TRANSLATE_NOOP("frmRoman", "whole number (Arabic or Roman):"),
                 {210, 240, 2490, 180}},
    .txtNum = {nullptr, {210, 480, 2490, 555}},
    .Label1_2 = {QT_TRANSLATE_NOOP("frmRoman", "from:"), {2925, 480, 390, 180}},
    .lstFrom = {nullptr, {2910, 720, 855, 300}},
    .Label1_3 = {QT_TRANSLATE_NOOP("frmRoman", "to:"), {3915, 480, 210, 180}},
    .lstTo = {nullptr, {3915, 720, 855, 300}},
    .Frame1 = {QT_TRANSLATE_NOOP("frmRoman", "output"), {0, 1275, 3375, 1095}},
    .txtNewNum = {nullptr, {210, 360, 2970, 555}},
    .Frame3 = {nullptr, {3480, 1275, 1470, 1095}},
    .cmdConvert = {QT_TRANSLATE_NOOP("frmRoman", "&convert"), {90, 165, 1290, 855}},
    .cmdConvertToolTip = QT_TRANSLATE_NOOP("frmRoman", "Convert Number to New Base"),
    .cmdConvertPicture = "roman",
};

// The input box's edit that the command's upper-casing describes: the typed characters
// from the first to the last that it changed, each changed one in upper case. Each
// character of typed is one byte of the engine's copy, a surrogate pair too; a character
// outside Windows-1252 is "?" there before and after, so it never changes and stays as
// typed.
//   UpperCaseEdit(u"x\u4e00i", "x?i", {"X?I", from 0, to 3}) -> {0, 3, u"X\u4e00I"}
InputBox::Replacement UpperCaseEdit(const QString& typed, std::string_view engineTyped,
                                    const corvane::RomanConvertOutcome& outcome)
{
    const auto width = [&typed](qsizetype at) -> qsizetype {
        const bool pair =
            typed[at].isHighSurrogate() && at + 1 < typed.size() && typed[at + 1].isLowSurrogate();
        return pair ? 2 : 1;
    };
    const std::string_view upper = outcome.upperInput;
    qsizetype start = 0;
    for (std::size_t byte = 0; byte < outcome.upperFrom; ++byte) start += width(start);
    QString replacement;
    replacement.reserve(static_cast<qsizetype>(outcome.upperTo - outcome.upperFrom));
    qsizetype at = start;
    for (std::size_t byte = outcome.upperFrom; byte < outcome.upperTo;) {
        std::size_t end = byte;
        if (engineTyped[byte] != upper[byte]) {
            // Only letters change, each one character in the box.
            while (end < outcome.upperTo && engineTyped[end] != upper[end]) ++end;
            replacement.append(QtText(upper.substr(byte, end - byte)));
            at += static_cast<qsizetype>(end - byte);
        } else {
            const qsizetype from = at;
            while (end < outcome.upperTo && engineTyped[end] == upper[end]) {
                at += width(at);
                ++end;
            }
            replacement.append(QStringView(typed).mid(from, at - from));
        }
        byte = end;
    }
    return {start, at - start, replacement};
}

} // namespace

frmRoman::frmRoman(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      upperCase_(LocaleUpperCase())
{
    setObjectName(QStringLiteral("frmRoman"));
    setWindowTitle(tr("Roman Numeral Converter"));
    const FormScale scale = BuildConverterControls(this, kLayout, *this);
    connect(cmdConvert, &QPushButton::clicked, this, &frmRoman::cmdConvert_Click);
    Form_Load();
    // A language's names of the notations may outgrow the lists.
    WidenToText(lstFrom, this, scale);
    WidenToText(lstTo, this, scale);
    CountSizeStepsFromFixedSize(this);
    txtNum->setFocus();
}

void frmRoman::Form_Load()
{
    // Each item shows its notation in the user's language and keeps the command's name of it.
    const QString arabic = QtText(corvane::kNotationArabic);
    const QString roman = QtText(corvane::kNotationRoman);
    lstFrom->addItem(ShownText(corvane::kNotationArabic), arabic);
    lstTo->addItem(ShownText(corvane::kNotationArabic), arabic);
    lstFrom->addItem(ShownText(corvane::kNotationRoman), roman);
    lstTo->addItem(ShownText(corvane::kNotationRoman), roman);
    // Adding to an empty list picks its first item; nothing is picked when the window opens.
    lstFrom->setCurrentIndex(-1);
    lstTo->setCurrentIndex(-1);
}

void frmRoman::keyPressEvent(QKeyEvent* event)
{
    // The close button is the only way out: Escape does not close this window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmRoman::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Windows shows a tool window without activating it, and the keys would stay with the
    // main window, which this modal window blocks.
    activateWindow();
}

void frmRoman::cmdConvert_Click()
{
    const QString typed = txtNum->toPlainText();
    const std::string engineTyped = EngineText(typed);
    corvane::RomanConvertOutcome outcome;
    try {
        outcome =
            corvane::RunRomanConvert(engineTyped, EngineText(lstFrom->currentData().toString()),
                                     EngineText(lstTo->currentData().toString()), upperCase_);
    } catch (const std::bad_alloc&) { // no fault of the input: nothing changes
        ShowOutOfMemory(this);
        return;
    }
    if (!outcome.ran) return;
    // Upper case keeps every position, so the caret stays on its character, and the edit
    // can be undone.
    if (outcome.upperFrom < outcome.upperTo)
        txtNum->replace({UpperCaseEdit(typed, engineTyped, outcome)});
    txtNewNum->setPlainText(ShownOutput(outcome.output));
}
