#pragma once
// frmAbout: the modal About window. Every text is fixed at build time; the mail link and
// the system-information tool go through the platform services it is given, which must
// outlive it (the main window passes on those that main.cpp made). Each opening builds a
// new window, so nothing carries over between openings.
//   frmAbout about(services, this);
//   about.exec();
#include "platform.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(const corvane::platform::Services& services, QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void cmdOK_Click();
    void cmdSysInfo_Click();

private:
    void lblEmail_Click();
    void lblEmail_MouseDown();
    void lblEmail_MouseUp();
    void StartSysInfo();
    // The link's and the separator's colours from the window's palette (formcolours.h).
    void ApplyColours();

    corvane::platform::Services services_;
    QFrame* Frame1;
    QLabel* picIcon;
    QLabel* lblTitle;
    QLabel* lblVersion;
    QLabel* lblDescription;
    QWidget* Line1_1;
    QWidget* Line1_0;
    QLabel* lblDisclaimer;
    QPushButton* cmdOK;
    QPushButton* cmdSysInfo;
    QLabel* lblCopyright;
    QLabel* lblCity;
    QLabel* Label3;
    QLabel* lblEmail;
    bool emailClickArmed_ = false; // a plain left press on lblEmail, waiting for its release
    bool emailPressed_ = false;    // a mouse button held down on lblEmail
};
