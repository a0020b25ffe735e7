#!/usr/bin/env bash
# Runs the geometry test program on a private Xvfb with openbox, as the windows are shown
# on an X desktop, with the rest of its arguments; the environment gives the scale.
#   geometry_xvfb.sh PROGRAM [ARGUMENT...]
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../support/xvfb.sh"
work=$(mktemp -d)
xvfb_pid=
openbox_pid=
cleanup() {
  local pid
  for pid in "$openbox_pid" "$xvfb_pid"; do
    [ -z "$pid" ] || { kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; } || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
# Room for the windows grown at three times the default size.
xvfb_start "$work" -screen 0 3840x2400x24 || exit 1
xvfb_use
openbox_start "$work" || exit 1
"$@"
