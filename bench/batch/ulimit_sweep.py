#!/usr/bin/env python3
"""How often corvane-cli's batch mode gets through under an address-space limit.

For each limit (ulimit -v) from --low to --high MB in steps of --step MB, runs the batch
--runs times on each input and counts the runs that exit 0 with the right output:

    short   "ff\n" to base 16 10
    long    100,000 lines "ff", one line of 100 million "f", 100,000 lines "ff"
            (the long line is too long to convert, so its answer is "Input Error")

A failed run is shown by its exit status and the first line of its message.

    bench/batch/ulimit_sweep.py build/ci/src/cli/corvane-cli [--runs 40] [--jobs 6]
"""
import argparse
import collections
import concurrent.futures
import os
import resource
import subprocess
import tempfile

MB = 1 << 20


def make_inputs(folder):
    short = os.path.join(folder, "short.txt")
    with open(short, "wb") as f:
        f.write(b"ff\n")
    long = os.path.join(folder, "long.txt")
    with open(long, "wb") as f:
        f.write(b"ff\n" * 100_000)
        f.write(b"f" * 100_000_000 + b"\n")
        f.write(b"ff\n" * 100_000)
    expected = {
        "short": b"255\n",
        "long": b"255\n" * 100_000 + b"Input Error\n" + b"255\n" * 100_000,
    }
    return {"short": short, "long": long}, expected


def run_once(program, args, input_path, limit_mb, expected):
    def limit():
        resource.setrlimit(resource.RLIMIT_AS, (limit_mb * MB, limit_mb * MB))

    with open(input_path, "rb") as stdin:
        done = subprocess.run([program] + args, stdin=stdin, capture_output=True,
                              preexec_fn=limit, env=dict(os.environ, LC_ALL="C.UTF-8"))
    if done.returncode == 0 and done.stdout == expected:
        return "ok"
    first = done.stderr.decode(errors="replace").split("\n")[0]
    return f"exit {done.returncode}: {first}" if first else f"exit {done.returncode}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program")
    parser.add_argument("--runs", type=int, default=40)
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--low", type=int, default=100)
    parser.add_argument("--high", type=int, default=400)
    parser.add_argument("--step", type=int, default=20)
    options = parser.parse_args()

    args = ["base", "16", "10", "--batch"]
    limits = list(range(options.low, options.high + 1, options.step))
    with tempfile.TemporaryDirectory() as folder:
        inputs, expected = make_inputs(folder)
        with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
            futures = {(kind, limit): [pool.submit(run_once, options.program, args, path,
                                                   limit, expected[kind])
                                       for _ in range(options.runs)]
                       for limit in limits for kind, path in inputs.items()}
            results = {key: collections.Counter(f.result() for f in runs)
                       for key, runs in futures.items()}

    print(f"{'limit MB':>8}  {'short ok':>8}  {'long ok':>8}")
    for limit in limits:
        print(f"{limit:>8}  {results['short', limit]['ok']:>5}/{options.runs}"
              f"  {results['long', limit]['ok']:>5}/{options.runs}")
    failures = collections.Counter()
    for (kind, limit), counts in results.items():
        for outcome, count in counts.items():
            if outcome != "ok":
                failures[kind, outcome] += count
    for (kind, outcome), count in sorted(failures.items()):
        print(f"{kind}: {count} x {outcome}")


if __name__ == "__main__":
    main()
