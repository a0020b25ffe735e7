#!/usr/bin/env python3
"""Runs the same random base conversions through two corvane-cli programs, a Linux one and
a Windows one under Wine, say, and counts the answers that differ.

The numerals lie above 2^53, where the powers of the base are not whole doubles, in the
bases that are not powers of 2, where those powers are not exact: there a power that one
platform rounds otherwise than the other shows in the last digits. The cases come from a
fixed seed and go through "corvane-cli base FROM TO --batch" (the default count of fraction
digits), one process per pair of bases on each side.

    platform_compare.py [--seed S] [--cases N] FIRST_CLI [RUNNER...] SECOND_CLI

RUNNER is a program with its arguments that runs SECOND_CLI (cmake/wine-run.sh STATE WINE
for a Windows corvane-cli.exe). Exits 0 when every answer agrees, 1 otherwise, listing the
first differences.
"""

import argparse
import math
import random
import sys
from collections import defaultdict

from reference_compare import DIGITS, run_group

BASES = [b for b in range(2, 37) if b & (b - 1)]  # not powers of 2


def numeral(rng, base):
    """A whole numeral of 2^53 to 2^1000, now and then with up to 20 fraction digits."""
    low = math.ceil(53 / math.log2(base)) + 1
    high = int(1000 / math.log2(base))
    text = DIGITS[rng.randrange(1, base)] + "".join(
        DIGITS[rng.randrange(base)] for _ in range(rng.randrange(low, high)))
    if rng.random() < 0.2:
        text += "." + "".join(DIGITS[rng.randrange(base)] for _ in range(rng.randrange(1, 21)))
    return text


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--seed", type=int, default=20261225)
    parser.add_argument("--cases", type=int, default=20000)
    parser.add_argument("first")
    parser.add_argument("second", nargs=argparse.REMAINDER, metavar="[RUNNER...] SECOND_CLI")
    args = parser.parse_args()
    if not args.second:
        parser.error("the second corvane-cli is missing")

    rng = random.Random(args.seed)
    groups = defaultdict(list)
    for _ in range(args.cases):
        from_base = rng.choice(BASES)
        groups[(from_base, rng.randrange(2, 37))].append(numeral(rng, from_base))
    differences = 0
    for (from_base, to_base), lines in sorted(groups.items()):
        first = run_group([args.first], from_base, to_base, None, lines)
        second = run_group(args.second, from_base, to_base, None, lines)
        if len(first) != len(lines) or len(second) != len(lines):
            print(f"{from_base}->{to_base}: {len(first)} and {len(second)} answers for {len(lines)} lines")
            return 1
        for line, a, b in zip(lines, first, second):
            if a != b:
                differences += 1
                if differences <= 10:
                    print(f"base {from_base} {to_base} {line}: {a[-24:]} against {b[-24:]}")
    print(f"{args.cases} conversions, {differences} answers differ (seed {args.seed})")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
