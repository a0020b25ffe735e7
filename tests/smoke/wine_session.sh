# Shared by the smoke scripts that run corvane.exe under Wine: the Wine test session's
# display (its Xvfb with openbox, cmake/wine-run.sh), the program started through the
# Wine wrapper, and the smoke helpers of xsession.sh. Source it after setting wine_run to
# the wrapper's command (wrapper, session folder, wine); it exports DISPLAY.
source "$(dirname "${BASH_SOURCE[0]}")/xsession.sh"

wine_state=${wine_run[1]}
[ -s "$wine_state/display" ] || fail "no Wine session display in $wine_state (run with the fixture wine)"
DISPLAY=$(cat "$wine_state/display")
export DISPLAY

# Runs a Windows program of the session to its end (reg, say), its output in the log.
wine_do() { timeout 60 "${wine_run[@]}" "$@" >>"$work/wine.log" 2>&1; }

# The Windows path of a path here, through Wine's drive Z:.
windows_path() { printf 'Z:%s' "${1//\//\\}"; }

# Starts corvane.exe ($1) and activates its main window; sets window.
start_wine_main_window() {
  start_program "$main_window_title" "${wine_run[@]}" "$1"
  activate_window "$window"
}

# Activates the window $1 as a click into it does, at $2,$3 in it (4,4 by default: its top
# left corner, clear of its controls). Under Wine a window that started a program, or one
# that a modal window blocked, is at times left without the activation when that program
# ends or that window closes, while the X server still sends it the keys: on a busy
# machine they reach no window then, until a click activates one, as a user's does.
activate_by_click() { x xdotool mousemove --window "$1" "${2:-4}" "${3:-4}" click 1; }

# Asks the window $1 to close, as its close box does.
close_window() {
  x python3 "$(dirname "${BASH_SOURCE[0]}")/../../scripts/x11-close-window.py" "$1"
}

# Whether the program has ended (a child that has ended stays a zombie until waited for).
program_ended() { ! ps -o stat= -p "$program_pid" | grep -qv '^Z'; }

# Asks the main window $1 to close and checks that the program then ends well, within a
# minute. A request that comes as a modal window over it closes can find the main window
# still blocked, and Wine drops it as a click on the close box would be: it is sent again
# every two seconds until the program ends.
close_program() {
  local deadline=$((SECONDS + 60))
  close_window "$1" || fail "could not ask the main window to close"
  until wait_for 2 program_ended; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end"
    close_window "$1" 2>/dev/null || true
  done
  expect_program_end
}

# Waits up to a minute for the program to end by itself and checks that it ended well.
expect_program_end() {
  local status=0
  wait_for 60 program_ended || fail "the program did not end"
  wait "$program_pid" || status=$?
  program_pid=
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}
