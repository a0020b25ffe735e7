#!/usr/bin/env bash
# Smoke run of the Roman numeral window: opened from corvane's menu on Xvfb, driven with
# xdotool, read back with xclip, the largest numeral included.
#   frmroman_smoke.sh PROGRAM ARTEFACT_DIR
program=$1
artefacts=$2
source "$(dirname "${BASH_SOURCE[0]}")/../support/xsession.sh"
mkdir -p "$artefacts"

start_main_window "$program"

x xdotool key alt+r
roman=$(window_titled "Roman Numeral Converter") || fail "Alt+R opened no Roman numeral window"
focus_window "$roman"

# The menu bar's item goes dark while the window that it opened is up: a pixel inside
# "&Roman Numerals" has the colour of the bar's empty end, once the bar has repainted.
menu_dark() {
  x import -window "$window" "$work/menu.png" || return 1
  lit=$(convert "$work/menu.png" -format '%[pixel:p{10,1}]' info:)
  bar=$(convert "$work/menu.png" -format '%[pixel:p{290,1}]' info:)
  [ "$lit" = "$bar" ]
}
wait_for 60 menu_dark || fail "the menu item stays lit (${lit:-no screenshot}) while its window is open"

# The focus starts in the input box; the lists are picked by typing a first letter.
x xdotool type --delay 20 "mcmxcix"
pick_lists_and_convert R A
expect_boxes "1999" "MCMXCIX" "the upper-cased"

# The largest number, the other way round: 2,147,483 letters M and DCXLVII.
x xdotool key ctrl+a
x xdotool type --delay 20 "2147483647"
x xdotool key Tab
x xdotool type --delay 20 "A"
x xdotool key Tab
x xdotool type --delay 20 "R"
x xdotool key alt+c Tab Tab
copied_length_is() { [ "$(wc -c <"$work/copied")" -eq "$1" ]; }
copy_focused_until copied_length_is 2147490 ||
  fail "the largest numeral has $(wc -c 2>/dev/null <"$work/copied") characters, expected 2147490"
[ "$(tail -c 7 "$work/copied")" = "DCXLVII" ] || fail "the largest numeral does not end in DCXLVII"
[ "$(tr -d M <"$work/copied")" = "DCXLVII" ] || fail "the largest numeral is not letters M and DCXLVII"

x import -window "$roman" "$artefacts/frmroman.png" || fail "no screenshot"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended by itself"
echo "smoke run passed; screenshot in $artefacts/frmroman.png"
