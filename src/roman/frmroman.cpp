#include "frmroman.h"

#include "defaultbutton.h"
#include "enginetext.h"
#include "formcontrols.h"
#include "formstyle.h"
#include "outputbox.h"
#include "picturebutton.h"
#include "roman_command.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>

namespace {

// The engine's upper-cased copy of typed, one character for each character of typed,
// with every character that the single-byte copy could not hold, and so holds as "?",
// taken back from typed: upper case never touches those, and the input box keeps what
// was typed.
//   KeepUncoded(u"x\u4e00i", u"X?I") -> u"X\u4e00I"
QString KeepUncoded(const QString& typed, const QString& upper)
{
    QString kept;
    kept.reserve(typed.size());
    for (qsizetype i = 0, u = 0; i < typed.size() && u < upper.size(); ++u) {
        const bool pair =
            typed[i].isHighSurrogate() && i + 1 < typed.size() && typed[i + 1].isLowSurrogate();
        const qsizetype width = pair ? 2 : 1;
        if (upper[u] == u'?' && typed[i] != u'?')
            kept.append(QStringView(typed).mid(i, width));
        else
            kept.append(upper[u]);
        i += width;
    }
    return kept;
}

} // namespace

frmRoman::frmRoman(QWidget* parent)
    : QDialog(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      upperCase_(LocaleUpperCase())
{
    setObjectName(QStringLiteral("frmRoman"));
    setWindowTitle(QStringLiteral("Roman Numeral Converter"));
    setFixedSize(Twips(4950), Twips(2370));
    BuildControls();
    Form_Load();
    txtNum->setFocus();
}

void frmRoman::BuildControls()
{
    Frame2 = AddFrame(this, "Frame2", QStringLiteral("input"), Twips(0, 0, 4950, 1215));
    Label1_0 =
        AddLabel(Frame2, "Label1_0", QStringLiteral("whole number (Arabic or Roman):"), 210, 240);
    txtNum = new QPlainTextEdit(Frame2);
    SetUpBox(txtNum, "txtNum", Label1_0->text(), Twips(210, 480, 2490, 555));
    Label1_2 = AddLabel(Frame2, "Label1_2", QStringLiteral("from:"), 2925, 480);
    lstFrom = AddChoiceList(Frame2, "lstFrom", Label1_2, Twips(2910, 720, 855, 300));
    Label1_3 = AddLabel(Frame2, "Label1_3", QStringLiteral("to:"), 3915, 480);
    lstTo = AddChoiceList(Frame2, "lstTo", Label1_3, Twips(3915, 720, 855, 300));

    Frame1 = AddFrame(this, "Frame1", QStringLiteral("output"), Twips(0, 1275, 3375, 1095));
    txtNewNum = new OutputBox(Frame1);
    SetUpBox(txtNewNum, "txtNewNum", Frame1->title(), Twips(210, 360, 2970, 555));

    Frame3 = AddFrame(this, "Frame3", QString(), Twips(3480, 1275, 1470, 1095));
    cmdConvert = AddConvertButton(Frame3, QStringLiteral(":/icons/roman.png"));
    connect(cmdConvert, &QPushButton::clicked, this, &frmRoman::cmdConvert_Click);
    MakeDefaultButton(this, cmdConvert, {txtNum, txtNewNum});

    setTabOrder(txtNum, lstFrom);
    setTabOrder(lstFrom, lstTo);
    setTabOrder(lstTo, cmdConvert);
    setTabOrder(cmdConvert, txtNewNum);
}

void frmRoman::Form_Load()
{
    const QString arabic = QtText(corvane::kNotationArabic);
    const QString roman = QtText(corvane::kNotationRoman);
    lstFrom->addItem(arabic);
    lstTo->addItem(arabic);
    lstFrom->addItem(roman);
    lstTo->addItem(roman);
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
    const QString typed = TypedText(*txtNum);
    const corvane::RomanConvertOutcome outcome =
        corvane::RunRomanConvert(EngineText(typed), EngineText(lstFrom->currentText()),
                                 EngineText(lstTo->currentText()), upperCase_);
    if (!outcome.ran) return;
    // Upper case keeps every position, so the cursor stays on its character. A text that
    // is upper case already is left alone: rewriting a long one costs the stock box seconds.
    QString upper = QtText(outcome.upperInput);
    if (upper != typed) {
        upper = KeepUncoded(typed, upper);
        if (upper != typed) ReplaceText(txtNum, upper);
    }
    txtNewNum->setPlainText(QtText(outcome.output));
}
