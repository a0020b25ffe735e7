#!/usr/bin/env python3
"""Start-up of the main window on Xvfb.

    python3 bench/window/startup.py PROBE CORVANE [RUNS] [--instructions]

PROBE (corvane-startup-probe) starts as corvane does and prints the time of its first
painted window; the figure is the median, over RUNS starts (20 by default), of that time
minus the moment just before the process was started. The same probe started with
--stock shows the same controls made of Qt's stock widgets instead, and with --bare an
empty QMainWindow. The three run in rounds, in turns of which goes first, so that all see
the same load on the machine; each gap is the median of the rounds' differences from
corvane, and the load average is printed beside them, as the figures move with the other
work on the machine. Each start waits a moment first, as a user's start finds a server
that is done with the last program (one started while the server is still tearing down
the window before it takes up to 20 ms longer). The medians of the steps (to main(),
QApplication, the window, show(), the first paint) say where the time goes.

With --instructions all three also run once under callgrind, for the instructions that
each executes on its main thread up to its first paint, and on its other threads: unlike
the times these repeat from run to run, whatever else the machine is doing.

Then corvane itself runs under /usr/bin/time -v until its window is up and has idled a
second, for its peak memory.
"""
import argparse
import glob
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from xvfb import MAIN_WINDOW_TITLE, start_xvfb, x_environment  # noqa: E402


PAUSE = 0.2  # seconds between the end of one start and the next
PROGRAMS = (("corvane", []), ("stock Qt window", ["--stock"]), ("bare Qt window", ["--bare"]))
STEPS = ("to main()", "QApplication", "window", "show()", "first paint")


def window_up(env, title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                           env=env, capture_output=True, text=True, timeout=5)
    return found.returncode == 0 and found.stdout.strip() != ""


def start(command, env, timeout=20):
    """Milliseconds from just before the start of the probe (command, with its arguments)
    to its first painted window, and to each mark on the way there (main(), QApplication,
    window, shown)."""
    time.sleep(PAUSE)
    before = time.time_ns()
    out = subprocess.run(command, env=env, capture_output=True, text=True, timeout=timeout)
    fields = out.stdout.split()
    if out.returncode != 0 or len(fields) != len(STEPS):
        sys.exit("the probe failed (status %d): %s%s" % (out.returncode, out.stdout, out.stderr))
    painted, *marks = (int(field) for field in fields)
    return [(moment - before) / 1e6 for moment in [painted] + marks]


def compare(start_program, runs):
    """Starts corvane's probe, the stock window and the bare one in rounds, runs + 1 times in
    turns of which goes first, start_program(arguments) timing each; prints the medians, the
    gaps of the rounds, the load and the steps. The first round warms the caches and is
    dropped."""
    load_before = os.getloadavg()[0]
    times = {name: [] for name, _ in PROGRAMS}
    for run in range(runs + 1):
        turn = run % len(PROGRAMS)
        for name, arguments in PROGRAMS[turn:] + PROGRAMS[:turn]:
            times[name].append(start_program(arguments))
    load_after = os.getloadavg()[0]
    painted = {name: [t[0] for t in samples[1:]] for name, samples in times.items()}
    corvane = painted[PROGRAMS[0][0]]
    print("first painted window: " + ", ".join("%s median %.1f ms"
                                                % (name, statistics.median(painted[name]))
                                                for name, _ in PROGRAMS))
    print("  gaps: " + ", ".join("corvane - %s median %.1f ms"
                                 % (name, statistics.median(c - o for c, o in
                                                            zip(corvane, painted[name])))
                                 for name, _ in PROGRAMS[1:])
          + " over %d rounds; load average %.1f before, %.1f after"
          % (runs, load_before, load_after))
    for name, samples in times.items():
        lengths = zip(*(steps(t) for t in samples[1:]))
        print("  %s: min %.1f ms, max %.1f ms; steps (medians): %s"
              % (name, min(painted[name]), max(painted[name]),
                 ", ".join("%s %.1f" % (step, statistics.median(length))
                           for step, length in zip(STEPS, lengths))))


def steps(times):
    """The length of each step of one start, from its moments."""
    painted, main, application, window, shown = times
    return [main, application - main, window - application, shown - window, painted - shown]


def summary(dump):
    with open(dump) as lines:
        for line in lines:
            if line.startswith("summary:"):
                return int(line.split()[1])
    sys.exit("callgrind wrote no summary in " + dump)


def instructions(probe, arguments, env):
    """Instructions that the probe's main thread executes up to its first paint, and those
    of its other threads over the whole run, counted by callgrind."""
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, "callgrind.out")
        subprocess.run(["valgrind", "--tool=callgrind", "--separate-threads=yes",
                        "--callgrind-out-file=" + out, "--dump-before=*ReportFirstPaint*",
                        probe] + arguments,
                       env=env, capture_output=True, timeout=600, check=True)
        # The dump at the first paint holds the main thread's counts up to it (thread 1);
        # the others' files hold each thread's whole run.
        others = [name for name in glob.glob(out + "-*") if not name.endswith("-01")]
        return summary(out + ".1-01"), sum(summary(name) for name in others)


def peak_memory(corvane, env):
    # In English, whatever LANG the caller has: the window is found by its English title.
    env = dict(env, LANG="C.UTF-8")
    for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES"):
        env.pop(name, None)
    timed = subprocess.Popen(["/usr/bin/time", "-v", corvane], env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    deadline = time.monotonic() + 15
    while not window_up(env, MAIN_WINDOW_TITLE):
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


def main():
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("probe")
    parser.add_argument("corvane")
    parser.add_argument("runs", nargs="?", type=int, default=20)
    parser.add_argument("--instructions", action="store_true")
    args = parser.parse_args()

    xvfb, display = start_xvfb()
    env = dict(x_environment(display), XDG_RUNTIME_DIR=tempfile.mkdtemp())
    try:
        compare(lambda arguments: start([args.probe] + arguments, env), args.runs)
        if args.instructions:
            counted = [(name, instructions(args.probe, arguments, env))
                       for name, arguments in PROGRAMS]
            corvane = counted[0][1][0]
            print("instructions to the first painted window on the main thread: "
                  + ", ".join("{} {:,}".format(name, main) for name, (main, _) in counted))
            print("  corvane's difference: "
                  + ", ".join("{:+,} to the {}".format(corvane - main, name)
                              for name, (main, _) in counted[1:]))
            print("  on the other threads, whole run: "
                  + ", ".join("{} {:,}".format(name, others) for name, (_, others) in counted))
        peak_memory(args.corvane, env)
    finally:
        xvfb.terminate()
        xvfb.wait(timeout=10)


if __name__ == "__main__":
    main()
