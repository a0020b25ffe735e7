#pragma once
// frmRoman, the Roman numeral window: a fixed tool window opened modally from the main
// window's menu. It reads its controls, hands their texts to corvane::RunRomanConvert
// (roman_command.h) and applies the outcome: the upper-cased input, then the Roman
// numeral, the decimal digits or "Error". Each opening builds a new window.
#include "charset.h"

#include <QDialog>

class InputBox;
class OutputBox;
class PictureButton;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QShowEvent;

class frmRoman : public QDialog {
    Q_OBJECT
public:
    explicit frmRoman(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void cmdConvert_Click();

private:
    void BuildControls();
    void Form_Load();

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

    corvane::UpperCaseTable upperCase_;
};
