#!/usr/bin/env bash
# Renders each window on Xvfb in a fixed state into docs/screenshots/, the pictures that
# the README and the AppStream metainfo show:
#   main-window.png    ff.8 converted from base 16 to base 10
#   roman-window.png   1999 converted from Arabic to Roman
#   about-window.png   the About window as it opens
#   main-window-dark.png the same on a desktop set to dark, whose settings portal the
#                      build's tests/looks/fake_portal stands in for on a D-Bus of its own
#   main-window-large-text.png   the main window as main-window.png, with the desktop's
#                      font 1.5 times its default size (qt6ct's) and at 1x
# and, for each LANGUAGE given (as translations/corvane_LANGUAGE.ts names it: de, pt_BR),
# the main window in that language, in the same state, as main-window-LANGUAGE.png.
# Each window is driven with the keyboard as a user would, and left with the focus on its
# convert or OK button, so no text caret blinks in the picture.
#   scripts/screenshots.sh [PROGRAM [LANGUAGE...]]   (PROGRAM empty or left out: builds
#                                                     build/default/src/app/corvane)
#   scripts/screenshots.sh "" de pt_BR                (English, German and Brazilian Portuguese)
cd "$(dirname "${BASH_SOURCE[0]}")/.."
program=${1:-}
languages=("${@:2}")
if [ -z "$program" ]; then
  cmake --preset default >/dev/null
  cmake --build --preset default --target corvane >/dev/null
  program=build/default/src/app/corvane
fi
out=$PWD/docs/screenshots
source tests/support/xsession.sh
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
  focus_window "$window"
  x xdotool key "$1"
  dialog=$(window_titled "$2") || fail "no window titled '$2'"
  focus_window "$dialog"
}

close_dialog() {
  scripts/x11-close-window.py "$dialog" || fail "could not close $1"
  wait_for 10 bash -c "! xdotool search --onlyvisible --name '^$1\$' | grep -q ." ||
    fail "$1 did not close"
}

# The main window with ff.8 converted from base 16 to base 10, saved as $1.
capture_main_window() {
  focus_window "$window"
  x xdotool type --delay 20 "ff.8"
  x xdotool key Tab
  x xdotool type --delay 20 "16"
  x xdotool key Tab
  x xdotool type --delay 20 "10"
  x xdotool key Return Tab
  capture "$window" "$1"
}

start_x
export QT_SCALE_FACTOR=${CORVANE_SCREENSHOT_SCALE:-2}
# The main window in each language: the program as a user starts it with LANG set, its
# window found as the one visible window of the program (its title is translated).
for language in "${languages[@]}"; do
  env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$language.UTF-8" "$program" >"$work/program.log" 2>&1 &
  program_pid=$!
  wait_for 60 xdotool search --onlyvisible --pid "$program_pid" ||
    fail "no window of corvane in $language"
  window=$(x xdotool search --onlyvisible --pid "$program_pid" | head -n 1)
  capture_main_window "main-window-$language.png"
  scripts/x11-close-window.py "$window" || fail "could not close the main window in $language"
  wait "$program_pid" || fail "corvane in $language ended with status $?"
  program_pid=
done

start_program "$main_window_title" "$program"
capture_main_window main-window.png

# With large text: qt6ct hands the program the desktop's font, 13.5 points for Qt's 9.
large_text=$work/large-text
mkdir -p "$large_text/qt6ct"
printf '%s\n' '[Appearance]' 'custom_palette=false' 'style=Fusion' '[Fonts]' \
  'general="Sans Serif,13.5,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"' >"$large_text/qt6ct/qt6ct.conf"
main_window=$window
env QT_SCALE_FACTOR=1 QT_QPA_PLATFORMTHEME=qt6ct XDG_CONFIG_HOME="$large_text" "$program" \
  >"$work/large-text.log" 2>&1 &
large_text_pid=$!
wait_for 60 xdotool search --onlyvisible --pid "$large_text_pid" || fail "no window with large text"
window=$(x xdotool search --onlyvisible --pid "$large_text_pid" | head -n 1)
capture_main_window main-window-large-text.png
scripts/x11-close-window.py "$window" || fail "could not close the window with large text"
wait "$large_text_pid" || fail "corvane with large text ended with status $?"
window=$main_window

open_dialog alt+r "Roman Numeral Converter"
x xdotool type --delay 20 "1999"
x xdotool key Tab Down Tab Down Down Return Tab
capture "$dialog" roman-window.png
close_dialog "Roman Numeral Converter"

open_dialog alt+a "About Velmont Corvane"
capture "$dialog" about-window.png
close_dialog "About Velmont Corvane"

# On a dark desktop: the settings portal says so on the session bus.
portal=$(dirname "$program")/../../tests/looks/fake_portal
if [ -x "$portal" ]; then
  # Its main window has the light one's title: that one goes first.
  scripts/x11-close-window.py "$window" || fail "could not close the main window"
  wait "$program_pid" || fail "corvane ended with status $?"
  eval "$(dbus-launch --sh-syntax)"
  start_fake_portal "$portal" 1
  start_program "$main_window_title" "$program"
  capture_main_window main-window-dark.png
  scripts/x11-close-window.py "$window" || fail "could not close the dark main window"
  wait "$program_pid" || fail "corvane on the dark desktop ended with status $?"
  program_pid=
  stop_fake_portal
  kill "$DBUS_SESSION_BUS_PID"
else
  echo "no $portal (build the tests): main-window-dark.png left as it is"
fi
