/*
 * Builds the controls of a converter window from a layout of captions and places in twips, and
 * leaves the pointers in the caller's structure. Each frame is made before the controls inside it,
 * and each label before the box or list that takes it or its text, so the order of the steps
 * matters.
 */
#include "converterform.h"

#include "defaultbutton.h"
#include "formcontrols.h"
#include "formstyle.h"
#include "inputbox.h"
#include "outputbox.h"
#include "picturebutton.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QWidget>

namespace {

// A caption of the layout in the user's language: the layouts mark them for translation
// in the context of their window's class.
QString Caption(const QWidget* client, const char* text)
{
    if (text == nullptr) return {};
    // The class name is the translation context. In a call from frmRoman's constructor body,
    // metaObject() already answers as frmRoman, matching the layout's marks; from a base class
    // constructor it would name the base, and the lookup would miss.
    return QCoreApplication::translate(client->window()->metaObject()->className(), text);
}

QRect Place(const FormControl& control) { return Twips(control.twips); }

QLabel* Label(QWidget* parent, const char* name, const FormControl& label)
{
    // Only the label's left and top are used; the width and height in the layout have no effect
    // here.
    return AddLabel(parent, name, Caption(parent, label.caption), label.twips.left(),
                    label.twips.top());
}

QGroupBox* Frame(QWidget* parent, const char* name, const FormControl& frame)
{
    return AddFrame(parent, name, Caption(parent, frame.caption), Place(frame));
}

} // namespace

void BuildConverterControls(QWidget* client, const ConverterLayout& layout,
                            ConverterControls& controls)
{
    client->setFixedSize(Twips(layout.client.width()), Twips(layout.client.height()));
    SetFormStyle(client);
    ConverterControls& c = controls;

    c.Frame2 = Frame(client, "Frame2", layout.Frame2);
    c.Label1_0 = Label(c.Frame2, "Label1_0", layout.Label1_0);
    c.txtNum = new InputBox(c.Frame2);
    SetUpBox(c.txtNum, "txtNum", c.Label1_0->text(), Place(layout.txtNum));
    c.Label1_2 = Label(c.Frame2, "Label1_2", layout.Label1_2);
    c.lstFrom = AddChoiceList(c.Frame2, "lstFrom", c.Label1_2, Place(layout.lstFrom));
    c.Label1_3 = Label(c.Frame2, "Label1_3", layout.Label1_3);
    c.lstTo = AddChoiceList(c.Frame2, "lstTo", c.Label1_3, Place(layout.lstTo));

    c.Frame1 = Frame(client, "Frame1", layout.Frame1);
    c.txtNewNum = new OutputBox(c.Frame1);
    SetUpBox(c.txtNewNum, "txtNewNum", c.Frame1->title(), Place(layout.txtNewNum));

    c.Frame3 = Frame(client, "Frame3", layout.Frame3);
    c.cmdConvert =
        AddPictureButton(c.Frame3, "cmdConvert", Caption(client, layout.cmdConvert.caption),
                         Caption(client, layout.cmdConvertToolTip),
                         QString::fromUtf8(layout.cmdConvertPicture), Place(layout.cmdConvert));
    MakeDefaultButton(client->window(), c.cmdConvert, {c.txtNum, c.txtNewNum});

    // Each call puts its second widget right after its first, so the calls follow the chain from
    // start to end. The output box comes last, although it is created before the button.
    QWidget::setTabOrder(c.txtNum, c.lstFrom);
    QWidget::setTabOrder(c.lstFrom, c.lstTo);
    QWidget::setTabOrder(c.lstTo, c.cmdConvert);
    QWidget::setTabOrder(c.cmdConvert, c.txtNewNum);
}
