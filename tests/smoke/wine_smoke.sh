#!/usr/bin/env bash
# Smoke run of corvane.exe under Wine, on the Wine session's Xvfb with openbox: the three
# windows driven with xdotool as a user drives them, read back with xclip through Wine's
# clipboard, and everything closed again.
#   wine_smoke.sh PROGRAM ARTEFACT_DIR WINE_RUN...   (WINE_RUN: cmake/wine-run.sh STATE WINE)
program=$1
artefacts=$2
wine_run=("${@:3}")
source "$(dirname "${BASH_SOURCE[0]}")/../support/wine_session.sh"
mkdir -p "$artefacts"

start_wine_main_window "$program"

# The focus starts in the input box: a number, both bases picked by typing, Enter.
x xdotool type --delay 20 " ff.8"
pick_lists_and_convert 16 10
expect_boxes "255.5" "ff.8" "the trimmed"

# Twenty digits, beyond the exact range of a double, from 10 to 2 (Home picks base 2).
x xdotool key ctrl+a
x xdotool type --delay 20 "12345678901234567890"
x xdotool key Tab Home
x xdotool type --delay 20 "10"
x xdotool key Tab Home Return
expect_boxes "1010101101010100101010011000110011101011000111110000100000000000" \
  "12345678901234567890"
x import -window "$window" "$artefacts/wine-frmbases.png" || fail "no screenshot"

# The Roman numeral window: 1999 both ways.
x xdotool key alt+r
roman=$(window_titled "Roman Numeral Converter") || fail "Alt+R opened no Roman numeral window"
x xdotool type --delay 20 "1999"
pick_lists_and_convert A R
expect_boxes "MCMXCIX" "1999"
x xdotool key ctrl+a
x xdotool type --delay 20 "mcmxcix"
pick_lists_and_convert R A
expect_boxes "1999" "MCMXCIX" "the upper-cased"
x import -window "$roman" "$artefacts/wine-frmroman.png" || fail "no screenshot of the Roman window"
close_window "$roman"
wait_for 60 window_gone "Roman Numeral Converter" ||
  fail "the Roman numeral window did not close"

# The About window, closed with Escape. The click lands on the menu bar's empty end.
activate_by_click "$window" 290 4
x xdotool key alt+a
about=$(window_titled "About Velmont Corvane") || fail "Alt+A opened no About window"
x import -window "$about" "$artefacts/wine-frmabout.png" || fail "no screenshot of the About window"
x xdotool key Escape
wait_for 60 window_gone "About Velmont Corvane" ||
  fail "Escape did not close the About window"

close_program "$window"
echo "Wine smoke run passed; screenshots in $artefacts/wine-*.png"
