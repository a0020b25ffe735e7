#!/usr/bin/env bash
# Smoke run of corvane in the user's language: started on Xvfb with LANG set as a user's
# desktop sets it, the main window comes up with the translated title, the input-error
# message box with its translated title, and a conversion gives the same digits as in
# English.
#   language_smoke.sh PROGRAM ARTEFACT_DIR LANG TITLE ERROR_TITLE ABOUT_TITLE ABOUT_KEY
program=$1
artefacts=$2
language=$3
title=$4
error_title=$5
about_title=$6
about_key=$7
source "$(dirname "${BASH_SOURCE[0]}")/../smoke/xsession.sh"
source "$(dirname "${BASH_SOURCE[0]}")/find_window.sh"
mkdir -p "$artefacts"

start_x
start_program "$title" env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$language" "$program"
x xdotool windowfocus --sync "$window"

# Enter with no base picked brings up the message box.
x xdotool type --delay 20 "  ff.8 "
x xdotool key Return
wait_for 60 find_window "$error_title" || fail "no message box titled '$error_title'"
x xdotool key Return
wait_for 60 window_gone "$error_title" || fail "the message box did not close"
x xdotool windowfocus --sync "$window"

pick_lists_and_convert 16 10
expect_boxes "255.5" "ff.8" "the trimmed"

shot="$artefacts/frmbases-${language%%.*}.png"
x import -window root -crop 320x220+0+0 "$shot" || fail "no screenshot"

x xdotool key "$about_key"
wait_for 60 find_window "$about_title" || fail "$about_key opened no window titled '$about_title'"
x xdotool key Escape
wait_for 60 window_gone "$about_title" || fail "Escape did not close the About window"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself"
echo "smoke run in $language passed; screenshot in $shot"
