#pragma once
// The two converter windows, frmBases and frmRoman, share one design: an "input" frame
// with the number's box and the two lists with their labels, an "output" frame with the
// result's box, and a frame holding the picture button that converts. A ConverterLayout
// holds what differs between them, the captions and the places in twips; one builder makes
// the controls of either from it, so a control is added to both windows in one place.
//   const ConverterLayout kLayout{.client = {4470, 2370}, .Frame2 = {"input", {0, 0, ...}}, ...};
//   BuildConverterControls(client, kLayout, *this); // frmBases derives from ConverterControls
#include "formstyle.h"

#include <QRect>
#include <QSize>

class InputBox;
class OutputBox;
class PictureButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QWidget;

// A control as designed: its caption (nullptr for none) and its place in its container,
// in twips. The window shows the caption in the user's language: mark it for translation
// in the context of the window's class, QT_TRANSLATE_NOOP("frmBases", "input"). A label sizes
// itself to its text, so only its left and top are used.
struct FormControl {
    const char* caption = nullptr;
    QRect twips;
};

struct ConverterLayout {
    QSize client; // the client area, in twips
    FormControl Frame2;
    FormControl Label1_0; // names txtNum
    FormControl txtNum;
    FormControl Label1_2; // names lstFrom
    FormControl lstFrom;
    FormControl Label1_3; // names lstTo
    FormControl lstTo;
    FormControl Frame1; // names txtNewNum
    FormControl txtNewNum;
    FormControl Frame3;
    FormControl cmdConvert;
    const char* cmdConvertToolTip = nullptr;
    const char* cmdConvertPicture = nullptr; // its name, as DesignPicture() takes it
};

// The controls of a converter window by their design names, each with that object name.
struct ConverterControls {
    QGroupBox* Frame2 = nullptr;
    QLabel* Label1_0 = nullptr;
    InputBox* txtNum = nullptr;
    QLabel* Label1_2 = nullptr;
    QComboBox* lstFrom = nullptr;
    QLabel* Label1_3 = nullptr;
    QComboBox* lstTo = nullptr;
    QGroupBox* Frame1 = nullptr;
    OutputBox* txtNewNum = nullptr;
    QGroupBox* Frame3 = nullptr;
    PictureButton* cmdConvert = nullptr;
};

// Makes the controls of layout in client, which is the window or its central widget
// already in the window, and fixes client to the layout's size, all grown with the user's
// font and mirrored in a right-to-left language as FormScale says. The keyboard focus moves
// in the order txtNum, lstFrom, lstTo, cmdConvert, txtNewNum; cmdConvert is the window's
// default button, which Enter clicks also in the boxes. The lists are empty and the
// button's click is not connected: both are the window's to do. Returns the scale the
// controls were made at.
FormScale BuildConverterControls(QWidget* client, const ConverterLayout& layout,
                                 ConverterControls& controls);
