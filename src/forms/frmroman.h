#pragma once
// frmRoman, the Roman numeral window: a fixed tool window opened modally from the main
// window's menu. It reads its controls, hands their texts to corvane::RunRomanConvert
// (roman_command.h) and applies the outcome: the upper-cased input, then the Roman
// numeral, the decimal digits or "Error". Each opening builds a new window.
#include "charset.h"
#include "converterform.h"

#include <QDialog>

class QKeyEvent;
class QShowEvent;

class frmRoman : public QDialog, private ConverterControls {
    Q_OBJECT
public:
    explicit frmRoman(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void cmdConvert_Click();

private:
    void Form_Load();

    // The controls Frame2 to cmdConvert come from ConverterControls.
    corvane::UpperCaseTable upperCase_;
};
