// Starts exactly as corvane does, then prints the wall-clock times (nanoseconds since the
// epoch) at which the main window's first paint has been flushed, main() was entered,
// QApplication was made, the window was made and show() returned, in that order on one
// line, and quits. With --stock it shows the same controls made of Qt's stock widgets
// instead (stock_window.h), what Qt's own widgets cost; with --bare an empty QMainWindow,
// the floor that Qt itself sets.
//   corvane-startup-probe [--stock | --bare]
#include "frmbases.h"
#include "languages.h"
#include "native_platform.h"
#include "stock_window.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QMainWindow>
#include <QTimer>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

enum Mark { kMain, kApplication, kWindow, kShown, kMarks };
std::array<long long, kMarks> marks{};

long long Now()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now).count();
}

// Its own function, so that a profiler can stop counting here: valgrind
// --dump-before='*ReportFirstPaint*' writes what the start cost up to the first paint.
[[gnu::noinline]] void ReportFirstPaint(long long painted)
{
    std::printf("%lld %lld %lld %lld %lld\n", painted, marks[kMain], marks[kApplication],
                marks[kWindow], marks[kShown]);
    std::fflush(stdout);
}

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
                ReportFirstPaint(Now());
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
    marks[kMain] = Now();
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    const bool stock = argc > 1 && std::strcmp(argv[1], "--stock") == 0;
    if (!bare) Q_INIT_RESOURCE(corvane);
    QApplication app(argc, argv);
    marks[kApplication] = Now();
    // The services only for corvane, made as main.cpp makes them; they outlive the window.
    corvane::platform::NativeServices native;
    std::unique_ptr<QMainWindow> window;
    if (bare) {
        window = std::make_unique<QMainWindow>();
        window->setWindowTitle(QStringLiteral("bare"));
    } else if (stock) {
        window = MakeStockWindow();
    } else {
        // The translations of the user's language, from where corvane finds them.
        InstallTranslations(DesktopLanguages(),
                            TranslationFolders(QStringLiteral(CORVANE_PROGRAM_DIR)));
        native = corvane::platform::MakeNativeServices();
        window = std::make_unique<frmBases>(native.View());
    }
    marks[kWindow] = Now();
    FirstPaint probe;
    window->installEventFilter(&probe);
    window->show();
    marks[kShown] = Now();
    return QApplication::exec();
}
