#!/usr/bin/env bash
# System Info end to end under Wine: corvane.exe's About window reads the two registry
# values of the Wine session, and its "System Info" button starts what they name through
# the real Windows program start, or says that it cannot.
#   wine_sysinfo_smoke.sh PROGRAM ARTEFACT_DIR RECORDER WINE_RUN...
# RECORDER (tests/windows/start_recorder.cpp) writes the command line it was started
# with to "<its path>.ran". The session's two registry keys are removed at the end.
program=$1
artefacts=$2
recorder=$3
wine_run=("${@:4}")
source "$(dirname "${BASH_SOURCE[0]}")/../support/wine_session.sh"
mkdir -p "$artefacts"

tool_key='HKLM\SOFTWARE\Microsoft\Shared Tools\MSINFO'
folder_key='HKLM\SOFTWARE\Microsoft\Shared Tools Location'
remove_values() {
  wine_do reg delete "$tool_key" /f || true
  wine_do reg delete "$folder_key" /f || true
}
# The clean-up ends the script with the status it finds: the test's own.
trap 'status=$?; remove_values; (exit $status); cleanup' EXIT

# The first value names the tool in a folder with blanks in its name; split at a blank,
# the path would start "System.exe" or "System Info.exe" beside it. The second value
# names a folder holding MSINFO32.EXE.
mkdir -p "$work/System Info Tool" "$work/Tool Folder"
for copy in "System Info Tool/MSINFO32.EXE" "Tool Folder/MSINFO32.EXE" System.exe "System Info.exe"; do
  cp "$recorder" "$work/$copy"
done
tool=$(windows_path "$work/System Info Tool/MSINFO32.EXE")
folder=$(windows_path "$work/Tool Folder")

# The recorder at $1 (a path here) ran, with the quoted Windows path as its command line.
expect_started() {
  wait_for 60 test -s "$1.ran" || fail "$1 did not run"
  local ran
  ran=$(head -n 1 "$1.ran" | tr -d '\r')
  [ "$ran" = "\"$(windows_path "$1")\"" ] || fail "$1 ran with the command line '$ran'"
  rm -f "$1.ran"
}
expect_none_started() {
  local record
  for record in "$work"/*.ran "$work"/*/*.ran; do
    [ -e "$record" ] && fail "${record%.ran} ran"
  done
  return 0
}

remove_values
start_wine_main_window "$program"
x xdotool key alt+a
about=$(window_titled "About Velmont Corvane") || fail "Alt+A opened no About window"

# Both values: the first is used, whole.
wine_do reg add "$tool_key" /v PATH /t REG_SZ /d "$tool" /f || fail "could not store PATH"
wine_do reg add "$folder_key" /v MSINFO /t REG_SZ /d "$folder" /f || fail "could not store MSINFO"
activate_by_click "$about"
x xdotool key alt+s
expect_started "$work/System Info Tool/MSINFO32.EXE"
expect_none_started
find_window "Corvane" && fail "a message came up after the tool started"

# The folder alone: MSINFO32.EXE in it is started.
wine_do reg delete "$tool_key" /f || fail "could not remove PATH"
activate_by_click "$about"
x xdotool key alt+s
expect_started "$work/Tool Folder/MSINFO32.EXE"
expect_none_started

# Neither: the message, titled with the program's name, closed with Enter.
remove_values
activate_by_click "$about"
x xdotool key alt+s
message=$(window_titled "Corvane") || fail "no message without the registry values"
x import -window "$message" "$artefacts/wine-sysinfo-message.png" || fail "no screenshot of the message"
x xdotool key Return
wait_for 60 window_gone "Corvane" ||
  fail "Enter did not close the message"
expect_none_started

# The About window stayed open throughout; Escape closes it, then the main window goes.
find_window "About Velmont Corvane" >/dev/null || fail "the About window closed"
activate_by_click "$about"
x xdotool key Escape
wait_for 60 window_gone "About Velmont Corvane" ||
  fail "Escape did not close the About window"
close_program "$window"
echo "Wine System Info run passed; the message is in $artefacts/wine-sysinfo-message.png"
