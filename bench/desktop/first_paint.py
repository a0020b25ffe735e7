#!/usr/bin/env python3
"""Start-up of an installed corvane to its first painted window, on a private Xvfb.

    python3 bench/desktop/first_paint.py [PROGRAM] [RUNS]     (/usr/bin/corvane, 10)

Each run starts PROGRAM and watches the X server: the time is taken when the main window
(found by its title) is mapped and its contents are no longer one flat colour, measured
from the moment just before the process was started. The window is then closed as a
window manager's close box would. The first run warms the file cache
and is dropped; the figure is the median of the others.
"""
import ctypes
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
HERE = os.path.dirname(os.path.abspath(__file__))
CLOSE_WINDOW = os.path.join(HERE, "..", "..", "scripts", "x11-close-window.py")

sys.path.insert(0, os.path.join(HERE, ".."))
from xvfb import MAIN_WINDOW_TITLE, start_xvfb, x_environment  # noqa: E402

TITLE = MAIN_WINDOW_TITLE.encode()


class MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", MapEvent), ("pad", ctypes.c_long * 24)]


class Image(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int)]


def load_x11():
    x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x11.XPending.argtypes = [ctypes.c_void_p]
    x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
    x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
    x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
    x11.XGetImage.restype = ctypes.POINTER(Image)
    x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XFlush.argtypes = [ctypes.c_void_p]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    return x11


def window_name(x11, display, window):
    name = ctypes.c_char_p()
    if not x11.XFetchName(display, window, ctypes.byref(name)) or not name.value:
        return None
    return name.value


def painted(x11, display, window):
    """True once the window's contents are more than one flat colour."""
    w, h = ctypes.c_uint(), ctypes.c_uint()
    root, x, y, border, depth = (ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int(), ctypes.c_uint(),
                                 ctypes.c_uint())
    if not x11.XGetGeometry(display, window, ctypes.byref(root), ctypes.byref(x), ctypes.byref(y),
                            ctypes.byref(w), ctypes.byref(h), ctypes.byref(border),
                            ctypes.byref(depth)):
        return False
    image = x11.XGetImage(display, window, 0, 0, w.value, h.value, ALL_PLANES, Z_PIXMAP)
    if not image:
        return False
    data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * image.contents.height)
    x11.XFree(image.contents.data)
    x11.XFree(image)
    first = data[0:4]
    return data != first * (len(data) // 4)


def one_start(x11, display, program, env, timeout=20.0):
    root = x11.XDefaultRootWindow(display)
    x11.XSelectInput(display, root, SUBSTRUCTURE_NOTIFY_MASK)
    x11.XSync(display, 0)
    fd = x11.XConnectionNumber(display)
    before = time.monotonic()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window = None
    event = Event()
    try:
        while time.monotonic() - before < timeout:
            if window is None:
                if not x11.XPending(display):
                    select.select([fd], [], [], 0.05)
                    continue
                x11.XNextEvent(display, ctypes.byref(event))
                if event.type == MAP_NOTIFY and not event.xmap.override_redirect \
                        and window_name(x11, display, event.xmap.window) == TITLE:
                    window = event.xmap.window
            elif painted(x11, display, window):
                elapsed = (time.monotonic() - before) * 1000
                subprocess.run([sys.executable, CLOSE_WINDOW, str(window)], env=env, check=True)
                process.wait(timeout=10)
                return elapsed
            else:
                time.sleep(0.001)
        sys.exit("no painted window within %.0f s" % timeout)
    finally:
        x11.XSelectInput(display, root, 0)
        if process.poll() is None:
            process.kill()
            process.wait()


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else "/usr/bin/corvane"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    xvfb, display_name = start_xvfb()
    env = dict(x_environment(display_name), XDG_RUNTIME_DIR=tempfile.mkdtemp())
    try:
        x11 = load_x11()
        display = x11.XOpenDisplay(display_name.encode())
        if not display:
            sys.exit("cannot open " + display_name)
        times = [one_start(x11, display, program, env) for _ in range(runs + 1)][1:]
        print("%s: first painted window after a median of %.1f ms (min %.1f, max %.1f) over %d starts"
              % (program, statistics.median(times), min(times), max(times), runs))
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
