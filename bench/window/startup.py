#!/usr/bin/env python3
"""Start-up of the main window on Xvfb.

    python3 bench/window/startup.py PROBE CORVANE [RUNS]

PROBE (corvane-startup-probe) starts as corvane does and prints the time of its first
painted window; the figure is the median, over RUNS starts (10 by default), of that time
minus the moment just before the process was started. The same probe started with
--bare shows an empty QMainWindow instead: the starts alternate between the two, so that
both see the same load on the machine, and each waits a moment first, as a user's start
finds a server that is done with the last program (one started while the server is
still tearing down the window before it takes up to 20 ms longer). Then corvane itself runs under /usr/bin/time -v
until its window is up and has idled a second, for its peak memory.
"""
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from xvfb import start_xvfb, x_environment  # noqa: E402


PAUSE = 0.2  # seconds between the end of one start and the next


def window_up(env, title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                           env=env, capture_output=True, text=True, timeout=5)
    return found.returncode == 0 and found.stdout.strip() != ""


def first_paint(probe, arguments, env):
    """Milliseconds from just before the start of the probe to its first painted window."""
    time.sleep(PAUSE)
    before = time.time_ns()
    out = subprocess.run([probe] + arguments, env=env, capture_output=True, text=True,
                         timeout=20)
    return (int(out.stdout.split()[0]) - before) / 1e6


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    probe, corvane = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 10
    xvfb, display = start_xvfb()
    env = dict(x_environment(display), XDG_RUNTIME_DIR=tempfile.mkdtemp())
    try:
        times = {"corvane": [], "bare": []}
        for _ in range(runs + 1):  # the first start of each warms the file cache and is dropped
            for which, arguments in (("corvane", []), ("bare", ["--bare"])):
                times[which].append(first_paint(probe, arguments, env))
        corvane_times, bare_times = times["corvane"][1:], times["bare"][1:]
        print("first painted window: corvane median %.1f ms, bare Qt window median %.1f ms"
              % (statistics.median(corvane_times), statistics.median(bare_times)))
        for which, samples in (("corvane", corvane_times), ("bare Qt window", bare_times)):
            print("  %s: min %.1f ms, max %.1f ms over %d starts"
                  % (which, min(samples), max(samples), runs))

        timed = subprocess.Popen(["/usr/bin/time", "-v", corvane], env=env,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        deadline = time.monotonic() + 15
        while not window_up(env, "Corvane: Numerical Base Converter"):
            if time.monotonic() > deadline:
                timed.kill()
                sys.exit("corvane showed no window")
            time.sleep(0.05)
        time.sleep(1)
        # /usr/bin/time reports on the program it started; stop that program, not time.
        with open("/proc/%d/task/%d/children" % (timed.pid, timed.pid)) as children:
            for child in children.read().split():
                os.kill(int(child), signal.SIGTERM)
        _, report = timed.communicate(timeout=10)
        peak = re.search(r"Maximum resident set size \(kbytes\): (\d+)", report)
        print("corvane peak memory: %.1f MB" % (int(peak.group(1)) / 1024) if peak else report)
    finally:
        xvfb.terminate()
        xvfb.wait(timeout=10)


if __name__ == "__main__":
    main()
