#pragma once
// The controls of the converter windows (converterform.h builds them): frames, labels,
// choice lists and text boxes at their design places in twips, in the form's fonts, and
// the picture button, all made into this desktop's pixels and fonts by a FormScale.
//   SetFormStyle(client, scale);
//   QGroupBox* frame = AddFrame(client, scale, "Frame2", QStringLiteral("input"),
//                               {0, 0, 4470, 1215});
#include "formstyle.h"

#include <QRect>
#include <QString>

class PictureButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QWidget;
class TextBox;

// The texts of the controls made here: the frames' captions and the picture button's,
// the labels' and lists', and the text boxes'.
inline constexpr double kFrameFontPoints = 8.25;
inline constexpr double kSmallFontPoints = 6.75;
inline constexpr double kBoxFontPoints = 9;
inline constexpr DesignText kFormTexts[] = {{Face::Verdana, kFrameFontPoints, true},
                                            {Face::Verdana, kSmallFontPoints},
                                            {Face::Fixedsys, kBoxFontPoints}};

// The look of the frames and choice lists inside window, one style sheet for all of them
// (parsed once, not once for each control). Call it before adding the controls.
void SetFormStyle(QWidget* window, const FormScale& scale);

// A frame with its caption in bold Verdana 8.25; an empty caption draws the frame alone.
QGroupBox* AddFrame(QWidget* parent, const FormScale& scale, const char* name,
                    const QString& caption, const QRect& twips);

// A label in Verdana 6.75 at the left and top of twips, sized to its text.
QLabel* AddLabel(QWidget* parent, const FormScale& scale, const char* name, const QString& text,
                 const QRect& twips);

// A drop-down list that allows choosing only, in Verdana 6.75, named for the label.
QComboBox* AddChoiceList(QWidget* parent, const FormScale& scale, const char* name,
                         const QLabel* label, const QRect& twips);

// Both text boxes of a window, in Fixedsys at their place. They hold numerals, which read
// from left to right in every language.
void SetUpBox(TextBox* box, const FormScale& scale, const char* name, const QString& accessibleName,
              const QRect& twips);

// A button with the picture (named as DesignPicture() names it) above its caption, in bold
// Verdana 8.25; its accessible name is the caption without the access key's "&".
PictureButton* AddPictureButton(QWidget* parent, const FormScale& scale, const char* name,
                                const QString& caption, const QString& toolTip,
                                const QString& picture, const QRect& twips);
