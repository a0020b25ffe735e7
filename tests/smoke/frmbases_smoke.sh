#!/usr/bin/env bash
# Smoke run of corvane: frmBases on Xvfb, driven with xdotool, read back with xclip.
#   frmbases_smoke.sh PROGRAM ARTEFACT_DIR
program=$1
artefacts=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/xsession.sh"
mkdir -p "$artefacts"

start_main_window "$program"

# The focus starts in the input box. Enter with no base picked brings up the message box.
x xdotool type --delay 20 "  ff.8 "
x xdotool key Return
wait_for 60 find_window "Input Error" || fail "no Input Error message box"
x xdotool key Return
wait_for 60 window_gone "Input Error" ||
  fail "the message box did not close"
focus_window "$window"

# Back in the input box: pick the bases by typing their numbers, then Enter converts.
pick_lists_and_convert 16 10
expect_boxes "255.5" "ff.8" "the trimmed"

x import -window root -crop 320x220+0+0 "$artefacts/frmbases.png" || fail "no screenshot"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself"
echo "smoke run passed; screenshot in $artefacts/frmbases.png"
