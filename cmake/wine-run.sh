#!/bin/sh
# Runs Windows programs under Wine in a Wine prefix of the current test session, their
# windows on the session's own X server, never on the caller's desktop.
#
#   wine-run.sh STATE_DIR WINE PROGRAM [ARGUMENT...]   run PROGRAM (the session starts at first use)
#   wine-run.sh STATE_DIR WINE --begin [KEEPER]        start a session unless one is running
#   wine-run.sh STATE_DIR WINE --end                   end the session and remove its prefix
#
# A session is a fresh prefix in a temporary folder with a persistent wineserver, so that
# each program starts in milliseconds instead of seconds (STATE_DIR/prefix names it), and
# a private Xvfb that lives as long as that server (STATE_DIR/display names it, for X
# clients of the tests). KEEPER, a Windows program that holds a window until the session
# ends (tests/windows/wine_desktop_keeper.cpp), keeps Wine's desktop process up between
# programs.
# The exit status is PROGRAM's; one other than 0 or 1 is also reported on standard error.
# Wine now and then ends a program at its start with status 1 and no output at all, and,
# more rarely, fails an assertion of the host's loader as the Wine process exits (status
# 127); only these two are run again (twice at most), each time reported on standard error.
# Wine's own messages are off; CORVANE_WINEDEBUG sets WINEDEBUG instead (err+all, say).
set -eu
state=$1 wine=$2
shift 2
server=$(dirname "$wine")/wineserver
[ -x "${server}64" ] && server=${server}64

# No Mono or Gecko downloads, and no menu entries for the caller's desktop.
export WINEDEBUG=${CORVANE_WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY

mkdir -p "$state"
exec 9>"$state/lock"
flock 9
prefix=$(cat "$state/prefix" 2>/dev/null || true)
[ -n "$prefix" ] && [ -d "$prefix" ] || prefix=

stop_display() {
  xvfb=$(cat "$state/xvfb.pid" 2>/dev/null || true)
  if [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; then
    while kill -0 "$xvfb" 2>/dev/null; do sleep 0.05; done
  fi
  rm -f "$state/xvfb.pid" "$state/display"
}

if [ "${1-}" = --end ]; then
  if [ -n "$prefix" ]; then
    WINEPREFIX=$prefix "$server" -k 2>/dev/null || true
    WINEPREFIX=$prefix "$server" -w 2>/dev/null || true
    rm -rf "$prefix"
  fi
  stop_display
  rm -f "$state/prefix"
  exit 0
fi

# The X server goes when the wineserver goes, so an interrupted run leaves neither behind.
start_display() {
  xvfb=$(cat "$state/xvfb.pid" 2>/dev/null || true)
  if [ -z "$xvfb" ] || [ ! -s "$state/display" ] || ! kill -0 "$xvfb" 2>/dev/null; then
    for tool in Xvfb openbox xprop; do
      command -v "$tool" >/dev/null ||
        { echo "wine-run.sh: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
    done
    rm -f "$state/display"
    : >"$state/display.new"
    Xvfb -displayfd 5 -screen 0 1024x768x24 -dpi 96 -nolisten tcp \
      5>"$state/display.new" </dev/null >"$state/xvfb.log" 2>&1 9>&- &
    xvfb=$!
    echo "$xvfb" >"$state/xvfb.pid"
    ("$server" -w; kill "$xvfb") </dev/null >/dev/null 2>&1 9>&- &
    tries=0
    until grep -q '[0-9]' "$state/display.new"; do
      tries=$((tries + 1))
      if [ "$tries" -gt 200 ] || ! kill -0 "$xvfb" 2>/dev/null; then
        echo "wine-run.sh: Xvfb did not start, see $state/xvfb.log" >&2
        exit 1
      fi
      sleep 0.05
    done
    # Wine's windows need a window manager to take the keyboard focus and to close
    # without a wait of two seconds each; openbox ends with the X server.
    DISPLAY=":$(tr -dc 0-9 <"$state/display.new")" openbox --sm-disable \
      </dev/null >"$state/openbox.log" 2>&1 9>&- &
    tries=0
    until DISPLAY=":$(tr -dc 0-9 <"$state/display.new")" \
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
      tries=$((tries + 1))
      if [ "$tries" -gt 200 ]; then
        echo "wine-run.sh: openbox did not start, see $state/openbox.log" >&2
        exit 1
      fi
      sleep 0.05
    done
    echo ":$(tr -dc 0-9 <"$state/display.new")" >"$state/display"
    rm -f "$state/display.new"
  fi
  DISPLAY=$(cat "$state/display")
  export DISPLAY
}

# Wine's system processes and its desktop take the display they find at their start.
if [ -z "$prefix" ]; then
  prefix=$(mktemp -d "${TMPDIR:-/tmp}/corvane-wine.XXXXXX")
  export WINEPREFIX="$prefix"
  # A server left alone by an interrupted run ends by itself after five idle minutes.
  "$server" -p300 </dev/null >/dev/null 2>&1 9>&-
  start_display
  if ! "$wine" wineboot -i </dev/null >"$state/wineboot.log" 2>&1 9>&-; then
    echo "wine-run.sh: wineboot failed, see $state/wineboot.log" >&2
    "$server" -k 2>/dev/null || true
    rm -rf "$prefix"
    exit 1
  fi
  echo "$prefix" >"$state/prefix"
else
  # The server of a session started earlier may have ended after five idle minutes (or
  # with an interrupted run); without one, Wine would start a server of its own for every
  # program and stop it again, at about 2.7 s a program. A server already running makes
  # this a no-op (status 2). A new server gets its system processes from a boot of their
  # own, so that they do not keep the output of the next program open after it ends.
  export WINEPREFIX="$prefix"
  running=0
  "$server" -p300 </dev/null >/dev/null 2>&1 9>&- || running=$?
  start_display
  [ "$running" -ne 0 ] || "$wine" wineboot </dev/null >/dev/null 2>&1 9>&- || true
fi
exec 9>&-

if [ "${1-}" = --begin ]; then
  [ -n "${2-}" ] || exit 0
  "$wine" "$2" </dev/null >"$state/keeper.log" 2>&1 &
  keeper=$!
  until grep -q '^ready' "$state/keeper.log"; do
    if ! kill -0 "$keeper" 2>/dev/null; then
      grep -q '^ready' "$state/keeper.log" && break
      echo "wine-run.sh: $2 did not start, see $state/keeper.log" >&2
      exit 1
    fi
    sleep 0.05
  done
  exit 0
fi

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
