// Starts exactly as corvane does, then prints the wall-clock time (nanoseconds since the
// epoch) at which the main window's first paint has been flushed, and quits. With --bare
// it shows an empty QMainWindow instead, the floor that Qt itself sets.
//   corvane-startup-probe [--bare]
#include "frmbases.h"
#include "native_platform.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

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
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    if (!bare) Q_INIT_RESOURCE(corvane);
    QApplication app(argc, argv);
    // The services only for corvane, made as main.cpp makes them; they outlive the window.
    corvane::platform::NativeServices native;
    std::unique_ptr<QMainWindow> window;
    if (bare) {
        window = std::make_unique<QMainWindow>();
        window->setWindowTitle(QStringLiteral("bare"));
    } else {
        native = corvane::platform::MakeNativeServices();
        window = std::make_unique<frmBases>(native.View());
    }
    FirstPaint probe;
    window->installEventFilter(&probe);
    window->show();
    return QApplication::exec();
}
