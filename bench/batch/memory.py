#!/usr/bin/env python3
"""Peak memory of corvane-cli on the longest and largest inputs, against a 64 MiB goal.

Each case runs corvane-cli once under GNU time (/usr/bin/time, Maximum resident set size)
on an input written to a temporary folder, on all the processors this process may use and
again pinned to one (taskset -c N, where the batch converts on a single thread), and checks
the first line of the answer and the exit status. The slow-reader cases write to a pipe
that is read only after two seconds, so answers pile up as far as corvane-cli lets them.
The locale cases run in a locale other than UTF-8 (built with localedef where need be) on a
line with no byte in it that is ASCII for certain. The last ones, a line of bytes that no
character begins with, run in locales of several bytes a character beside UTF-8, and their
pinned times are set against UTF-8's (goal: at most twice).

    bench/batch/memory.py build/default/src/cli/corvane-cli [--cpu N] [--only NAME]
"""
import argparse
import hashlib
import os
import shutil
import subprocess
import sys
import tempfile
import time

GOAL_MIB = 64
# A line of bytes that no character begins with, in locales of several bytes a character,
# against the same line in UTF-8: at most this many times its time, pinned.
INVALID_BYTES_REFERENCE = "UTF-8"
INVALID_BYTES_LOCALES = [("GBK", "zh_CN.GBK"), ("GB18030", "zh_CN.GB18030"),
                         ("Big5", "zh_TW.BIG5"), ("Shift JIS", "ja_JP.SHIFT_JIS")]
INVALID_BYTES_GOAL = 2.0
INVALID_BYTES_CASE = "100 MB of \\xff and MM, "
TIME = "/usr/bin/time"
M = 100_000_000  # a 100 MB line

LARGEST_NUMERAL = "M" * 2_147_483 + "DCXLVII"  # 2,147,490 letters: 2,147,483,647


def cases():
    """name, argv after the program, input writer, expected first answer line, slow reader,
    locale (None: the caller's)."""
    def text(t):
        return lambda f: f.write(t.encode())

    def lines(line, count):
        return lambda f: f.write((line + "\n").encode() * count)

    def repeat(chunk, count, tail="\n", encoding="utf-8"):
        def write(f):
            piece = chunk.encode(encoding, "surrogateescape")
            block = piece * (1 << 20)
            for _ in range(count // (1 << 20)):
                f.write(block)
            f.write(piece * (count % (1 << 20)) + tail.encode())
        return write

    base16 = ["base", "10", "16", "--batch"]
    plain = [
        ("100 MB line of digits", base16, repeat("7", M), "Input Error", False),
        ("100 MB of blanks around 5", base16,
         lambda f: (repeat(" ", M // 2, "5")(f), repeat(" ", M // 2)(f)), "5", False),
        ("40,000-digit lines", base16,
         text("1" * 40000 + "\n0." + "1" * 40000 + "\n"), "Input Error", False),
        ("100 MB Roman numeral line", ["roman", "roman", "arabic", "--batch"],
         repeat("I", M), "100000000", False),
        ("100 MB Arabic number line", ["roman", "arabic", "roman", "--batch"],
         lambda f: (f.write(b"1"), repeat("0", M)(f)), "Error", False),
        ("largest Roman numeral", ["roman", "roman", "arabic", "--batch"],
         text(LARGEST_NUMERAL + "\n"), "2147483647", False),
        ("largest numeral and one letter", ["roman", "roman", "arabic", "--batch"],
         text(LARGEST_NUMERAL + "I\n"), "Error", False),
        ("2147483647 to Roman, 300 times", ["roman", "arabic", "roman", "--batch"],
         lines("2147483647", 300), LARGEST_NUMERAL, False),
        ("32,767-digit answers, 3000", ["base", "10", "3", "--batch", "--digits", "32767"],
         lines("0.1", 3000), None, False),
        ("block-sized answers, slow reader", ["base", "10", "3", "--batch", "--digits", "60"],
         lines("0.1", 2_000_000), None, True),
        ("huge Roman answers mixed, slow reader", ["roman", "arabic", "roman", "--batch"],
         lambda f: f.write("".join(("2147483647" if k % 500 == 0 else str(k % 3999 + 1)) + "\n"
                                   for k in range(200_000)).encode()), LARGEST_NUMERAL, True),
    ]
    roman = ["roman", "roman", "arabic", "--batch"]
    return [case + (None,) for case in plain] + [
        ("100 MB of \\xe9 and MM, C locale", roman, repeat("\xe9", M, "MM\n", "latin-1"), "2000", False, "C"),
        ("100 MB of e-acute and MM, ISO-8859-1", roman, repeat("\xe9", M, "MM\n", "latin-1"), "2000",
         False, "de_DE.ISO-8859-1"),
        ("50 M Chinese characters and MM, GBK", roman, repeat("\u4e2d", M // 2, "MM\n", "gbk"), "2000",
         False, "zh_CN.GBK"),
    ] + [
        (f"{INVALID_BYTES_CASE}{name}", roman, repeat("\xff", M, "MM\n", "latin-1"), "2000", False,
         locale)
        for name, locale in [(INVALID_BYTES_REFERENCE, "C.UTF-8")] + INVALID_BYTES_LOCALES
    ]


def locale_environment(locale, folder):
    """The environment for a run in locale (None: this one's), or None when it cannot be had."""
    if locale is None:
        return dict(os.environ)
    env = dict(os.environ, LC_ALL=locale)
    if locale in ("C", "POSIX") or locale.startswith("C."):
        return env
    name, _, charset = locale.partition(".")
    path = os.path.join(folder, locale)
    if not os.path.isdir(path) and subprocess.call(
            ["localedef", "-i", name, "-f", charset, path],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) not in (0, 1):
        return None
    env["LOCPATH"] = folder
    return env


def run(cli, argv, stdin_path, slow, pin, env):
    peak_path = stdin_path + ".peak"
    command = pin + [TIME, "-f", "%M", "-o", peak_path, cli] + argv
    first = hashlib.sha256()
    start = time.perf_counter()
    with open(stdin_path, "rb") as stdin:
        proc = subprocess.Popen(command, stdin=stdin, stdout=subprocess.PIPE, env=env)
        if slow:
            time.sleep(2)
        line = proc.stdout.readline()
        first.update(line)
        shutil.copyfileobj(proc.stdout, open(os.devnull, "wb"), 1 << 20)
        status = proc.wait()
    wall = time.perf_counter() - start
    with open(peak_path) as f:
        peak_kib = int(f.read().split()[-1])
    return status, line.rstrip(b"\n").decode(errors="replace"), peak_kib / 1024, wall


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("cli", help="path of the built corvane-cli")
    parser.add_argument("--cpu", type=int, help="the processor of the pinned runs "
                        "(default: the last one this process may use)")
    parser.add_argument("--only", help="run the cases whose name contains this")
    args = parser.parse_args()
    if not os.access(TIME, os.X_OK):
        sys.exit("GNU time is not installed (Debian package time)")
    cpu = sorted(os.sched_getaffinity(0))[-1] if args.cpu is None else args.cpu
    rounds = {"all processors": [], f"taskset -c {cpu}": ["taskset", "-c", str(cpu)]}

    worst = 0.0
    failures = 0
    pinned_walls = {}
    print(f"peak resident memory of {args.cli} (goal: under {GOAL_MIB} MiB)")
    print(f"{'input':<40} " + " ".join(f"{r:>22}" for r in rounds) + "  first answer")
    with tempfile.TemporaryDirectory(prefix="corvane-memory-") as work:
        for name, argv, write, expected, slow, locale in cases():
            if args.only and args.only not in name:
                continue
            env = locale_environment(locale, work)
            if env is None:
                print(f"{name:<40} skipped: localedef cannot build {locale}")
                continue
            path = os.path.join(work, "input")
            with open(path, "wb") as f:
                write(f)
            cells = []
            shown = ""
            for pin in rounds.values():
                status, first, peak, wall = run(args.cli, argv, path, slow, pin, env)
                pinned_walls[name] = wall  # the last round is the pinned one
                worst = max(worst, peak)
                ok = status == 0 and (expected is None or first == expected)
                failures += not ok
                cells.append(f"{peak:7.1f} MiB {wall:6.2f} s" + ("" if ok else " !"))
                shown = first if len(first) <= 24 else f"{first[:12]}... ({len(first)} chars)"
                if not ok:
                    shown += f" (exit {status}, expected {expected!r:.40})"
            print(f"{name:<40} " + " ".join(f"{c:>22}" for c in cells) + f"  {shown}")
            os.remove(path)
    reference = pinned_walls.get(INVALID_BYTES_CASE + INVALID_BYTES_REFERENCE)
    invalid_missed = False
    for name, _ in INVALID_BYTES_LOCALES:
        wall = pinned_walls.get(INVALID_BYTES_CASE + name)
        if reference and wall:
            ratio = wall / reference
            invalid_missed |= ratio > INVALID_BYTES_GOAL
            print(f"{INVALID_BYTES_CASE}{name}: {ratio:.2f}x the time in {INVALID_BYTES_REFERENCE}, "
                  f"pinned (goal at most {INVALID_BYTES_GOAL:g}x: "
                  f"{'MISSED' if ratio > INVALID_BYTES_GOAL else 'met'})")
    verdict = "met" if worst < GOAL_MIB else "MISSED"
    print(f"largest peak {worst:.1f} MiB (goal under {GOAL_MIB} MiB: {verdict}); "
          f"load average {os.getloadavg()[0]:.1f}")
    if failures:
        print(f"{failures} runs gave another answer or exit status")
    return 0 if worst < GOAL_MIB and failures == 0 and not invalid_missed else 1


if __name__ == "__main__":
    sys.exit(main())
