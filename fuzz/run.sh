#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz", clang) and runs each one for a fixed time.
# Fails on any crash, sanitizer report, failed check, or unit slower than 100 ms of CPU time
# (the targets' own guard; CORVANE_FUZZ_SLOW_MS changes the limit) or 1 s of wall time.
#
#   fuzz/run.sh                 every target for 12 s (about a minute in all; CI)
#   fuzz/run.sh 600             every target for 10 minutes
#   fuzz/run.sh 600 to_arabic   one target
#
# New inputs are kept in build/fuzz/corpus/<target> (the committed seeds in
# fuzz/corpus/<target> are only read); crash inputs go to build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds=${1:-12}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(base_convert to_arabic to_roman leading_number number_text)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${CORVANE_JOBS:-8}" --target "${targets[@]/#/fuzz_}" >/dev/null

out=build/fuzz
mkdir -p "$out/artifacts"
declare -A max_len=([base_convert]=70000 [to_arabic]=16384)
failed=()
for t in "${targets[@]}"; do
  mkdir -p "$out/corpus/$t"
  log="$out/$t.log"
  echo "== fuzz $t for ${seconds}s"
  if "$out/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=1 -report_slow_units=1 \
      -rss_limit_mb=2048 -max_len="${max_len[$t]:-4096}" -print_final_stats=1 \
      -artifact_prefix="$out/artifacts/$t-" "$out/corpus/$t" "fuzz/corpus/$t" >"$log" 2>&1 \
      && ! grep -qE 'Slowest unit|runtime error|ERROR: ' "$log"; then
    grep -E 'stat::(number_of_executed_units|average_exec_per_sec)' "$log" | sed 's/^/   /'
  else
    failed+=("$t")
    grep -E -A30 'ERROR|runtime error|fuzz check failed|slow unit|Slowest unit' "$log" | head -40
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found problems in: ${failed[*]} (logs in $out/<target>.log)" >&2
  exit 1
fi
