# Shared by the smoke scripts: a private Xvfb, the program under test, bounded waits and
# a clean-up that runs on every way out. Source it, then call start_x and start_program.
# The waits are generous, for a busy machine; they end as soon as what they wait for is
# there.
set -euo pipefail
# The programs speak English, the language that the checks expect, whatever language the
# caller's desktop has; a run in another language sets LANG for its program itself.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
support=$(cd "$(dirname "${BASH_SOURCE[0]}")/../support" && pwd)
source "$support/xvfb.sh"
# The main window's title, as the tests and scripts find the window by it.
main_window_title=$(<"$support/main_window_title.txt")

work=$(mktemp -d)
xvfb_pid=
program_pid=

cleanup() {
  local status=$?
  # errexit inside an EXIT trap can leave bash waiting for ever.
  set +e
  trap - EXIT
  local pid
  for pid in "$program_pid" "$xvfb_pid"; do
    if [ -n "$pid" ]; then
      kill "$pid" 2>/dev/null
      wait "$pid" 2>/dev/null
    fi
  done
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log" >&2
  exit 1
}

# Every X client call gets half a minute at most, so nothing can hang the run.
x() { timeout 30 "$@"; }

# Polls "$@" every 50 ms until it succeeds, for at most $1 seconds.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# Starts Xvfb (tests/support/xvfb.sh) and exports DISPLAY: the program goes to this X
# server, with Qt's own look, whatever desktop the caller runs.
start_x() {
  xvfb_start "$work" || fail "no X server"
  xvfb_use
}

# Starts the program and waits for its visible window titled exactly $1; sets window.
start_program() {
  local title=$1
  shift
  "$@" >"$work/program.log" 2>&1 &
  program_pid=$!
  wait_for 60 find_window "$title" || fail "no window titled '$title'"
  window=$(find_window "$title")
}

# Starts Xvfb and the program at $1, and focuses its main window; sets window.
start_main_window() {
  start_x
  start_program "$main_window_title" "$1"
  focus_window "$window"
}

find_window() {
  x xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .
}

window_gone() { ! find_window "$1"; }

# Gives window $1 the keyboard on a server with no window manager.
focus_window() { x xdotool windowfocus --sync "$1"; }

# Activates window $1 through the window manager and waits until the X server sends it the
# keys: the window manager names the window active before the program has taken the
# focus, and keys sent in between go to no window.
activate_window() {
  x xdotool windowactivate --sync "$1"
  wait_for 60 has_keyboard "$1" || fail "window $1 did not take the keyboard"
}
has_keyboard() { [ "$(x xdotool getwindowfocus -f)" = "$1" ]; }

# Copies the focused control to the clipboard (Ctrl+A, Ctrl+C) and reads it back into
# $work/copied until "$@" accepts what it read, for a minute at most: the program may
# still be busy with the keys before (a conversion), or with the copy.
copy_focused_until() {
  local deadline=$((SECONDS + 60))
  until
    x xdotool key --clearmodifiers ctrl+a ctrl+c
    x xclip -o -selection clipboard >"$work/copied" 2>/dev/null && "$@"
  do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

copied_is() { [ "$(<"$work/copied")" = "$1" ]; }

# Checks that the focused control, named $1 in messages, copies as $2; $3, if given,
# says in the message what should have been done to it ("the trimmed").
expect_copied() {
  copy_focused_until copied_is "$2" ||
    fail "$1 shows '$(cat "$work/copied" 2>/dev/null)', expected ${3:+$3 }'$2'"
}

# With the input box focused: picks the lists by typing $1 and $2 into them, then Enter
# converts (at once: the program takes the keys after it in turn).
pick_lists_and_convert() {
  x xdotool key Tab
  x xdotool type --delay 20 "$1"
  x xdotool key Tab
  x xdotool type --delay 20 "$2"
  x xdotool key Return
}

# Right after pick_lists_and_convert: the output box must copy as $1 and the input box
# as $2 ($3 as for expect_copied).
expect_boxes() {
  x xdotool key Tab Tab   # the convert button, then the output box
  expect_copied "output box" "$1"
  x xdotool key shift+Tab shift+Tab shift+Tab shift+Tab
  expect_copied "input box" "$2" "${3:-}"
}
