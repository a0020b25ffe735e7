#!/usr/bin/env bash
# Renders each window on Xvfb in a fixed state into docs/screenshots/, the pictures that
# the README and the AppStream metainfo show:
#   main-window.png    ff.8 converted from base 16 to base 10
#   roman-window.png   1999 converted from Arabic to Roman
#   about-window.png   the About window as it opens
# Each window is driven with the keyboard as a user would, and left with the focus on its
# convert or OK button, so no text caret blinks in the picture.
#   scripts/screenshots.sh [PROGRAM]     (default: builds build/default/src/app/corvane)
cd "$(dirname "${BASH_SOURCE[0]}")/.."
program=${1:-}
if [ -z "$program" ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default --target corvane >/dev/null
  program=build/default/src/app/corvane
fi
out=$PWD/docs/screenshots
source tests/smoke/xsession.sh
mkdir -p "$out"

# Saves window $1 as $out/$2, without the metadata that would change on every run.
capture() {
  sleep 0.3
  x import -window "$1" "$work/shot.png" || fail "could not capture $2"
  convert "$work/shot.png" -strip "$out/$2"
  echo "wrote docs/screenshots/$2 ($(identify -format '%wx%h' "$out/$2"))"
}

# Opens the modal window titled $2 with the key $1 in the main window; sets dialog.
open_dialog() {
  x xdotool windowfocus --sync "$window"
  x xdotool key "$1"
  wait_for 10 find_window "$2" || fail "no window titled '$2'"
  dialog=$(find_window "$2")
  x xdotool windowfocus --sync "$dialog"
}

close_dialog() {
  scripts/x11-close-window.py "$dialog" || fail "could not close $1"
  wait_for 10 bash -c "! xdotool search --onlyvisible --name '^$1\$' | grep -q ." ||
    fail "$1 did not close"
}

start_x
QT_SCALE_FACTOR=${CORVANE_SCREENSHOT_SCALE:-2} start_program "$main_window_title" "$program"
x xdotool windowfocus --sync "$window"
x xdotool type --delay 20 "ff.8"
x xdotool key Tab
x xdotool type --delay 20 "16"
x xdotool key Tab
x xdotool type --delay 20 "10"
x xdotool key Return Tab
capture "$window" main-window.png

open_dialog alt+r "Roman Numeral Converter"
x xdotool type --delay 20 "1999"
x xdotool key Tab Down Tab Down Down Return Tab
capture "$dialog" roman-window.png
close_dialog "Roman Numeral Converter"

open_dialog alt+a "About Velmont Corvane"
capture "$dialog" about-window.png
close_dialog "About Velmont Corvane"
