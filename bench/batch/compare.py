#!/usr/bin/env python3
"""Batch throughput of corvane-cli against a Python one-liner, bc and a plain loop.

Generates random whole decimals below 2 to the power 53 (fixed seed) and converts them to
upper-case hexadecimal with each program, one process each. First every program writes to
a file once, and the outputs must agree byte for byte (the peak memory comes from that
run); then the timed runs write to /dev/null, taking turns (corvane, python, ...), so a
busy machine slows all alike. Two rounds: on all the processors this process may use, and
with every program pinned to one of them (taskset -c N), where corvane-cli converts on a
single thread (with a goal against the plain loop's time). bc runs in the first round
only: it is slow, and single-threaded anyway.

A third round, pinned too, runs corvane-cli on as many lines that take the "Input Error"
branch (empty lines, "12.", ".5", blanks) in turns with the good lines: a failing line
should cost about what a conversion costs (goal: within 2x).

    bench/batch/compare.py build/default/src/cli/corvane-cli \\
        [--plain-loop build/default/bench/batch/corvane-batch-plain-loop] \\
        [--lines N] [--runs R] [--cpu N] [--no-bc]
"""
import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

PYTHON_ONE_LINER = "import sys\nfor line in sys.stdin: print(format(int(line), 'X'))"
# How many times faster than each program corvane-cli should be, per round.
GOALS = {
    "all processors": {"python": 10.0, "bc": 50.0},
    "one processor": {"python": 25.0},
}
# Pinned to one processor, at most this many times the plain loop's time.
PLAIN_LOOP_GOAL = 1.3
# Lines that take the "Input Error" branch, and how many times a good line's time they may take.
FAILING_LINES = {"empty": "", "point last": "12.", "point first": ".5", "blanks": "   "}
FAILING_GOAL = 2.0

TIME = "/usr/bin/time"  # GNU time: the peak memory of the program alone


def run_to_file(argv, stdin_path, stdout_path, env):
    """Peak resident memory (KiB, or None) of one run whose output goes to a file.

    The peak comes from GNU time: a child of this script would report this script's
    own memory, which Linux carries over into the child's peak.
    """
    peak_path = stdout_path + ".peak"
    measured = [TIME, "-f", "%M", "-o", peak_path] + argv if os.access(TIME, os.X_OK) else argv
    with open(stdin_path, "rb") as stdin, open(stdout_path, "wb") as stdout:
        code = subprocess.call(measured, stdin=stdin, stdout=stdout, env=env)
    if code != 0:
        sys.exit(f"{argv[0]} exited with {code}")
    if measured is argv:
        return None
    with open(peak_path) as f:
        return int(f.read().split()[-1])


def timed_run(argv, stdin_path, env):
    """Wall seconds of one run with its output to /dev/null."""
    with open(stdin_path, "rb") as stdin, open(os.devnull, "wb") as stdout:
        start = time.perf_counter()
        code = subprocess.call(argv, stdin=stdin, stdout=stdout, env=env)
        wall = time.perf_counter() - start
    if code != 0:
        sys.exit(f"{argv[0]} exited with {code}")
    return wall


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("cli", help="path of the built corvane-cli")
    parser.add_argument("--plain-loop", help="path of the built corvane-batch-plain-loop")
    parser.add_argument("--lines", type=int, default=1_000_000)
    parser.add_argument("--runs", type=int, default=5, help="timed runs of each program per round")
    parser.add_argument("--seed", type=int, default=20261222)
    parser.add_argument("--cpu", type=int, help="the processor of the pinned round "
                        "(default: the last one this process may use)")
    parser.add_argument("--no-bc", action="store_true", help="leave bc out")
    args = parser.parse_args()

    # Debian's own python3 (the one scripts/install-deps.sh installs) before any other.
    python = "/usr/bin/python3" if os.access("/usr/bin/python3", os.X_OK) else shutil.which("python3")
    bc = None if args.no_bc else shutil.which("bc")
    if not args.no_bc and bc is None:
        sys.exit("bc is not installed (scripts/install-deps.sh installs it; or pass --no-bc)")
    taskset = shutil.which("taskset")
    if taskset is None:
        sys.exit("taskset is not installed (Debian package util-linux)")
    usable = sorted(os.sched_getaffinity(0))
    cpu = usable[-1] if args.cpu is None else args.cpu

    with tempfile.TemporaryDirectory(prefix="corvane-batch-") as work:
        rng = random.Random(args.seed)
        numbers = "".join(f"{rng.randrange(2 ** 53)}\n" for _ in range(args.lines))
        plain = os.path.join(work, "numbers.txt")
        with open(plain, "w") as f:
            f.write(numbers)
        for_bc = os.path.join(work, "numbers.bc")
        with open(for_bc, "w") as f:
            f.write("obase=16\n" + numbers)
        bc_env = dict(os.environ, BC_LINE_LENGTH="0")  # no line wrapping

        # name: (argv, input, environment, in the pinned round too)
        contenders = {"corvane-cli": ([args.cli, "base", "10", "16", "--batch"], plain, None, True),
                      "python": ([python, "-c", PYTHON_ONE_LINER], plain, None, True)}
        if args.plain_loop:
            contenders["plain loop"] = ([args.plain_loop], plain, None, True)
        if bc:
            contenders["bc"] = ([bc, "-q"], for_bc, bc_env, False)

        peaks = {}
        outputs = {}
        for name, (argv, stdin_path, env, _) in contenders.items():
            out_path = os.path.join(work, "output")
            peaks[name] = run_to_file(argv, stdin_path, out_path, env)
            with open(out_path, "rb") as f:
                outputs[name] = f.read()
        agree = all(out == outputs["corvane-cli"] for out in outputs.values())

        rounds = {"all processors": [], "one processor": [taskset, "-c", str(cpu)]}
        walls = {}
        for round_name, prefix in rounds.items():
            walls[round_name] = {name: [] for name, c in contenders.items()
                                 if c[3] or not prefix}
            for _ in range(args.runs):
                for name in walls[round_name]:
                    argv, stdin_path, env, _ = contenders[name]
                    walls[round_name][name].append(timed_run(prefix + argv, stdin_path, env))

        # Failing lines against the good ones, pinned, in turns.
        failing = {}
        for name, line in FAILING_LINES.items():
            path = os.path.join(work, "failing.txt")
            with open(path, "w") as f:
                f.write((line + "\n") * args.lines)
            argv = rounds["one processor"] + contenders["corvane-cli"][0]
            check = subprocess.run(argv, stdin=open(path, "rb"), capture_output=True)
            if check.returncode != 0 or check.stdout != b"Input Error\n" * args.lines:
                sys.exit(f"corvane-cli did not answer {line!r} lines with Input Error")
            bad, good = [], []
            for _ in range(args.runs):
                bad.append(timed_run(argv, path, None))
                good.append(timed_run(argv, plain, None))
            failing[name] = (statistics.median(bad), statistics.median(good))

    load = os.getloadavg()
    print(f"{args.lines} random whole decimals below 2^53 (seed {args.seed}) to hexadecimal, "
          f"output to /dev/null, median of {args.runs} runs each; load average "
          f"{load[0]:.1f} {load[1]:.1f} {load[2]:.1f} on {os.cpu_count()} processors")
    for round_name, times in walls.items():
        where = (f"{len(usable)} processors" if round_name == "all processors"
                 else f"taskset -c {cpu}")
        print(f"\n{round_name} ({where}):")
        print(f"{'program':<12} {'seconds':>8} {'ns/line':>8} {'peak MiB':>9}  corvane-cli is")
        ours = statistics.median(times["corvane-cli"])
        for name, samples in times.items():
            wall = statistics.median(samples)
            if name == "corvane-cli":
                ratio = ""
            elif wall >= ours:
                ratio = f"{wall / ours:.1f}x faster"
            else:
                ratio = f"{ours / wall:.2f}x slower ({100 * wall / ours:.0f} % of its speed)"
            goal = GOALS[round_name].get(name)
            if goal:
                ratio += " (goal %gx: %s)" % (goal, "met" if wall / ours >= goal else "MISSED")
            if name == "plain loop" and round_name == "one processor":
                ratio += " (goal at most %gx: %s)" % (
                    PLAIN_LOOP_GOAL, "met" if ours / wall <= PLAIN_LOOP_GOAL else "MISSED")
            peak = "n/a" if peaks[name] is None else f"{peaks[name] / 1024:.1f}"
            print(f"{name:<12} {wall:8.3f} {wall / args.lines * 1e9:8.0f} {peak:>9}  {ratio}")
    print(f"\nfailing lines (taskset -c {cpu}), each beside as many good lines in turns:")
    print(f"{'lines':<12} {'seconds':>8} {'ns/line':>8}  against good lines")
    for name, (bad, good) in failing.items():
        ratio = bad / good
        verdict = "met" if ratio <= FAILING_GOAL else "MISSED"
        print(f"{name:<12} {bad:8.3f} {bad / args.lines * 1e9:8.0f}  {ratio:.2f}x "
              f"(goal at most {FAILING_GOAL:g}x: {verdict})")
    print("\noutputs agree" if agree else "\nOUTPUTS DIFFER")
    return 0 if agree else 1


if __name__ == "__main__":
    sys.exit(main())
