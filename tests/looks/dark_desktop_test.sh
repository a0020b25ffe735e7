#!/usr/bin/env bash
# The real program on a desktop set to dark, on Xvfb, twice: through qt6ct's "darker"
# colour scheme, the palette a desktop without its own Qt theme hands Qt; and through the
# settings portal (tests/looks/fake_portal.cpp on this session's D-Bus), which turns dark
# and light again while the program runs, and dark from its start. Each time the window
# must take the desktop's colours: its most common colour is the window colour of the
# scheme, and back on light it looks as it did at start. The screenshots are kept.
#   dbus-run-session -- dark_desktop_test.sh PROGRAM FAKE_PORTAL ARTEFACTS
program=$1 portal=$2 artefacts=$3
source "$(dirname "$0")/../support/xsession.sh"
mkdir -p "$artefacts"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus: run under dbus-run-session"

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

# The portal: light at start, then dark and light again while the program runs, when it
# must look as it did at start.
start_fake_portal "$portal" 2
start_program "$main_window_title" "$program"
expect_colour "$window" "#efefef" light-portal.png
echo 1 >&5
expect_colour "$window" "#323232" dark-portal.png
echo 2 >&5
expect_look "$window" light-portal.png light-again-portal.png
end_program
# Dark from the start.
echo 1 >&5
start_program "$main_window_title" "$program"
expect_colour "$window" "#323232" dark-start-portal.png
end_program
stop_fake_portal
echo "PASS: the windows follow qt6ct's dark scheme and the portal's, and turn light again"
