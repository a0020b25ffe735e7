#!/usr/bin/python3
"""What a screen reader hears from the text boxes, through a real AT-SPI client.

    dbus-run-session -- /usr/bin/python3 atspi_textboxes.py PROBE

Starts a private Xvfb with openbox, and PROBE (textboxes_probe) on it with Qt's AT-SPI bridge
always on, in the D-Bus session this runs in (whose accessibility bus D-Bus starts). Then,
with pyatspi, it clicks into each box and presses keys there with xdotool, as a user does,
and counts the events each box sends: the input box must send as many caret moves, text
changes and selection changes as the stock QPlainTextEdit beside it, and the output box
as many as a read-only one; the text attributes must be the stock box's. Exits 0 when
they agree, 1 with what differed.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "bench"))
from xvfb import start_openbox, start_xvfb, x_environment  # noqa: E402
from verdict import verdict  # noqa: E402

import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

EVENTS = ("object:text-caret-moved", "object:text-changed:insert",
          "object:text-changed:delete", "object:text-selection-changed")
# Keys pressed in each box after the click, as xdotool names them.
KEYS = ["Right", "Right", "Left", "End", "Home", "ctrl+Right", "ctrl+Right", "Down", "Up",
        "shift+Right", "shift+Right", "Left", "ctrl+End", "shift+Home", "ctrl+Home"]
TYPED = ["7", "x", "BackSpace", "Delete"]


def pump(seconds):
    """Runs the GLib loop that delivers AT-SPI events for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def settle(counts, quiet=1.0, limit=20.0):
    """Pumps events until none has arrived for quiet seconds (at most limit)."""
    start = time.monotonic()
    last = sum(counts.values())
    quiet_since = time.monotonic()
    while time.monotonic() - start < limit:
        pump(0.1)
        now = sum(counts.values())
        if now != last:
            last, quiet_since = now, time.monotonic()
        elif time.monotonic() - quiet_since >= quiet:
            return


def find(root, name):
    if root is None:
        return None
    if root.name == name and root.getRoleName() in ("text", "editable text", "entry"):
        return root
    for i in range(root.childCount):
        found = find(root.getChildAtIndex(i), name)
        if found is not None:
            return found
    return None


def probe_application(timeout=30.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            application = desktop.getChildAtIndex(i)
            if application is not None and find(application, "stock output") is not None:
                return application
        pump(0.2)
    sys.exit("FAIL: the probe did not appear on the accessibility bus")


def main():
    probe = sys.argv[1]
    xvfb, display = start_xvfb()
    env = x_environment(display)
    env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    window_manager = start_openbox(env)
    program = subprocess.Popen([probe], env=env, stderr=subprocess.DEVNULL)
    failures = []
    try:
        application = probe_application()
        boxes = {name: find(application, name)
                 for name in ("ours", "stock", "output", "stock output")}
        counts = {}
        heard_in_order = []

        def heard(event):
            source = event.source.name if event.source is not None else ""
            key = (source, event.type)
            counts[key] = counts.get(key, 0) + 1
            heard_in_order.append((source, event.type, event.detail1, event.detail2))

        pyatspi.Registry.registerEventListener(heard, *EVENTS)
        # Heard, the focus events also keep the client's copy of the boxes' states fresh.
        pyatspi.Registry.registerEventListener(lambda event: None, "object:state-changed:focused")
        xdotool = ["xdotool"]
        subprocess.run(xdotool + ["search", "--sync", "--name", "text boxes beside stock ones",
                                  "windowactivate", "--sync"], env=env, check=True, timeout=30)
        for name, box in boxes.items():
            extents = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            x, y = extents.x + 20, extents.y + 8
            # The window manager gives the window the focus a moment after it shows.
            deadline = time.monotonic() + 20
            while True:
                subprocess.run(xdotool + ["mousemove", str(x), str(y), "click", "1"], env=env,
                               check=True, timeout=10)
                pump(0.3)
                box.clear_cache()  # the state as it is now, not as last heard
                if box.getState().contains(pyatspi.STATE_FOCUSED):
                    break
                if time.monotonic() > deadline:
                    sys.exit(f"FAIL: a click did not give {name} the focus")
            settle(counts, quiet=0.5)
            keys = KEYS + (TYPED if "output" not in name else [])
            subprocess.run(xdotool + ["key", "--delay", "60"] + keys, env=env, check=True,
                           timeout=30)
            settle(counts)

        # The events are compared for the keys and clicks above; the gestures below are
        # compared by what the text and X11's primary selection hold after each.
        heard_for_keys = dict(counts)

        # The same gestures in both editable boxes.
        def gestures(box):
            text = box.queryText()
            def at(offset):
                extents = text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
                return extents[0] + max(1, extents[2]) // 3, extents[1] + extents[3] // 2

            def primary():
                result = subprocess.run(["xclip", "-o", "-selection", "primary"], env=env,
                                        capture_output=True, text=True, timeout=10)
                return result.stdout

            seen = []
            x, y = at(0)
            subprocess.run(xdotool + ["mousemove", str(x), str(y), "click", "1", "key", "ctrl+a"],
                           env=env, check=True, timeout=10)
            settle(counts, quiet=0.5)
            seen.append(("ctrl+a", primary()))
            x, y = at(3)
            subprocess.run(xdotool + ["mousemove", str(x), str(y), "click", "--repeat", "2",
                                      "--delay", "80", "1"], env=env, check=True, timeout=10)
            settle(counts, quiet=0.5)
            seen.append(("double click", primary()))
            # Drag the double-clicked word to the start of the text.
            end_x, end_y = at(0)
            subprocess.run(xdotool + ["sleep", "0.6", "mousemove", str(x), str(y), "mousedown", "1",
                                      "mousemove", str(x + 4), str(y), "sleep", "0.2",
                                      "mousemove", str(end_x + 1), str(end_y), "sleep", "0.2",
                                      "mousemove", str(end_x), str(end_y), "sleep", "0.2",
                                      "mouseup", "1"], env=env, check=True, timeout=20)
            settle(counts, quiet=0.5)
            seen.append(("drag of the word", text.getText(0, -1)))
            return seen

        for ours, stock in (("ours", "stock"),):
            our_seen, stock_seen = gestures(boxes[ours]), gestures(boxes[stock])
            print(f"gestures {ours}: {our_seen}\n         {stock}: {stock_seen}")
            if our_seen != stock_seen:
                failures.append(f"after the same gestures {ours} had {our_seen}, "
                                f"{stock} {stock_seen}")

        def count(name, kind):
            return heard_for_keys.get((name, kind), 0)

        for ours, stock in (("ours", "stock"), ("output", "stock output")):
            for kind in EVENTS:
                if "output" in ours and "text-changed" in kind:
                    continue
                print(f"{kind:34} {ours}: {count(ours, kind):3}   {stock}: {count(stock, kind):3}")
                if count(ours, kind) != count(stock, kind):
                    failures.append(f"{ours} sent {count(ours, kind)} {kind}, "
                                    f"{stock} {count(stock, kind)}")
            if count(ours, "object:text-caret-moved") == 0:
                failures.append(f"{ours} sent no caret moves")
            our_attributes = boxes[ours].queryText().getAttributes(0)
            stock_attributes = boxes[stock].queryText().getAttributes(0)
            print(f"attributes {ours}: {our_attributes}\n           {stock}: {stock_attributes}")
            if our_attributes != stock_attributes:
                failures.append(f"{ours} has the attributes {our_attributes}, "
                                f"{stock} {stock_attributes}")
    finally:
        for process in (program, window_manager, xvfb):
            process.kill()
            process.wait()
    if os.environ.get("ATSPI_EVENTS"):
        for event in heard_in_order:
            print(*event)
    return verdict(failures)


if __name__ == "__main__":
    sys.exit(main())
