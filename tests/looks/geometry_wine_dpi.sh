#!/usr/bin/env bash
# Runs the geometry test program under Wine with the screen at DPI dots per inch, as
# Windows has it at 125, 150 or 200 %: Wine's LogPixels in the session's prefix for the
# run, put back afterwards.
#   geometry_wine_dpi.sh DPI PROGRAM FUNCTION WINE_RUN...
dpi=$1
program=$2
function=$3
wine_run=("${@:4}")
source "$(dirname "${BASH_SOURCE[0]}")/../support/wine_session.sh"
key='HKCU\Control Panel\Desktop'
restore() { wine_do reg delete "$key" /v LogPixels /f || true; }
trap 'code=$?; restore; (exit "$code"); cleanup' EXIT
wine_do reg add "$key" /v LogPixels /t REG_DWORD /d "$dpi" /f || fail "could not set LogPixels to $dpi"
"${wine_run[@]}" "$program" "$function"
