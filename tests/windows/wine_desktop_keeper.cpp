// Holds one hidden window for as long as a Wine test session lasts (cmake/wine-run.sh
// --begin starts it, --end stops the session). Wine closes its desktop, the explorer
// process, a moment after the last program with a window ends, and the next such program
// starts a new one, which keeps that program's output open and its shell calls waiting
// for seconds. Prints "ready" once the window stands; a second copy finds the first one's
// window, prints "ready" and ends.
#include <windows.h>

#include <cstdio>

namespace {

constexpr char windowClass[] = "CorvaneWineDesktopKeeper";

LRESULT CALLBACK KeeperProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) return 0; // only the end of the session ends it
    return DefWindowProcA(window, message, wParam, lParam);
}

} // namespace

int main()
{
    if (FindWindowA(windowClass, nullptr) != nullptr) {
        std::puts("ready");
        return 0;
    }
    WNDCLASSA keeper{};
    keeper.lpfnWndProc = KeeperProc;
    keeper.hInstance = GetModuleHandleA(nullptr);
    keeper.lpszClassName = windowClass;
    if (RegisterClassA(&keeper) == 0
        || CreateWindowExA(0, windowClass, windowClass, WS_OVERLAPPED, 0, 0, 1, 1, nullptr, nullptr,
                           keeper.hInstance, nullptr)
               == nullptr) {
        std::fprintf(stderr, "wine_desktop_keeper: no window (Windows error %lu)\n",
                     GetLastError());
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
    return 0;
}
