#pragma once
// Answers the next modal dialog from the test: arm before the action that opens it.
// The answer runs inside the dialog's own event loop, as a user's reply would. A modal
// window that is up already when the answer is armed (an About window that the test
// shows) is not the one answered; a dialog that opens over it is.
//   ModalAnswer answer([](QWidget* dialog) { ... close it ... });
//   QTest::keyClick(button, Qt::Key_Return);
//   QVERIFY(answer.answered());
// An action that must open no dialog runs with NoDialog armed: it closes any dialog that
// comes up, so that the action returns and the check after it fails there instead of the
// test hanging in the dialog until its time-out.
//   const NoDialog none;
//   QTest::mouseClick(button, Qt::LeftButton);
//   QVERIFY2(none.clean(), qPrintable(none.seen()));
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QWidget*)> answer)
        : answer_(std::move(answer)), upAlready_(QApplication::activeModalWidget())
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (dialog == nullptr || dialog == upAlready_ || !dialog->isVisible()) return;
            timer_.stop();
            answered_ = true;
            seen_ =
                QStringLiteral("%1 \"%2\"")
                    .arg(QLatin1String(dialog->metaObject()->className()), dialog->windowTitle());
            answer_(dialog);
        });
        timer_.start(10);
    }

    bool answered() const { return answered_; }
    // The class and title of the dialog answered, or the empty text.
    QString seen() const { return seen_; }

private:
    std::function<void(QWidget*)> answer_;
    QPointer<QWidget> upAlready_;
    QTimer timer_;
    bool answered_ = false;
    QString seen_;
};

class NoDialog {
public:
    NoDialog()
        : closer_([](QWidget* dialog) {
              if (auto* box = qobject_cast<QDialog*>(dialog))
                  box->reject();
              else
                  dialog->close();
          })
    {
    }

    bool clean() const { return !closer_.answered(); }
    QString seen() const { return QStringLiteral("a dialog came up: ") + closer_.seen(); }

private:
    ModalAnswer closer_;
};
