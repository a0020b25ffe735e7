"""What the start-up benchmarks share: a private Xvfb, the same X server that
tests/support/xvfb.sh starts for the tests and scripts, and the main window's title, which
the tests and scripts find the window by too."""
import os
import subprocess
import sys

SUPPORT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support")
with open(os.path.join(SUPPORT, "main_window_title.txt"), encoding="utf-8") as title_file:
    MAIN_WINDOW_TITLE = title_file.readline().rstrip("\n")


def start_xvfb():
    """Starts Xvfb on a display it picks itself; returns the process and the display name."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        display = pipe.readline().strip()
    if not display:
        xvfb.kill()
        sys.exit("Xvfb did not start")
    return xvfb, ":" + display


def x_environment(display):
    """The environment for a program on the private X server: there, whatever desktop the
    caller runs (Wayland, or QT_QPA_PLATFORM=offscreen), with Qt's own look."""
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    for name in ("WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE"):
        env.pop(name, None)
    return env
