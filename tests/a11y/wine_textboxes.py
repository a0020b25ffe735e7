#!/usr/bin/python3
"""The text boxes as a Windows accessibility client sees them, under Wine.

    wine_textboxes.py CLIENT PROBE WINE_RUN...

WINE_RUN is the command that runs a Windows program in the test session's Wine prefix
(cmake/wine-run.sh STATE_DIR WINE); the session's display is in STATE_DIR/display.
Starts PROBE (textboxes_probe.exe) and CLIENT (a11y_client.exe) beside it, logs what UI
Automation and MSAA give the client of the window, then clicks into each box and presses
keys there with xdotool. After each step it reads the system caret, the one that magnifiers
and on-screen keyboards follow, through the client: in the input box it must follow the
caret as in the stock QPlainTextEdit, to the same places within the box, and in both
read-only boxes there must be none, as in a read-only QPlainTextEdit. The events that the
client hears while each box is used must be the stock box's. Exits 0 when all agree, 1
with what differed.
"""
import os
import subprocess
import sys
import time

from verdict import verdict

TITLE = "text boxes beside stock ones"
# Keys after a click at the end of the last line; each moves the caret somewhere new.
KEYS = ["ctrl+Home", "Right", "End", "Down", "Up", "Home", "ctrl+Right", "ctrl+End",
        "shift+Home", "ctrl+Home", "7", "BackSpace"]
# However busy the machine, a key reaches the window within this time.
PATIENCE = 60.0


class Client:
    """The accessibility client, a command a line and an answer ending with "end"."""

    def __init__(self, command):
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, encoding="utf-8")

    def answer(self):
        lines = []
        for line in self.process.stdout:
            line = line.rstrip("\r\n")
            if line == "end":
                return lines
            lines.append(line)
        sys.exit("FAIL: the client ended: " + " / ".join(lines))

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return self.answer()

    def caret(self):
        """The system caret's top left in the window, or None."""
        line = self.ask("caret")[0]
        fields = line.split()
        if fields[:2] == ["caret", "none"]:
            return None
        if fields[0] != "caret" or len(fields) != 3:
            sys.exit("FAIL: the client said " + line)
        return int(fields[1]), int(fields[2])


def main():
    client_exe, probe_exe, *wine_run = sys.argv[1:]
    with open(os.path.join(wine_run[1], "display"), encoding="ascii") as display:
        env = dict(os.environ, DISPLAY=display.read().strip())
    probe = subprocess.Popen(wine_run + [probe_exe], stdout=subprocess.PIPE, text=True, env=env)
    client = None
    failures = []
    try:
        boxes = {}
        for line in probe.stdout:
            fields = line.split()
            if fields[:1] == ["box"]:
                boxes[" ".join(fields[1:-4])] = [int(field) for field in fields[-4:]]
            if len(boxes) == 4:
                break
        if len(boxes) != 4:
            sys.exit("FAIL: the probe did not tell where its boxes are")
        client = Client(wine_run + [client_exe, TITLE])
        for line in client.answer():
            print(line)
        subprocess.run(["xdotool", "search", "--sync", "--name", TITLE, "windowactivate",
                        "--sync"], env=env, check=True, timeout=PATIENCE)
        origin_x, origin_y = (int(field) for field in client.ask("origin")[0].split()[1:])

        def step(action, done):
            """Does action (xdotool's words), then waits until done(caret); the caret then."""
            subprocess.run(["xdotool"] + action, env=env, check=True, timeout=PATIENCE)
            deadline = time.monotonic() + PATIENCE
            while True:
                caret = client.caret()
                if done(caret) or time.monotonic() > deadline:
                    return caret
                time.sleep(0.05)

        def click_end(name):
            """Clicks into the box at the end of its last line."""
            x, y, width, height = boxes[name]
            return ["mousemove", str(origin_x + x + width - 4), str(origin_y + y + height - 4),
                    "click", "1"]

        client.ask("events")
        seen = {}
        heard = {}
        caret = None
        for name in ("ours", "stock"):
            x, y, width, height = boxes[name]
            readings = []
            for label, action in [("click", click_end(name))] + [(k, ["key", k]) for k in KEYS]:
                previous = caret
                caret = step(action, lambda now: now is not None and now != previous)
                readings.append((label, caret))
                if caret is None:
                    failures.append(f"after {label} in {name} there was no system caret")
                    break
            # Where the caret stands at the start of the text (after Ctrl+Home) differs by
            # the frame between the boxes: the stock box gives its caret in its viewport's
            # coordinates for the whole box's. The moves from there are compared.
            start = readings[1][1] if len(readings) > 1 else None
            if start is not None and not (x <= start[0] < x + width and y <= start[1] < y + height):
                failures.append(f"at the start of the text the caret of {name} is at {start}, "
                                f"outside its box")
            seen[name] = [(label, (at[0] - start[0], at[1] - start[1]) if at and start else at)
                          for label, at in readings]
            heard[name] = client.ask("events")
        # A click into a read-only box takes the caret away, as the input box beside it
        # loses the focus, and brings none of its own.
        for editable, read_only in (("ours", "output"), ("stock", "stock output")):
            caret = step(click_end(editable), lambda now: now is not None)
            caret = step(click_end(read_only), lambda now: now is None)
            if caret is not None:
                failures.append(f"in {read_only} the system caret stayed, at {caret}")
            heard[read_only] = client.ask("events")

        print(f"system caret from the start of the text, ours:  {seen['ours']}\n"
              f"                                        stock: {seen['stock']}")
        if seen["ours"] != seen["stock"]:
            failures.append("the system caret went elsewhere in ours than in stock")
        for ours, stock in (("ours", "stock"), ("output", "stock output")):
            print(f"events heard, {ours}: {heard[ours]}\n"
                  f"              {stock}: {heard[stock]}")
            if heard[ours] != heard[stock]:
                failures.append(f"{ours} sent {heard[ours]}, {stock} {heard[stock]}")
    finally:
        if client is not None:
            client.process.stdin.close()
            client.process.wait(timeout=PATIENCE)
        probe.terminate()
        probe.wait()
    return verdict(failures)


if __name__ == "__main__":
    sys.exit(main())
