#include "formcontrols.h"

#include "formstyle.h"
#include "picturebutton.h"

#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

const QString kVerdana = QStringLiteral("Verdana");
const QString kFixedsys = QStringLiteral("Fixedsys");
constexpr double kFrameFontSize = 8.25;
constexpr double kSmallFontSize = 6.75;
constexpr double kBoxFontSize = 9;
// Blank pixels around the text of an input box, as in the output box. The stock margin
// of 4 leaves the one-line box too low for a whole line, so the box could scroll its
// only line out of view.
constexpr int kBoxTextMargin = 2;

} // namespace

QGroupBox* AddFrame(QWidget* parent, const char* name, const QString& caption, QRect geometry)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    frame->setFont(FormFont(kVerdana, kFrameFontSize, true));
    frame->setGeometry(geometry);
    // The caption sits on the frame's top line, a little in from the left, as on the
    // desktop the window was designed for; the children keep their designed places.
    frame->setStyleSheet(QStringLiteral(
        "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 6px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left;"
        " left: 6px; top: -1px; padding: 0 2px; }"));
    return frame;
}

QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(FormFont(kVerdana, kSmallFontSize));
    label->move(Twips(left), Twips(top));
    label->adjustSize();
    return label;
}

QComboBox* AddChoiceList(QWidget* parent, const char* name, const QLabel* label, QRect geometry)
{
    // A scrolling drop-down of a few rows rather than a menu of every item, and a small
    // inset, so that "Roman" fits the narrow list whole. The list takes its style before
    // it joins the frame: under the frame's style sheet it would already have chosen the
    // menu's look, whose drop-down has neither scroll bar nor scroll arrows.
    auto* list = new QComboBox;
    list->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; padding-left: 2px; }"));
    list->setParent(parent);
    list->setObjectName(QLatin1String(name));
    list->setEditable(false);
    list->setMaxVisibleItems(8);
    list->setFont(FormFont(kVerdana, kSmallFontSize));
    list->setGeometry(geometry);
    list->setAccessibleName(label->text());
    return list;
}

void SetUpBox(QWidget* box, const char* name, const QString& accessibleName, QRect geometry)
{
    box->setObjectName(QLatin1String(name));
    box->setFont(FormFont(kFixedsys, kBoxFontSize));
    box->setGeometry(geometry);
    box->setAccessibleName(accessibleName);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(box)) {
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    if (auto* edit = qobject_cast<QPlainTextEdit*>(box)) {
        edit->setLineWrapMode(QPlainTextEdit::NoWrap);
        edit->setTabChangesFocus(true);
        edit->document()->setDocumentMargin(kBoxTextMargin);
    }
}

PictureButton* AddConvertButton(QWidget* parent, const QString& picture)
{
    auto* button = new PictureButton(parent);
    button->setObjectName(QStringLiteral("cmdConvert"));
    button->setText(QStringLiteral("&convert"));
    button->setIcon(QIcon(picture));
    button->setFont(FormFont(kVerdana, kFrameFontSize, true));
    button->setGeometry(Twips(90, 165, 1290, 855));
    button->setToolTip(QStringLiteral("Convert Number to New Base"));
    button->setAccessibleName(QStringLiteral("convert"));
    button->setAccessibleDescription(button->toolTip());
    QPalette white = button->palette();
    white.setColor(QPalette::Button, Qt::white);
    button->setPalette(white);
    return button;
}

void ReplaceText(QPlainTextEdit* box, const QString& text, qsizetype removedBeforeCursor)
{
    QTextCursor cursor = box->textCursor();
    const auto position = static_cast<int>(
        std::clamp<qsizetype>(cursor.position() - removedBeforeCursor, 0, text.size()));
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
    cursor.setPosition(position);
    box->setTextCursor(cursor);
}

QString TypedText(const QPlainTextEdit& box)
{
    QString text = box.document()->toRawText();
    for (QChar& c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = QLatin1Char('\n');
    }
    return text;
}
