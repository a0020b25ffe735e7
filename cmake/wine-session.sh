# The Wine test session that cmake/wine-run.sh runs Windows programs in: a fresh prefix in
# a temporary folder with a persistent wineserver, so that each program starts in
# milliseconds instead of seconds (STATE_DIR/prefix names it), and a private Xvfb with
# openbox that lives as long as that server (STATE_DIR/display names it, for X clients of
# the tests). Source it (sh) with here (this folder), state (STATE_DIR) and wine (the
# wine64 loader) set:
#
#   wine_session_open                start the session unless one is running, and bring
#                                    back a server or X server that has ended; exports
#                                    WINEPREFIX and DISPLAY
#   wine_session_keep_desktop KEEPER start KEEPER, a Windows program that holds a window
#                                    until the session ends (tests/windows/
#                                    wine_desktop_keeper.cpp), unless one runs: it keeps
#                                    Wine's desktop process up between programs
#   wine_session_close               end the session and remove its prefix
#
# Callers of one session take turns at its start and end (a lock in STATE_DIR).
. "$here/../tests/support/wine_tools.sh"
. "$here/../tests/support/xvfb.sh"
find_wine "$wine" || exit 1

# No Mono or Gecko downloads, and no menu entries for the caller's desktop.
export WINEDEBUG="${CORVANE_WINEDEBUG:--all}" WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
unset DISPLAY WAYLAND_DISPLAY

wine_session_lock() {
  mkdir -p "$state"
  exec 9>"$state/lock"
  flock 9
  prefix=$(cat "$state/prefix" 2>/dev/null || true)
  [ -n "$prefix" ] && [ -d "$prefix" ] || prefix=
}

wine_session_stop_display() {
  xvfb_pid=$(cat "$state/xvfb.pid" 2>/dev/null || true)
  if [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; then
    while kill -0 "$xvfb_pid" 2>/dev/null; do sleep 0.05; done
  fi
  rm -f "$state/xvfb.pid" "$state/display"
}

# The X server goes when the wineserver goes, so an interrupted run leaves neither behind.
# Wine's windows need a window manager to take the keyboard focus and to close without a
# wait of two seconds each; openbox ends with the X server. Neither holds the lock.
wine_session_start_display() {
  xvfb_pid=$(cat "$state/xvfb.pid" 2>/dev/null || true)
  if [ -z "$xvfb_pid" ] || [ ! -s "$state/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
    rm -f "$state/display"
    xvfb_start "$state" -dpi 96 9>&- || { echo "wine-run.sh: see $state/xvfb.log" >&2; exit 1; }
    echo "$xvfb_pid" >"$state/xvfb.pid"
    ("$wineserver" -w; kill "$xvfb_pid") </dev/null >/dev/null 2>&1 9>&- &
    export DISPLAY="$xvfb_display"
    openbox_start "$state" 9>&- || { echo "wine-run.sh: see $state/openbox.log" >&2; exit 1; }
    echo "$xvfb_display" >"$state/display"
  fi
  DISPLAY=$(cat "$state/display")
  export DISPLAY
}

# Wine's system processes and its desktop take the display they find at their start.
wine_session_open() {
  wine_session_lock
  if [ -z "$prefix" ]; then
    prefix=$(mktemp -d "${TMPDIR:-/tmp}/corvane-wine.XXXXXX")
    export WINEPREFIX="$prefix"
    # A server left alone by an interrupted run ends by itself after five idle minutes.
    "$wineserver" -p300 </dev/null >/dev/null 2>&1 9>&-
    wine_session_start_display
    if ! "$wine" wineboot -i </dev/null >"$state/wineboot.log" 2>&1 9>&-; then
      echo "wine-run.sh: wineboot failed, see $state/wineboot.log" >&2
      "$wineserver" -k 2>/dev/null || true
      rm -rf "$prefix"
      exit 1
    fi
    echo "$prefix" >"$state/prefix"
  else
    # The server of a session started earlier may have ended after five idle minutes (or
    # with an interrupted run); without one, Wine would start a server of its own for
    # every program and stop it again, at about 2.7 s a program. A server already running
    # makes this a no-op (status 2). A new server gets its system processes from a boot of
    # their own, so that they do not keep the output of the next program open after it
    # ends.
    export WINEPREFIX="$prefix"
    running=0
    "$wineserver" -p300 </dev/null >/dev/null 2>&1 9>&- || running=$?
    wine_session_start_display
    [ "$running" -ne 0 ] || "$wine" wineboot </dev/null >/dev/null 2>&1 9>&- || true
  fi
  exec 9>&-
}

wine_session_keep_desktop() {
  "$wine" "$1" </dev/null >"$state/keeper.log" 2>&1 &
  keeper=$!
  until grep -q '^ready' "$state/keeper.log"; do
    if ! kill -0 "$keeper" 2>/dev/null; then
      grep -q '^ready' "$state/keeper.log" && break
      echo "wine-run.sh: $1 did not start, see $state/keeper.log" >&2
      exit 1
    fi
    sleep 0.05
  done
}

wine_session_close() {
  wine_session_lock
  if [ -n "$prefix" ]; then
    WINEPREFIX=$prefix "$wineserver" -k 2>/dev/null || true
    WINEPREFIX=$prefix "$wineserver" -w 2>/dev/null || true
    rm -rf "$prefix"
  fi
  wine_session_stop_display
  rm -f "$state/prefix"
  exec 9>&-
}
