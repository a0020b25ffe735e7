#!/bin/sh
# Runs Windows programs under Wine in a Wine prefix of the current test session, their
# windows on the session's own X server, never on the caller's desktop (the session:
# cmake/wine-session.sh).
#
#   wine-run.sh STATE_DIR WINE PROGRAM [ARGUMENT...]   run PROGRAM (the session starts at first use)
#   wine-run.sh STATE_DIR WINE --begin [KEEPER]        start a session unless one is running,
#                                                      with KEEPER holding Wine's desktop
#   wine-run.sh STATE_DIR WINE --end                   end the session and remove its prefix
#
# The exit status is PROGRAM's; one other than 0 or 1 is also reported on standard error.
# Wine now and then ends a program at its start with status 1 and no output at all, and,
# more rarely, fails an assertion of the host's loader as the Wine process exits (status
# 127); only these two are run again (twice at most), each time reported on standard error.
# Wine's own messages are off; CORVANE_WINEDEBUG sets WINEDEBUG instead (err+all, say).
set -eu
state=$1 wine=$2
shift 2
here=$(dirname "$0")
. "$here/wine-session.sh"

case ${1-} in
  --end)
    wine_session_close
    exit 0
    ;;
  --begin)
    wine_session_open
    [ -z "${2-}" ] || wine_session_keep_desktop "$2"
    exit 0
    ;;
esac
wine_session_open

# The program's output passes through as it comes, and a copy tells whether there was any.
# A signal that ends this script (a test's time-out, say) ends the program too.
run=$(mktemp -d "$state/run.XXXXXX")
program=
stop() {
  [ -z "$program" ] || kill "$program" 2>/dev/null || true
  exit "$1"
}
trap 'rm -rf "$run"' EXIT
trap 'stop 129' HUP
trap 'stop 130' INT
trap 'stop 143' TERM
mkfifo "$run/out" "$run/err"
exec 3<&0
attempt=1
while :; do
  tee "$run/out.log" <"$run/out" &
  out_copy=$!
  tee "$run/err.log" <"$run/err" >&2 &
  err_copy=$!
  "$wine" "$@" <&3 >"$run/out" 2>"$run/err" 3<&- &
  program=$!
  status=0
  wait "$program" || status=$?
  program=
  wait "$out_copy" "$err_copy" || true
  if [ "$status" -eq 1 ] && ! [ -s "$run/out.log" ] && ! [ -s "$run/err.log" ]; then
    symptom="ended at its start with status 1 and no output"
  elif [ "$status" -eq 127 ] && grep -q 'Inconsistency detected by ld.so: dl-fini.c' "$run/err.log"; then
    symptom="ended in Wine's loader assertion at exit (status 127)"
  else
    break
  fi
  if [ "$attempt" -ge 3 ]; then
    echo "wine-run.sh: $1 $symptom, $attempt times" >&2
    break
  fi
  echo "wine-run.sh: $1 $symptom (attempt $attempt), running it again" >&2
  attempt=$((attempt + 1))
done
# Tests end with 0 or 1; say so when something else ended the program (a crash gives
# the low byte of its exception code, 5 for an access violation).
[ "$status" -le 1 ] || echo "wine-run.sh: $1 ended with status $status" >&2
exit "$status"
