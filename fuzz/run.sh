#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz", clang) and runs each one for a fixed time.
# Fails on any crash, sanitizer report or failed check, on a call of the code under test
# that takes more than 100 ms of CPU time (CORVANE_FUZZ_SLOW_MS changes the limit), and on
# a unit that takes more than a second.
#
#   fuzz/run.sh                   every target for 10 s, one after the other (CI)
#   fuzz/run.sh 600               every target for 10 minutes
#   fuzz/run.sh 600 to_arabic     one target
#   CORVANE_FUZZ_PARALLEL=1 nice fuzz/run.sh 3600    all targets at once, an hour each
#
# New inputs are kept in build/fuzz/corpus/<target> (the seeds in fuzz/corpus/<target> are
# only read) and carry over to the next run; crash inputs go to build/fuzz/artifacts/.
# Replay one with: build/fuzz/fuzz/fuzz_<target> <file>
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds=${1:-10}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(base_convert base_engine to_arabic to_roman leading_number number_text)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${CORVANE_JOBS:-8}" --target "${targets[@]/#/fuzz_}" >/dev/null

out=build/fuzz
mkdir -p "$out/artifacts"
declare -A max_len=([base_convert]=70000 [base_engine]=70000 [to_arabic]=16384)

fuzz_one() {
  local t=$1
  mkdir -p "$out/corpus/$t"
  "$out/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=1 -report_slow_units=1 \
    -rss_limit_mb=2048 -max_len="${max_len[$t]:-4096}" -print_final_stats=1 \
    -artifact_prefix="$out/artifacts/$t-" "$out/corpus/$t" "fuzz/corpus/$t" >"$out/$t.log" 2>&1
}

report() { # report TARGET STATUS: prints the figures or the problem; fails on a problem
  local t=$1 status=$2 log=$out/$1.log
  if [ "$status" -eq 0 ] && ! grep -qE 'Slowest unit|runtime error|ERROR: ' "$log"; then
    echo "== $t: $(grep -E 'stat::number_of_executed_units' "$log" | awk '{print $2}') runs," \
      "$(grep -E 'stat::average_exec_per_sec' "$log" | awk '{print $2}') per second"
    return 0
  fi
  echo "== $t: PROBLEM (log in $log)"
  grep -E -A30 'ERROR|runtime error|fuzz check failed|slow call|Slowest unit' "$log" | head -40
  return 1
}

echo "== fuzzing ${targets[*]} for ${seconds}s each"
declare -A status
if [ -n "${CORVANE_FUZZ_PARALLEL:-}" ]; then
  declare -A pid
  for t in "${targets[@]}"; do fuzz_one "$t" & pid[$t]=$!; done
  for t in "${targets[@]}"; do status[$t]=0; wait "${pid[$t]}" || status[$t]=$?; done
else
  for t in "${targets[@]}"; do status[$t]=0; fuzz_one "$t" || status[$t]=$?; done
fi

failed=()
for t in "${targets[@]}"; do report "$t" "${status[$t]}" || failed+=("$t"); done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found problems in: ${failed[*]}" >&2
  exit 1
fi
