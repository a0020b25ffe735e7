#pragma once
// Waits for a window to be up and active before a test sends it keys (keys go to the active
// window only). A busy machine can take seconds to show and activate a window, and under
// Wine a window is active only once the window manager has handed it the keyboard focus,
// a round trip that a loaded machine can hold up for as long again. So these waits allow a
// minute, far more than a window needs, and return as soon as the window is active.
//   window->show();
//   QVERIFY(ActivateAndWait(window));      // a window the test shows, or wants back
//   QVERIFY(WaitUntilActive(dialog));      // a window that the program activates itself
//   QVERIFY(WaitUntilExposed(window));     // a window on the screen, for tests without keys
#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace corvane::test {

inline constexpr int kWindowPatienceMs = 60'000;

// Whether window itself has the keyboard focus. Not QWidget::isActiveWindow(), nor
// qWaitForWindowActive, which count an owned tool window as active while its owner is.
inline bool IsActive(const QWidget* window) { return QApplication::activeWindow() == window; }

// Waits, without helping, for a window that is shown to become active: for a window whose
// activation is the program's own work.
inline bool WaitUntilActive(QWidget* window)
{
    return QTest::qWaitFor([window] { return IsActive(window); }, kWindowPatienceMs);
}

// Waits for a window that is shown to be on the screen.
inline bool WaitUntilExposed(QWidget* window)
{
    return QTest::qWaitForWindowExposed(window, kWindowPatienceMs);
}

// Activates a window that is shown and waits until it is active. A window that is up but
// still not active a second later is asked again, as a platform may drop a request that
// comes while the window manager is still mapping the window.
inline bool ActivateAndWait(QWidget* window)
{
    const QDeadlineTimer deadline(kWindowPatienceMs);
    if (!QTest::qWaitForWindowExposed(window, int(deadline.remainingTime()))) return false;
    for (;;) {
        window->activateWindow();
        const int slice = int(std::min<qint64>(1000, deadline.remainingTime()));
        if (QTest::qWaitFor([window] { return IsActive(window); }, slice)) return true;
        if (deadline.hasExpired()) return false;
    }
}

} // namespace corvane::test
