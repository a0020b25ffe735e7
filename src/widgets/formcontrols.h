#pragma once
// The controls of the converter windows (converterform.h builds them): frames, labels,
// choice lists and text boxes placed in pixels with the form's fonts, and the picture
// button.
//   SetFormStyle(client);
//   QGroupBox* frame = AddFrame(client, "Frame2", QStringLiteral("input"), Twips(0, 0, 4470,
//   1215));
#include <QRect>
#include <QString>

class PictureButton;
class QComboBox;
class QGroupBox;
class QLabel;
class QWidget;
class TextBox;

// The look of the frames and choice lists inside window, one style sheet for all of them
// (parsed once, not once for each control). Call it before adding the controls.
void SetFormStyle(QWidget* window);

// A frame with its caption in bold Verdana 8.25; an empty caption draws the frame alone.
QGroupBox* AddFrame(QWidget* parent, const char* name, const QString& caption, QRect geometry);

// A label in Verdana 6.75 at left, top (twips), sized to its text.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& text, int left, int top);

// A drop-down list that allows choosing only, in Verdana 6.75, named for the label.
QComboBox* AddChoiceList(QWidget* parent, const char* name, const QLabel* label, QRect geometry);

// Both text boxes of a window, in Fixedsys at their place.
void SetUpBox(TextBox* box, const char* name, const QString& accessibleName, QRect geometry);

// A button with the picture (a resource path) above its caption, in bold
// Verdana 8.25; its accessible name is the caption without the access key's "&".
PictureButton* AddPictureButton(QWidget* parent, const char* name, const QString& caption,
                                const QString& toolTip, const QString& picture, QRect geometry);
