#!/usr/bin/env bash
# Every modal window of corvane under a window manager (openbox on Xvfb), as the window
# manager sees it: transient for the window it blocks (WM_TRANSIENT_FOR), so that a
# taskbar leaves it out while the main window keeps its entry; above that window in the
# stacking order (_NET_CLIENT_LIST_STACKING) and active; and still both when the user
# drags it aside and clicks the blocked window's title bar.
#   modal_stacking_test.sh PROGRAM                  corvane on a private Xvfb with openbox
#   modal_stacking_test.sh PROGRAM WINE_RUN...      corvane.exe in the Wine test session
#                                                   (WINE_RUN: cmake/wine-run.sh STATE WINE)
program=$1
if [ $# -gt 1 ]; then
  wine_run=("${@:2}")
  source "$(dirname "${BASH_SOURCE[0]}")/../support/wine_session.sh"
  start_wine_main_window "$program"
else
  source "$(dirname "${BASH_SOURCE[0]}")/../support/xsession.sh"
  start_x
  openbox_start "$work" || fail "no window manager"
  # With no system-information tool on the path, System Info shows its message.
  start_program "$main_window_title" env PATH=/nonexistent "$program"
  activate_window "$window"
fi
main=$window

# Window ids as xprop writes them.
hex() { printf '0x%x' "$1"; }
transient_for() { x xprop -id "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p'; }
skips_taskbar() { x xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; }
is_active() { [ "$(x xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')" = "$(hex "$1")" ]; }
# Where window $1 stands in the stacking order, counted from the bottom.
height() {
  x xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr ', ' '\n\n' | grep -v '^$' |
    grep -nx "$(hex "$1")" | cut -d: -f1
}
# Whether window $1 is active and stands above window $2.
on_top() {
  local top bottom
  top=$(height "$1") && bottom=$(height "$2") && [ "$top" -gt "$bottom" ] && is_active "$1"
}
# Whether on_top holds for a second on end.
stays_on_top() {
  local check
  for check in 1 2 3 4 5 6 7 8 9 10; do
    on_top "$@" || return 1
    sleep 0.1
  done
}
origin() { x xwininfo -id "$1" | sed -n "s/.*Absolute upper-left $2: *//p"; }
top_at_least() { [ "$(origin "$1" Y)" -ge "$2" ]; }
title_bar_height() { x xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //' | cut -d, -f3 | tr -d ' '; }

# The window manager has handled every event sent before this returns: it takes its
# requests in turn, and answers this one by adding a desktop, and the next by taking it
# away again.
desktops() { x xprop -root _NET_NUMBER_OF_DESKTOPS | sed 's/.*= //'; }
desktops_are() { [ "$(desktops)" = "$1" ]; }
window_manager_caught_up() {
  local count
  count=$(desktops)
  x xdotool set_num_desktops $((count + 1))
  wait_for 60 desktops_are $((count + 1)) || fail "the window manager took no requests"
  x xdotool set_num_desktops "$count"
  wait_for 60 desktops_are "$count" || fail "the window manager took no requests"
}

# The modal window titled $1 has come up over its owner $2; sets modal.
expect_modal_over() {
  modal=$(window_titled "$1") || fail "no window titled '$1' came up"
  local owner
  owner=$(transient_for "$modal")
  [ "$owner" = "$(hex "$2")" ] || fail "'$1' is transient for '${owner:-no window}', not for $(hex "$2")"
  wait_for 60 on_top "$modal" "$2" || fail "'$1' is not the active window above its owner"

  # Dragged below the owner's title bar, so that the click finds the owner.
  local left top bar
  left=$(origin "$2" X) top=$(origin "$2" Y) bar=$(title_bar_height "$2")
  x xdotool windowmove "$modal" "$left" $((top + 60))
  wait_for 60 top_at_least "$modal" $((top + 60)) || fail "'$1' could not be moved aside"
  x xdotool mousemove $((left + 40)) $((top - bar / 2)) click 1 mousemove restore
  window_manager_caught_up
  # The program's answer to the click may come later still; wait for it to settle.
  wait_for 60 stays_on_top "$modal" "$2" ||
    fail "a click on its owner's title bar left '$1' below it, or not active"
}

skips_taskbar "$main" && fail "the main window has no taskbar entry"

# The first key after the start: under Wine on a busy machine it at times reaches no window
# although the main window has the X focus, so it is pressed again every ten seconds until
# the window comes up, for a minute at most. The Roman window, once up, blocks the main
# window and has no Alt+R of its own.
deadline=$((SECONDS + 60))
x xdotool key alt+r
until wait_for 10 find_window "Roman Numeral Converter"; do
  [ "$SECONDS" -lt "$deadline" ] || fail "Alt+R opened no Roman numeral window"
  echo "modal_stacking: Alt+R opened no window within ten seconds, pressing it again" >&2
  x xdotool key alt+r
done
expect_modal_over "Roman Numeral Converter" "$main"
close_window "$modal"
wait_for 60 window_gone "Roman Numeral Converter" || fail "the Roman numeral window did not close"

activate_window "$main"
x xdotool key alt+p
expect_modal_over "Output Precision" "$main"
x xdotool key Escape
wait_for 60 window_gone "Output Precision" || fail "Escape did not close the precision dialog"

# Enter with no base picked: the input error's message box.
activate_window "$main"
x xdotool key Return
expect_modal_over "Input Error" "$main"
x xdotool key Return
wait_for 60 window_gone "Input Error" || fail "Enter did not close the message box"

activate_window "$main"
x xdotool key alt+a
expect_modal_over "About Velmont Corvane" "$main"
about=$modal
# No system-information tool is registered: the message, over the About window.
x xdotool key alt+s
expect_modal_over "Corvane" "$about"
x xdotool key Return
wait_for 60 window_gone "Corvane" || fail "Enter did not close the message"
activate_window "$about"
x xdotool key Escape
wait_for 60 window_gone "About Velmont Corvane" || fail "Escape did not close the About window"

# Closed as a user closes it, and gone before the next test looks for its window.
close_program "$main"
echo "modal windows stay above their owners"
