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
fi
exec 9>&-
[ "${1-}" = --begin ] && exit 0

export WINEPREFIX="$prefix"
status=0
"$wine" "$@" || status=$?
# Tests end with 0 or 1; say so when something else ended the program (a crash gives
# the low byte of its exception code, 5 for an access violation).
[ "$status" -le 1 ] || echo "wine-run.sh: $1 ended with status $status" >&2
exit "$status"
