#pragma once
// A drop-down list that hands its drop-down its font when the drop-down first opens. Qt
// makes the drop-down at every font change just to give it the font, so each list of a
// window cost its start a drop-down that may never open.
//   auto* list = new ChoiceList(parent);
//   list->setFont(FormScale().Font(Face::Verdana, 6.75)); // no drop-down made yet
#include <QComboBox>

class ChoiceList : public QComboBox {
public:
    using QComboBox::QComboBox;

    void showPopup() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    bool dropDownFontDue_ = false;
};
