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
