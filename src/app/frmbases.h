#pragma once
// frmBases, the main window: the base converter. It reads its controls, hands their texts
// to corvane::RunBaseConvert (src/convert) and applies the outcome: the trimming of the
// input, then the output text or the "Input Error" message. It owns NUMDECIMALS, which the
// precision command sets. The Roman and About windows open from its menu bar; the About
// window gets the platform services that main.cpp made once and handed to this window,
// which must outlive it.
#include "charset.h"
#include "platform.h"

#include <QMainWindow>

#include <cstdint>

class InputBox;
class OutputBox;
class PictureButton;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;

class frmBases : public QMainWindow {
    Q_OBJECT
public:
    explicit frmBases(const corvane::platform::Services& services, QWidget* parent = nullptr);

    std::int16_t numDecimals() const { return NUMDECIMALS; }

private slots:
    void cmdConvert_Click();
    void mnuRoman_Click();
    void mnuPrecision_Click();
    void mnuAbout_Click();

private:
    void BuildControls();
    void BuildMenu();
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
    QAction* mnuRoman = nullptr;
    QAction* mnuPrecision = nullptr;
    QAction* mnuAbout = nullptr;

    corvane::platform::Services services_;
    std::int16_t NUMDECIMALS = 0;
    // Built once: the locale does not change while the program runs.
    corvane::UpperCaseTable upperCase_;
};
