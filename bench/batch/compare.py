#!/usr/bin/env python3
"""Batch throughput of corvane-cli against a Python one-liner and bc.

Generates random whole decimals below 2 to the power 53 (fixed seed), converts them to
upper-case hexadecimal with each of the three programs in turn, one process each, checks
that the three outputs agree byte for byte, and prints the median wall time of each.
The runs take turns (corvane, python, bc, corvane, ...), so a busy machine slows all
three alike.

    bench/batch/compare.py build/default/src/cli/corvane-cli [--lines N] [--runs R]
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
GOALS = {"python": 10.0, "bc": 50.0}  # how many times faster corvane-cli should be


TIME = "/usr/bin/time"  # GNU time: the peak memory of the program alone


def run(argv, stdin_path, stdout_path, env=None):
    """Wall seconds and peak resident memory (KiB, or None) of one process.

    The peak comes from GNU time: a child of this script would report this script's
    own memory, which Linux carries over into the child's peak.
    """
    peak_path = stdout_path + ".peak"
    measured = [TIME, "-f", "%M", "-o", peak_path] + argv if os.access(TIME, os.X_OK) else argv
    with open(stdin_path, "rb") as stdin, open(stdout_path, "wb") as stdout:
        start = time.perf_counter()
        code = subprocess.call(measured, stdin=stdin, stdout=stdout, env=env)
        wall = time.perf_counter() - start
    if code != 0:
        sys.exit(f"{argv[0]} exited with {code}")
    if measured is argv:
        return wall, None
    with open(peak_path) as f:
        return wall, int(f.read().split()[-1])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("cli", help="path of the built corvane-cli")
    parser.add_argument("--lines", type=int, default=1_000_000)
    parser.add_argument("--runs", type=int, default=3, help="runs of each program")
    parser.add_argument("--seed", type=int, default=20261222)
    args = parser.parse_args()

    # Debian's own python3 (the one scripts/install-deps.sh installs) before any other.
    python = "/usr/bin/python3" if os.access("/usr/bin/python3", os.X_OK) else shutil.which("python3")
    bc = shutil.which("bc")
    if bc is None:
        sys.exit("bc is not installed (scripts/install-deps.sh installs it)")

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

        contenders = {
            "corvane-cli": ([args.cli, "base", "10", "16", "--batch"], plain, None),
            "python": ([python, "-c", PYTHON_ONE_LINER], plain, None),
            "bc": ([bc, "-q"], for_bc, bc_env),
        }
        walls = {name: [] for name in contenders}
        peaks = {name: None for name in contenders}
        for _ in range(args.runs):
            for name, (argv, stdin_path, env) in contenders.items():
                wall, peak = run(argv, stdin_path, os.path.join(work, name + ".out"), env)
                walls[name].append(wall)
                if peak is not None:
                    peaks[name] = max(peaks[name] or 0, peak)

        outputs = {}
        for name in contenders:
            with open(os.path.join(work, name + ".out"), "rb") as f:
                outputs[name] = f.read()
        agree = all(out == outputs["corvane-cli"] for out in outputs.values())

    print(f"{args.lines} random whole decimals below 2^53 (seed {args.seed}) to hexadecimal, "
          f"median of {args.runs} runs each")
    print(f"{'program':<12} {'seconds':>8} {'lines/s':>12} {'peak MiB':>9} {'corvane-cli is':>16}")
    ours = statistics.median(walls["corvane-cli"])
    for name in contenders:
        wall = statistics.median(walls[name])
        ratio = "" if name == "corvane-cli" else f"{wall / ours:.1f}x faster"
        if name in GOALS:
            ratio += " (goal %gx: %s)" % (GOALS[name], "met" if wall / ours >= GOALS[name] else "MISSED")
        peak = "n/a" if peaks[name] is None else f"{peaks[name] / 1024:.1f}"
        print(f"{name:<12} {wall:8.3f} {args.lines / wall:12.0f} {peak:>9}  {ratio}")
    print("outputs agree" if agree else "OUTPUTS DIFFER")
    return 0 if agree else 1


if __name__ == "__main__":
    sys.exit(main())
