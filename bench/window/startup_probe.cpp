// Starts exactly as corvane does, then prints the wall-clock time (nanoseconds since the
// epoch) at which the main window's first paint has been flushed, and quits.
#include "frmbases.h"
#include "native_platform.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Runs once this paint pass and its flush to the screen are done.
            QTimer::singleShot(0, [] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                std::printf("%lld\n",
                            static_cast<long long>(
                                std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(corvane);
    QApplication app(argc, argv);
    const corvane::platform::NativeServices native = corvane::platform::MakeNativeServices();
    frmBases window(native.View());
    FirstPaint probe;
    window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
}
