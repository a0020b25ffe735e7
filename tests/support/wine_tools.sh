#!/bin/sh
# Finds Wine for the tests, the scripts and the benchmarks: wine64 (Debian keeps it out of
# PATH unless the "wine" wrapper package is installed) and the wineserver beside it.
#
#   . tests/support/wine_tools.sh; find_wine [WINE] || exit 1    sets wine and wineserver
#   tests/support/wine_tools.sh [WINE]                           prints them, a line each
#
# WINE, where given, is the loader to use; the server is the one beside it. Without Wine it
# says so on standard error and fails (status 1).

find_wine() {
  if [ -n "${1-}" ]; then
    wine=$1
  else
    wine=$(command -v wine64 || true)
    [ -n "$wine" ] || { [ -x /usr/lib/wine/wine64 ] && wine=/usr/lib/wine/wine64; } ||
      wine=$(command -v wine || true)
  fi
  if [ -z "$wine" ] || ! [ -x "$wine" ]; then
    echo "wine64 is missing (Debian package wine64; scripts/install-deps.sh installs it)" >&2
    return 1
  fi
  wineserver=$(dirname "$wine")/wineserver
  if [ -x "${wineserver}64" ]; then wineserver=${wineserver}64; fi
}

# Run rather than sourced: print them.
case ${0##*/} in
  wine_tools.sh)
    find_wine "$@" || exit 1
    printf '%s\n' "$wine" "$wineserver"
    ;;
esac
