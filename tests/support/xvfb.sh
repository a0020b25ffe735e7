# The X server of every X session that the tests and scripts open (bench/xvfb.py starts the
# same one for the benchmarks): a private Xvfb on a display number it picks itself, and the
# window manager for sessions that need one. Source it (bash or dash); it sets no shell options.
#
#   xvfb_start DIR [OPTION...]   start Xvfb (1024x768, 24 bits, no TCP; OPTIONs added), its
#                                log in DIR; sets xvfb_pid and xvfb_display (":N")
#   xvfb_use                     point X programs at it: DISPLAY, and Qt's own X platform and
#                                look, whatever desktop the caller runs (Wayland, or
#                                QT_QPA_PLATFORM=offscreen as for the window tests)
#   openbox_start DIR            start openbox on DISPLAY, its log in DIR; sets openbox_pid
#
# Each waits until its server takes clients, for a minute or more (a busy machine may need
# seconds), and otherwise says why on standard error and returns 1. xvfb_start also checks
# that an X client reaches the server, and starts another one, saying so, when none does.

# Polls every 50 ms, 1200 times at most, whether "$@" succeeds while process $1 runs.
xvfb_wait_while_running() {
  local pid="$1" tries=0
  shift
  until "$@" >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -gt 1200 ] || ! kill -0 "$pid" 2>/dev/null; then return 1; fi
    sleep 0.05
  done
}

xvfb_start() {
  local dir="$1" attempt=1
  shift
  command -v Xvfb >/dev/null && command -v xprop >/dev/null ||
    { echo "Xvfb or xprop is missing (scripts/install-deps.sh installs them)" >&2; return 1; }
  while :; do
    : >"$dir/xvfb.display"
    Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp "$@" \
      5>"$dir/xvfb.display" </dev/null >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    # -displayfd writes the number once the server takes clients.
    xvfb_wait_while_running "$xvfb_pid" grep -q '[0-9]' "$dir/xvfb.display" ||
      { echo "Xvfb did not start: $(cat "$dir/xvfb.log")" >&2; return 1; }
    xvfb_display=:$(tr -dc 0-9 <"$dir/xvfb.display")
    # On a machine where other runs start X servers all the time, a server has been seen
    # to report its number and then take no clients: a new one picks another number.
    xvfb_wait_while_running "$xvfb_pid" xprop -display "$xvfb_display" -root && return 0
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    if [ "$attempt" -ge 3 ]; then
      echo "Xvfb on $xvfb_display took no clients, $attempt times: $(cat "$dir/xvfb.log")" >&2
      return 1
    fi
    echo "Xvfb on $xvfb_display took no clients (attempt $attempt); starting another" >&2
    attempt=$((attempt + 1))
  done
}

xvfb_use() {
  export DISPLAY="$xvfb_display" QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY WAYLAND_SOCKET QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
}

# Windows take the keyboard focus through the window manager, as on a user's desktop.
openbox_start() {
  local dir="$1"
  command -v openbox >/dev/null && command -v xprop >/dev/null ||
    { echo "openbox or xprop is missing (scripts/install-deps.sh installs them)" >&2; return 1; }
  openbox --sm-disable </dev/null >"$dir/openbox.log" 2>&1 &
  openbox_pid=$!
  xvfb_wait_while_running "$openbox_pid" xvfb_has_window_manager ||
    { echo "openbox did not start: $(cat "$dir/openbox.log")" >&2; return 1; }
}

xvfb_has_window_manager() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
