#pragma once
// frmBases, the main window: the base converter. It reads its controls, hands their texts
// to corvane::RunBaseConvert (src/convert) and applies the outcome: the trimming of the
// input, then the output text or the "Input Error" message. It owns NUMDECIMALS, which the
// precision command sets. The Roman and About windows open from its menu bar as modal
// windows that it owns; the About window gets the platform services that main.cpp made
// once and handed to this window, which must outlive it.
#include "charset.h"
#include "converterform.h"
#include "platform.h"

#include <QMainWindow>

#include <cstdint>

class QAction;

class frmBases : public QMainWindow, private ConverterControls {
    Q_OBJECT
public:
    explicit frmBases(const corvane::platform::Services& services, QWidget* parent = nullptr);

    // For the tests: the fraction digits that the next conversion gives.
    std::int16_t numDecimals() const { return NUMDECIMALS; }

private slots:
    void cmdConvert_Click();
    void mnuRoman_Click();
    void mnuPrecision_Click();
    void mnuAbout_Click();

private:
    void BuildMenu();
    void Form_Load();

    // The controls Frame2 to cmdConvert come from ConverterControls.
    QAction* mnuRoman = nullptr;
    QAction* mnuPrecision = nullptr;
    QAction* mnuAbout = nullptr;

    corvane::platform::Services services_;
    std::int16_t NUMDECIMALS = 0;
    // Built once: the locale does not change while the program runs.
    corvane::UpperCaseTable upperCase_;
};
