#pragma once
// A message box that keeps every line of its text on one line, so a two-sentence message
// with a line feed between them reads as two lines. The stock box wraps any text wider
// than 500 pixels; this one wraps only a line wider than the screen.
//   WholeLineMessageBox box(QMessageBox::Critical, title, "first line\nsecond line",
//   QMessageBox::Ok, this); box.exec();
#include <QMessageBox>

class WholeLineMessageBox : public QMessageBox {
    Q_OBJECT
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* event) override;

private:
    void KeepLinesWhole();
};

// Says in a critical message box over parent, titled as the program, that memory ran out:
// for a command that could not finish for want of memory, which is no fault of the input.
void ShowOutOfMemory(QWidget* parent);
