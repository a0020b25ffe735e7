#!/usr/bin/env bash
# corvane.exe under Wine on a desktop whose app colour mode is dark, as the Settings app
# stores it (AppsUseLightTheme 0): its main window must be dark at start, and light again
# once the mode is set back and announced while it runs, when it must look as it does
# when started with nothing set. The screenshots are kept.
#   wine_dark_desktop_test.sh CORVANE_EXE DESKTOP_SETTINGS_EXE ARTEFACTS WINE_RUN...
program=$1 settings=$2 artefacts=$3
wine_run=("${@:4}")
source "$(dirname "$0")/../support/wine_session.sh"
mkdir -p "$artefacts"
personalize='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
# The session's app mode goes back to light however the run ends, with its status kept.
trap 'status=$?; wine_do reg delete "$personalize" /v AppsUseLightTheme /f; (exit $status); cleanup' EXIT

start_wine_main_window "$program"
main_colour "$window" light-wine.png >/dev/null
end_program

wine_do reg add "$personalize" /v AppsUseLightTheme /t REG_DWORD /d 0 /f ||
  fail "could not store the dark app mode"
start_wine_main_window "$program"
expect_colour "$window" "#323232" dark-wine.png
wine_do reg add "$personalize" /v AppsUseLightTheme /t REG_DWORD /d 1 /f ||
  fail "could not store the light app mode"
wine_do "$settings" announce ImmersiveColorSet || fail "could not announce the change"
expect_look "$window" light-wine.png light-again-wine.png
end_program
echo "PASS: corvane.exe is dark in the dark app mode and follows it back to light"
