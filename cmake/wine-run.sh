#!/bin/sh
# Runs Windows programs under Wine, headless, in a Wine prefix of the current test session.
#
#   wine-run.sh STATE_DIR WINE PROGRAM [ARGUMENT...]   run PROGRAM (the session starts at first use)
#   wine-run.sh STATE_DIR WINE --begin                 start a session unless one is running
#   wine-run.sh STATE_DIR WINE --end                   stop its wineserver and remove its prefix
#
# A session is a fresh prefix in a temporary folder with a persistent wineserver, so that
# each program starts in milliseconds instead of seconds; STATE_DIR/prefix names it.
# The exit status is PROGRAM's; one other than 0 or 1 is also reported on standard error.
# Wine now and then ends a program at its start with status 1 and no output at all; only
# that is run again (twice at most), and each time is reported on standard error.
# Wine's own messages are off; CORVANE_WINEDEBUG sets WINEDEBUG instead (err+all, say).
set -eu
state=$1 wine=$2
shift 2
server=$(dirname "$wine")/wineserver
[ -x "${server}64" ] && server=${server}64

export WINEDEBUG=${CORVANE_WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY

mkdir -p "$state"
exec 9>"$state/lock"
flock 9
prefix=$(cat "$state/prefix" 2>/dev/null || true)
[ -n "$prefix" ] && [ -d "$prefix" ] || prefix=

if [ "${1-}" = --end ]; then
  if [ -n "$prefix" ]; then
    WINEPREFIX=$prefix "$server" -k 2>/dev/null || true
    WINEPREFIX=$prefix "$server" -w 2>/dev/null || true
    rm -rf "$prefix"
  fi
  rm -f "$state/prefix"
  exit 0
fi

# The server of a session started earlier may have ended after five idle minutes (or with
# an interrupted run); without one, Wine would start a server of its own for every program
# and stop it again, at about 2.7 s a program. A server already running makes this a no-op
# (status 2). A new server gets its system processes from a boot of their own, so that
# they do not keep the output of the next program open after it ends.
start_server() {
  running=0
  "$server" -p300 </dev/null >/dev/null 2>&1 9>&- || running=$?
  [ "$running" -ne 0 ] || "$wine" wineboot </dev/null >/dev/null 2>&1 9>&- || true
}

if [ -z "$prefix" ]; then
  prefix=$(mktemp -d "${TMPDIR:-/tmp}/corvane-wine.XXXXXX")
  export WINEPREFIX="$prefix"
  # A server left alone by an interrupted run ends by itself after five idle minutes.
  "$server" -p300 </dev/null >/dev/null 2>&1 9>&-
  if ! "$wine" wineboot -i </dev/null >"$state/wineboot.log" 2>&1 9>&-; then
    echo "wine-run.sh: wineboot failed, see $state/wineboot.log" >&2
    "$server" -k 2>/dev/null || true
    rm -rf "$prefix"
    exit 1
  fi
  echo "$prefix" >"$state/prefix"
else
  export WINEPREFIX="$prefix"
  start_server
fi
exec 9>&-

[ "${1-}" = --begin ] && exit 0

# The program's output passes through as it comes, and a copy tells whether there was any.
run=$(mktemp -d "$state/run.XXXXXX")
trap 'rm -rf "$run"' EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
mkfifo "$run/out" "$run/err"
attempt=1
while :; do
  tee "$run/out.log" <"$run/out" &
  out_copy=$!
  tee "$run/err.log" <"$run/err" >&2 &
  err_copy=$!
  status=0
  "$wine" "$@" >"$run/out" 2>"$run/err" || status=$?
  wait "$out_copy" "$err_copy" || true
  if [ "$status" -ne 1 ] || [ -s "$run/out.log" ] || [ -s "$run/err.log" ]; then
    break
  fi
  if [ "$attempt" -ge 3 ]; then
    echo "wine-run.sh: $1 ended at its start with status 1 and no output, $attempt times" >&2
    break
  fi
  echo "wine-run.sh: $1 ended at its start with status 1 and no output (attempt $attempt), running it again" >&2
  attempt=$((attempt + 1))
done
# Tests end with 0 or 1; say so when something else ended the program (a crash gives
# the low byte of its exception code, 5 for an access violation).
[ "$status" -le 1 ] || echo "wine-run.sh: $1 ended with status $status" >&2
exit "$status"
