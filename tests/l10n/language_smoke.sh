#!/usr/bin/env bash
# Smoke run of corvane in the user's language: started on Xvfb with LANG set as a user's
# desktop sets it, the main window, the input-error message box and the About window come
# up with their translated titles, and a conversion gives the same digits as in English.
#   language_smoke.sh PROGRAM ARTEFACT_DIR LANG TITLE ERROR_TITLE ABOUT_TITLE ABOUT_KEY
program=$1
artefacts=$2
language=$3
title=$4
error_title=$5
about_title=$6
about_key=$7
source "$(dirname "${BASH_SOURCE[0]}")/../support/xsession.sh"
source "$(dirname "${BASH_SOURCE[0]}")/language_session.sh"
mkdir -p "$artefacts"

start_x
start_program "$title" env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$language" "$program"
focus_window "$window"
convert_after_message focus_window
shot="$artefacts/frmbases-${language%%.*}.png"
x import -window root -crop 320x220+0+0 "$shot" || fail "no screenshot"
open_and_close_about
kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself"
echo "smoke run in $language passed; screenshot in $shot"
