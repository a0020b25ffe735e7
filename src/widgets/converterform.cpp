/*
 * Builds a converter window's controls from a layout table, container by container. The scale
 * comes first because every place in twips is turned into pixels through it. Each frame is then
 * made before what it holds, and each label before the box or list it names. The pointers land in
 * the caller's struct, while the widgets belong to their Qt parents.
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
    // The class name is the translation context, so the window's own constructor must have been
    // entered: from a base class's constructor metaObject() would name the base, and the lookup
    // would miss.
    return QCoreApplication::translate(client->window()->metaObject()->className(), text);
}

} // namespace

FormScale BuildConverterControls(QWidget* client, const ConverterLayout& layout,
                                 ConverterControls& controls)
{
    const FormScale scale = FormScale::ForWindow(client, layout.client, kFormTexts);
    scale.ApplyToWindow(client->window());
    client->setFixedSize(scale.Pixels(layout.client));
    SetFormStyle(client, scale);
    ConverterControls& c = controls;
    const auto label = [&scale](QWidget* parent, const char* name, const FormControl& control) {
        return AddLabel(parent, scale, name, Caption(parent, control.caption), control.twips);
    };
    const auto frame = [&scale](QWidget* parent, const char* name, const FormControl& control) {
        return AddFrame(parent, scale, name, Caption(parent, control.caption), control.twips);
    };

    c.Frame2 = frame(client, "Frame2", layout.Frame2);
    c.Label1_0 = label(c.Frame2, "Label1_0", layout.Label1_0);
    c.txtNum = new InputBox(c.Frame2);
    // The box takes its label's translated text, so the label must exist by now.
    SetUpBox(c.txtNum, scale, "txtNum", c.Label1_0->text(), layout.txtNum.twips);
    c.Label1_2 = label(c.Frame2, "Label1_2", layout.Label1_2);
    c.lstFrom = AddChoiceList(c.Frame2, scale, "lstFrom", c.Label1_2, layout.lstFrom.twips);
    c.Label1_3 = label(c.Frame2, "Label1_3", layout.Label1_3);
    c.lstTo = AddChoiceList(c.Frame2, scale, "lstTo", c.Label1_3, layout.lstTo.twips);

    c.Frame1 = frame(client, "Frame1", layout.Frame1);
    c.txtNewNum = new OutputBox(c.Frame1);
    // No label stands beside this box; the frame's title names it.
    SetUpBox(c.txtNewNum, scale, "txtNewNum", c.Frame1->title(), layout.txtNewNum.twips);

    c.Frame3 = frame(client, "Frame3", layout.Frame3);
    c.cmdConvert =
        AddPictureButton(c.Frame3, scale, "cmdConvert", Caption(client, layout.cmdConvert.caption),
                         Caption(client, layout.cmdConvertToolTip),
                         QString::fromUtf8(layout.cmdConvertPicture), layout.cmdConvert.twips);
    MakeDefaultButton(client->window(), c.cmdConvert, {c.txtNum, c.txtNewNum});

    // Each call places the second widget right after the first, so the chain must run front to
    // back. Left to creation order, txtNewNum would come before cmdConvert.
    QWidget::setTabOrder(c.txtNum, c.lstFrom);
    QWidget::setTabOrder(c.lstFrom, c.lstTo);
    QWidget::setTabOrder(c.lstTo, c.cmdConvert);
    QWidget::setTabOrder(c.cmdConvert, c.txtNewNum);
    return scale;
}
