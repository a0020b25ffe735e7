# Shared by the smoke scripts: a private Xvfb, the program under test, bounded waits and
# a clean-up that runs on every way out. Source it, then call start_x and start_program.
# The waits are generous, for a busy machine; they end as soon as what they wait for is
# there.
set -Eeuo pipefail
# A command that fails outside a check ends the run; it says which, instead of silently.
trap 'echo "FAIL: ${BASH_SOURCE[0]##*/} line $LINENO: $BASH_COMMAND ended with status $?" >&2' ERR
# The programs speak English, the language that the checks expect, whatever language the
# caller's desktop has; a run in another language sets LANG for its program itself.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
support=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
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
  trap - ERR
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
  window=$(window_titled "$title") || fail "no window titled '$title'"
}

# Starts Xvfb and the program at $1, and focuses its main window; sets window.
start_main_window() {
  start_x
  start_program "$main_window_title" "$1"
  focus_window "$window"
}

find_window() {
  x xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | sed -n 1p | grep .
}

window_gone() { ! find_window "$1"; }

# Waits up to a minute for the visible window titled exactly $1 and prints its id; found
# and read in one step, as a window that a busy program is still setting up can be gone
# again a moment later.
window_titled() {
  local deadline=$((SECONDS + 60)) id
  until id=$(find_window "$1"); do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
  echo "$id"
}

# Gives window $1 the keyboard on a server with no window manager.
focus_window() { x xdotool windowfocus --sync "$1"; }

# Activates window $1 through the window manager and waits until the X server sends it the
# keys: the window manager names the window active before the program has taken the
# focus, and keys sent in between go to no window.
activate_window() { try_activate "$1" || fail "window $1 did not take the keyboard"; }
try_activate() { x xdotool windowactivate --sync "$1" && wait_for 60 has_keyboard "$1"; }
has_keyboard() { [ "$(x xdotool getwindowfocus -f)" = "$1" ]; }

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

# Starts the stand-in for the desktop's settings portal ($1, tests/looks/fake_portal) on
# the session bus with color-scheme $2, and waits until it serves; each line written to
# descriptor 5 is a new value. stop_fake_portal ends it.
start_fake_portal() {
  mkfifo "$work/portal.in"
  "$1" "$2" <"$work/portal.in" >"$work/portal.out" 2>&1 &
  portal_pid=$!
  exec 5>"$work/portal.in"
  wait_for 30 grep -q ready "$work/portal.out" || fail "the fake portal did not start"
}
stop_fake_portal() {
  exec 5>&-
  wait "$portal_pid" || fail "the fake portal ended with status $?"
  rm -f "$work/portal.in"
}

# The most common colour of window $1, as #rrggbb; its screenshot is kept as
# $artefacts/$2. The first line is taken with sed, which reads to the end: head would close
# the pipe early, and under pipefail the sort before it then fails with status 141.
main_colour() {
  x import -window "$1" "$work/shot.png"
  cp "$work/shot.png" "$artefacts/$2"
  convert "$work/shot.png" -format %c histogram:info:- | sort -rn |
    sed -n '1s/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p' | tr A-F a-f
}

# Waits until window $1's most common colour is $2; the screenshot is $artefacts/$3.
expect_colour() {
  local seen deadline=$((SECONDS + 60))
  until seen=$(main_colour "$1" "$3") && [ "$seen" = "$2" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$3: the window's colour is $seen, not $2"
    sleep 0.2
  done
  echo "$3: the window is $2"
}

# Waits until window $1 looks as the screenshot $artefacts/$2 does, but for the text
# caret and the focus (under 1 % of its pixels); its own screenshot is $artefacts/$3.
expect_look() {
  local differing total deadline=$((SECONDS + 60))
  while :; do
    main_colour "$1" "$3" >/dev/null
    total=$(identify -format '%[fx:w*h]' "$artefacts/$3")
    differing=$(compare -metric AE -fuzz 10% "$artefacts/$2" "$artefacts/$3" null: 2>&1 || true)
    [ "${differing%% *}" -lt $((total / 100)) ] 2>/dev/null && break
    [ "$SECONDS" -lt "$deadline" ] || fail "$3 differs from $2 in $differing of $total pixels"
    sleep 0.2
  done
  echo "$3: the window looks as in $2"
}

# Closes the main window and waits for the program to end.
end_program() {
  close_window "$window" || fail "could not close the main window"
  wait_for 60 program_ended || fail "the program did not end"
  wait "$program_pid" || fail "the program ended with status $?"
  program_pid=
}
