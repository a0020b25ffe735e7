#!/usr/bin/env bash
# The real program on a desktop set to dark, on Xvfb, twice: through qt6ct's "darker"
# colour scheme, the palette a desktop without its own Qt theme hands Qt; and through the
# settings portal (tests/looks/fake_portal.cpp on this session's D-Bus), which turns light
# again while the program runs. Each time the window must take the desktop's colours: its
# most common colour is the window colour of the scheme. The screenshots are kept.
#   dbus-run-session -- dark_desktop_test.sh PROGRAM FAKE_PORTAL ARTEFACTS
program=$1 portal=$2 artefacts=$3
source "$(dirname "$0")/../support/xsession.sh"
mkdir -p "$artefacts"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run under dbus-run-session"

# The most common colour of window $1, as #rrggbb; the screenshot is kept as $2.
main_colour() {
  x import -window "$1" "$work/shot.png"
  cp "$work/shot.png" "$artefacts/$2"
  convert "$work/shot.png" -format %c histogram:info:- | sort -rn | head -n 1 |
    grep -o '#[0-9A-Fa-f]\{6\}' | head -n 1 | tr A-F a-f
}

# Waits until window $1's most common colour is $2; the screenshot is $3.
expect_colour() {
  local seen deadline=$((SECONDS + 60))
  until seen=$(main_colour "$1" "$3") && [ "$seen" = "$2" ]; do
    [ "$SECONDS" -lt "$deadline" ] || fail "$3: the window's colour is $seen, not $2"
    sleep 0.2
  done
  echo "$3: the window is $2"
}

# Closes the main window and waits for the program to end.
end_program() {
  close_window "$window" || fail "could not close the main window"
  wait_for 60 program_ended || fail "corvane did not end"
  wait "$program_pid" || fail "corvane ended with status $?"
  program_pid=
}

start_x

# qt6ct's "darker" scheme: its window colour is the eleventh of its active colours.
mkdir -p "$work/config/qt6ct"
scheme=/usr/share/qt6ct/colors/darker.conf
[ -r "$scheme" ] || fail "qt6ct's $scheme is missing (Debian's qt6ct)"
printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n' "$scheme" \
  >"$work/config/qt6ct/qt6ct.conf"
darker=$(sed -n 's/^active_colors=//p' "$scheme" | cut -d, -f11 | tr -d ' #' | cut -c3-)
XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORMTHEME=qt6ct start_program "$main_window_title" "$program"
expect_colour "$window" "#$darker" dark-qt6ct.png
end_program

# The portal: dark at start, then light while the program runs.
start_fake_portal "$portal" 1
start_program "$main_window_title" "$program"
expect_colour "$window" "#323232" dark-portal.png
echo 2 >&5
expect_colour "$window" "#efefef" light-portal.png
end_program
stop_fake_portal
echo "PASS: the windows follow qt6ct's dark scheme and the portal's, and turn light again"
