# The X server of every X session that the tests and scripts open (bench/xvfb.py starts the
# same one for the benchmarks): a private Xvfb on a display number it picks itself, and the
# window manager for sessions that need one. Source it (bash or dash); it sets no shell options.
#
#   xvfb_start DIR [OPTION...]   start Xvfb (1024x768, 24 bits, no TCP, no reset; OPTIONs
#                                added), its log in DIR; sets xvfb_pid and xvfb_display (":N")
#   xvfb_use                     point X programs at it: DISPLAY, and Qt's own X platform and
#                                look, whatever desktop the caller runs (Wayland, or
#                                QT_QPA_PLATFORM=offscreen as for the window tests)
#   openbox_start DIR            start openbox on DISPLAY, its log in DIR; sets openbox_pid
#
# Each waits until its server takes clients, for a minute or more (a busy machine may need
# seconds), and otherwise says why on standard error and returns 1.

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
  local dir="$1"
  shift
  command -v Xvfb >/dev/null ||
    { echo "Xvfb is missing (scripts/install-deps.sh installs it)" >&2; return 1; }
  : >"$dir/xvfb.display"
  # Without -noreset the server resets whenever its last client leaves, and refuses the
  # clients that come meanwhile: a program starting beside a script's first X calls (a
  # window search, say) then fails to connect, more often the busier the machine.
  Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp -noreset "$@" \
    5>"$dir/xvfb.display" </dev/null >"$dir/xvfb.log" 2>&1 &
  xvfb_pid=$!
  # -displayfd writes the number once the server takes clients.
  xvfb_wait_while_running "$xvfb_pid" grep -q '[0-9]' "$dir/xvfb.display" ||
    { echo "Xvfb did not start: $(cat "$dir/xvfb.log")" >&2; return 1; }
  xvfb_display=:$(tr -dc 0-9 <"$dir/xvfb.display")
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
