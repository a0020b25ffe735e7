#!/usr/bin/env bash
# Smoke run of corvane.exe under Wine in the user's language: Wine takes the user's
# language from LANG as Windows takes it from the user's settings, and the main window,
# the input-error message box and the About window come up translated.
#   wine_language_smoke.sh PROGRAM ARTEFACT_DIR LANG TITLE ERROR_TITLE ABOUT_TITLE ABOUT_KEY WINE_RUN...
program=$1
artefacts=$2
language=$3
title=$4
error_title=$5
about_title=$6
about_key=$7
wine_run=("${@:8}")
source "$(dirname "${BASH_SOURCE[0]}")/../support/wine_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/language_session.sh"
mkdir -p "$artefacts"

# Wine reads the user's language from the C library's locale, which must exist: one that
# the machine has not generated is made for this run alone.
locales=$work/locales
mkdir -p "$locales"
localedef -i "${language%%.*}" -f "${language#*.}" "$locales/$language" >"$work/localedef.log" 2>&1 ||
  fail "localedef could not make $language: $(cat "$work/localedef.log")"
start_program "$title" env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$language" LOCPATH="$locales" \
  "${wine_run[@]}" "$program"
activate_window "$window"
convert_after_message activate_window
x import -window "$window" "$artefacts/wine-frmbases-${language%%.*}.png" || fail "no screenshot"
open_and_close_about
close_program "$window"
echo "Wine smoke run in $language passed"
