#pragma once
// Makes a push button the default button of a window that is not a dialog: Enter
// (Return or the keypad's Enter) anywhere in the window clicks it, also in the multi-line
// boxes, which would otherwise take Enter for a new line. Ctrl+Enter stays the control's
// (an InputBox types the line break).
//   MakeDefaultButton(this, cmdConvert, {txtNum, txtNewNum});
#include <QObject>

#include <initializer_list>

class QPushButton;
class QWidget;

class DefaultButtonKeys : public QObject {
    Q_OBJECT
public:
    DefaultButtonKeys(QWidget* window, QPushButton* button, std::initializer_list<QWidget*> boxes);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* button_;
};

// Installs the keys; the returned object belongs to the window.
DefaultButtonKeys* MakeDefaultButton(QWidget* window, QPushButton* button,
                                     std::initializer_list<QWidget*> boxes = {});
