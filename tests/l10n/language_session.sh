# Shared by the smoke runs in other languages; source it after tests/support/xsession.sh (or
# wine_session.sh), with error_title, about_title and about_key set to what the language
# shows and uses.

# xdotool's search by name does not match letters outside ASCII, so a window is found by
# comparing each visible window's whole name; this replaces xsession.sh's find_window and
# so serves its waits too.
find_window() {
  local id
  for id in $(x xdotool search --onlyvisible --name . 2>/dev/null); do
    if [ "$(x xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# In the main window $window, which has the keyboard: Enter with no base picked brings up
# the input-error message box, titled error_title, and Enter closes it; then ff.8 converts
# from base 16 to base 10 with the same digits as in English. $1 is the command that gives
# the window named after it the keyboard again (focus_window, or activate_window for Wine).
convert_after_message() {
  x xdotool type --delay 20 "  ff.8 "
  x xdotool key Return
  wait_for 60 find_window "$error_title" || fail "no message box titled '$error_title'"
  x xdotool key Return
  wait_for 60 window_gone "$error_title" || fail "the message box did not close"
  "$1" "$window"
  pick_lists_and_convert 16 10
  expect_boxes "255.5" "ff.8" "the trimmed"
}

# about_key opens the About window, titled about_title, and Escape closes it.
open_and_close_about() {
  x xdotool key "$about_key"
  wait_for 60 find_window "$about_title" || fail "$about_key opened no window titled '$about_title'"
  x xdotool key Escape
  wait_for 60 window_gone "$about_title" || fail "Escape did not close the About window"
}
