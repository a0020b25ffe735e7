#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine, builds Corvane and runs the whole test suite:
# the release build (engine, command line, windows, smoke run on Xvfb), then the engine
# and command-line tests again under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the Windows downloads (scripts/build-windows.sh, tested under Wine by
# scripts/windows-package-test.sh) and the cross build for 64-bit Windows with the
# windows, its tests under Wine. After the release tests it builds the Debian package,
# installs it, runs it and removes it; at the end it runs each fuzz target for a few
# seconds. Qt for Windows is built once and kept outside the clone (see
# scripts/build-windows-qt.sh; CORVANE_WINDOWS_QT_CACHE moves it).
# CORVANE_PRESET picks the main configuration (default; CI uses "ci": warnings are errors).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/install-deps.sh

echo "== format"
scripts/check-format.sh

preset=${CORVANE_PRESET:-default}
jobs=${CORVANE_JOBS:-$(nproc)}

# Every ctest run adds its counts to one closing line.
passed=0
failed=0
run_ctest() {
  local log status=0
  log=$(mktemp)
  ctest "$@" 2>&1 | tee "$log" || status=$?
  local counts
  counts=$(sed -nE 's/.* ([0-9]+) tests failed out of ([0-9]+)$/\1 \2/p' "$log" | tail -n 1)
  rm -f "$log"
  if [ -n "$counts" ]; then
    failed=$((failed + ${counts% *}))
    passed=$((passed + ${counts#* } - ${counts% *}))
  fi
  return "$status"
}

echo "== build ($preset)"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
echo "== tests ($preset)"
run_ctest --preset "$preset" -j "$jobs"
echo "== Debian package ($preset)"
CORVANE_PRESET=$preset CORVANE_JOBS=$jobs scripts/package-test.sh

echo "== build (asan)"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
echo "== tests (asan)"
run_ctest --preset asan -j "$jobs"

echo "== Qt for Windows (built once, then reused from its cache)"
CORVANE_WINDOWS_QT_PREFIX=$(CORVANE_JOBS=$jobs scripts/build-windows-qt.sh | tail -n 1)
export CORVANE_WINDOWS_QT_PREFIX
echo "== Windows downloads"
CORVANE_JOBS=$jobs scripts/build-windows.sh
scripts/windows-package-test.sh

echo "== build (mingw-windows)"
cmake --preset mingw-windows >/dev/null
cmake --build --preset mingw-windows -j "$jobs"
echo "== tests (mingw-windows, under Wine)"
run_ctest --preset mingw-windows -j "$jobs"

echo "== fuzzing (about a minute)"
CORVANE_JOBS=$jobs fuzz/run.sh

echo "tests: $passed passed, $failed failed"
