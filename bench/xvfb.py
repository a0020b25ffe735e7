"""What the start-up benchmarks and the Python tests share: a private Xvfb and openbox,
started as tests/support/xvfb.sh starts them for the shell scripts, and the main window's
title, which the tests and scripts find the window by too."""
import os
import subprocess
import sys
import time

SUPPORT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support")
with open(os.path.join(SUPPORT, "main_window_title.txt"), encoding="utf-8") as title_file:
    MAIN_WINDOW_TITLE = title_file.readline().rstrip("\n")


def start_xvfb():
    """Starts Xvfb on a display it picks itself; returns the process and the display name."""
    read_end, write_end = os.pipe()
    # -noreset: see xvfb_start in tests/support/xvfb.sh.
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,),
                            stderr=subprocess.DEVNULL)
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


def start_openbox(env):
    """Starts openbox on the X server of env and returns it once it manages the windows
    (for a minute at most, as a busy machine may need seconds): windows take the keyboard
    focus through it."""
    openbox = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + 60
    while openbox.poll() is None and time.monotonic() < deadline:
        check = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=env,
                               capture_output=True, text=True, check=False)
        if "window id" in check.stdout:
            return openbox
        time.sleep(0.05)
    openbox.kill()
    sys.exit("openbox did not start")
