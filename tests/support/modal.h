#pragma once
// Answers the next modal dialog from the test: arm before the action that opens it.
// The answer runs inside the dialog's own event loop, as a user's reply would.
//   ModalAnswer answer([](QWidget* dialog) { ... close it ... });
//   QTest::keyClick(button, Qt::Key_Return);
//   QVERIFY(answer.answered());
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QWidget*)> answer) : answer_(std::move(answer))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr || !dialog->isVisible()) return;
            timer_.stop();
            answered_ = true;
            answer_(dialog);
        });
        timer_.start(10);
    }

    bool answered() const { return answered_; }

private:
    std::function<void(QWidget*)> answer_;
    QTimer timer_;
    bool answered_ = false;
};
