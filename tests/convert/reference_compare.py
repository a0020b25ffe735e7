#!/usr/bin/env python3
"""Compares corvane-cli's base conversions with a slow, independent reference.

The reference runs the conversion steps on Python floats, which are IEEE doubles, so
each addition and multiplication rounds as the engine's does; each power of the base is
the float nearest to the exact power, worked out from Python's exact integers (as the
integer digits are). Cases are drawn from a fixed seed and fed through
"corvane-cli base FROM TO --batch --digits N", one process per group of cases.

    reference_compare.py [--seed S] [--groups G] [--per-group N] [RUNNER...] CORVANE_CLI

RUNNER is a program with its arguments that runs CORVANE_CLI, passing standard input,
output and the exit status through: a cross build's emulator, say, for a Windows
corvane-cli.exe under Wine.

Exits 0 when every line agrees, 1 on the first groups that disagree (they are listed).
"""

import argparse
import functools
import math
import os
import random
import subprocess
import sys

DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
MAX_COUNT = 32767  # counts and positions are 16-bit


class Failed(Exception):
    """The conversion cannot be done at all: the "Input Error" branch."""


def digit_value(ch, base):
    """The digit value of an upper-cased character, or None when it is no digit of base."""
    value = DIGITS.find(ch)
    return value if 0 <= value < base else None


def upper(text):
    # Only the ASCII letters matter: no other character upper-cases to a digit.
    return "".join(c.upper() if "a" <= c <= "z" else c for c in text)


@functools.lru_cache(maxsize=None)
def nearest_power(base, exponent):
    """The float nearest to base ** exponent, ties to even (int to float and int / int
    round so); None beyond the largest float, 0.0 below half the smallest subnormal."""
    if exponent >= 0:
        try:
            return float(base ** exponent)
        except OverflowError:
            return None
    if -exponent * math.log2(base) > 1100:  # far below 2^-1075
        return 0.0
    return 1 / base ** -exponent


def power(base, exponent):
    value = nearest_power(base, exponent)
    if value is None:
        raise Failed("power")
    return value


def add_term(total, pw, digit):
    if math.isinf(pw):
        raise Failed("power")
    total += pw * digit
    if math.isinf(total):
        raise Failed("sum")
    return total


def parse(text, base):
    text = upper(text)
    dot = text.find(".")
    split = (dot if dot >= 0 else len(text)) + 1  # 1-based
    if split > MAX_COUNT:
        raise Failed("split position")
    integer_count = split - 1
    if integer_count == 0:
        raise Failed("no integer digits")
    fraction_count = len(text) - split if dot >= 0 else 0
    if dot >= 0 and fraction_count == 0:
        raise Failed("no fraction digits")
    if fraction_count > MAX_COUNT:
        raise Failed("fraction count")
    total = 0.0
    for i in range(integer_count):
        digit = digit_value(text[integer_count - 1 - i], base)
        if digit is None:
            return 0.0
        total = add_term(total, power(base, i), digit)
    for j in range(1, fraction_count + 1):
        digit = digit_value(text[dot + j], base)
        if digit is None:
            return 0.0
        total = add_term(total, power(base, -j), digit)
    return total


def whole_digits(n, base):
    out = []
    while True:
        n, r = divmod(n, base)
        out.append(DIGITS[r])
        if n == 0:
            return "".join(reversed(out))


def format_value(x, base, count):
    if x < 0 or math.isinf(x) or math.isnan(x):
        return ""
    text = whole_digits(math.floor(x), base)
    d = abs(float(math.trunc(x)) - x)
    if d == 0.0:
        return text
    b = float(base)
    fraction = []
    for _ in range(count):
        d = d * b
        digit = math.trunc(d)
        d = abs(d - float(digit))
        fraction.append(DIGITS[digit])
    return text + "." + "".join(fraction).rstrip("0")


def convert(line, from_base, to_base, count):
    """What the output box shows for one input text, or "Input Error"."""
    trimmed = line.strip(" ")
    try:
        result = format_value(parse(trimmed, from_base), to_base, count)
    except Failed:
        return "Input Error"
    if result == "" or (result == "0" and trimmed != "0"):
        return "Error"
    return result


# A check of the reference itself on values worked out by hand.
SELF_CHECK = [
    ("ff.8", 16, 10, 15, "255.5"),
    ("0.1", 3, 10, 20, "0.33333333333333330372"),
    ("FFFFFFFFFFFFFFFF", 16, 10, 15, "18446744073709551616"),
    ("123.456", 10, 10, 15, "123.456000000000003"),
    ("0.1", 10, 2, 15, "0.0001100110011"),
    ("1.0000000000000002220446049250313080847263336181640625", 10, 10, 15, "1."),
    ("0" * 309, 10, 10, 15, "Error"),
    ("0" * 310, 10, 10, 15, "Input Error"),
    ("Z" + "0" * 400, 10, 10, 15, "Input Error"),
    ("0" * 400 + "Z", 10, 10, 15, "Error"),
    ("12.", 10, 10, 15, "Input Error"),
    ("1,5", 10, 10, 15, "Error"),
    ("  0  ", 10, 10, 15, "0"),
    ("0.0", 10, 10, 15, "Error"),
]

NON_DIGITS = [" ", "-", "+", ",", ":", "@", "[", "\t", "\r", ".", "\u00e9", "\u00ff", "?", "_", "\u00df"]


def random_digits(rng, base, count, lower):
    chars = []
    for _ in range(count):
        ch = DIGITS[rng.randrange(base)]
        if lower and ch.isalpha() and rng.random() < 0.5:
            ch = ch.lower()
        chars.append(ch)
    return "".join(chars)


def random_numeral(rng, base):
    kind = rng.random()
    lower = rng.random() < 0.2
    if kind < 0.03:
        return rng.choice(["", " ", ".", "0", "00", "0.0", " 0 ", ".5", "1.", "0.", " . "])
    if kind < 0.10:  # long integer parts: exact digits far above 2^53, and overflow
        limit = int(1024 / math.log2(base)) + 2
        integer = random_digits(rng, base, rng.randrange(limit - 4, limit + 1), lower)
    elif kind < 0.15:  # leading zeros around the largest power that fits
        limit = int(1024 / math.log2(base)) + 1
        zeros = rng.randrange(limit - 3, limit + 3)
        integer = "0" * zeros + random_digits(rng, base, rng.randrange(0, 3), lower)
    elif kind < 0.30:
        integer = random_digits(rng, base, rng.randrange(10, 40), lower)
    else:
        integer = random_digits(rng, base, rng.randrange(1, 12), lower)
    if rng.random() < 0.1:
        integer = "0" + integer
    text = integer
    if rng.random() < 0.7:
        fraction_count = rng.randrange(1, 1200) if rng.random() < 0.05 else rng.randrange(1, 40)
        text += "." + random_digits(rng, base, fraction_count, lower)
    roll = rng.random()
    if roll < 0.08 and text:  # a character that is no digit, or a digit outside the base
        pos = rng.randrange(len(text))
        bad = rng.choice(NON_DIGITS) if base == 36 or rng.random() < 0.6 else DIGITS[rng.randrange(base, 36)]
        text = text[:pos] + bad + text[pos + 1:]
    elif roll < 0.10:
        text = text + "."
    if rng.random() < 0.1:
        text = " " * rng.randrange(1, 4) + text + " " * rng.randrange(0, 3)
    return text


def expected_answer(line, from_base, to_base, count):
    """The batch's answer line to line without its "\n": a "\r" that ends the line ends it
    as in a Windows text file, and is no part of the numeral; the answer ends as it did."""
    if line.endswith("\r"):
        return convert(line[:-1], from_base, to_base, count) + "\r"
    return convert(line, from_base, to_base, count)


def run_group(command, from_base, to_base, count, lines):
    """corvane-cli's answers to lines, with count fraction digits (None: its default)."""
    data = "".join(line + "\n" for line in lines).encode("utf-8")
    digits = ["--digits", str(count)] if count is not None else []
    proc = subprocess.run(
        command + ["base", str(from_base), str(to_base), "--batch"] + digits,
        input=data, capture_output=True, check=False,
        env=dict(os.environ, LC_ALL="C.UTF-8"))
    if proc.returncode != 0:
        raise RuntimeError(f"corvane-cli exited {proc.returncode}: {proc.stderr.decode()!r}")
    return proc.stdout.decode("utf-8").split("\n")[:-1]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("command", nargs=argparse.REMAINDER, metavar="[RUNNER...] CORVANE_CLI")
    parser.add_argument("--seed", type=int, default=20261222)
    parser.add_argument("--groups", type=int, default=120)
    parser.add_argument("--per-group", type=int, default=200)
    args = parser.parse_args()

    for text, from_base, to_base, count, expected in SELF_CHECK:
        got = convert(text, from_base, to_base, count)
        if got != expected:
            print(f"reference self-check: {text[:40]!r} {from_base}->{to_base}: {got!r} != {expected!r}")
            return 1

    if not args.command:
        parser.error("corvane-cli is missing")
    command = args.command
    rng = random.Random(args.seed)
    cases = mismatches = 0
    for group in range(args.groups):
        from_base = rng.randrange(2, 37)
        to_base = rng.randrange(2, 37)
        if group % 20 == 19:
            count, size = 32767, 8  # every fraction digit produced, then trimmed
        else:
            count = rng.choice([1, 15, 15, 30, rng.randrange(1, 80)])
            size = args.per_group
        lines = [random_numeral(rng, from_base) for _ in range(size)]
        got = run_group(command, from_base, to_base, count, lines)
        expected = [expected_answer(line, from_base, to_base, count) for line in lines]
        cases += len(lines)
        if len(got) != len(expected):
            print(f"group {group}: {len(got)} answers for {len(expected)} lines")
            return 1
        for line, g, e in zip(lines, got, expected):
            if g != e:
                mismatches += 1
                if mismatches <= 20:
                    print(f"{from_base}->{to_base} digits {count}: {line[:60]!r}: "
                          f"cli {g[:60]!r}, reference {e[:60]!r}")
    print(f"{cases} cases, {mismatches} disagreements (seed {args.seed})")
    return 1 if mismatches else 0


if __name__ == "__main__":
    sys.exit(main())
