#!/usr/bin/env bash
# Builds the Windows downloads on Debian 12 in one command:
#   dist/corvane-<version>-win64.zip        the portable folder
#   dist/corvane-<version>-win64-setup.exe  the installer
# It installs the Debian packages it needs (scripts/install-deps.sh), builds Qt for Windows
# or reuses it (scripts/build-windows-qt.sh keeps it in a cache outside the clone),
# cross-builds corvane.exe and corvane-cli.exe in release (preset "windows") and packs them
# with CPack. Only complete downloads reach dist/: a failed run leaves none of this version.
# CORVANE_JOBS caps the build jobs (default: all cores).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
jobs=${CORVANE_JOBS:-$(nproc)}
build=build/windows

say() { echo "build-windows: $*" >&2; }
free_mb() { df -Pm "$1" | awk 'NR == 2 { print $4 }'; }
downloads=()
on_exit() {
  local status=$?
  if [ "$status" -ne 0 ]; then
    [ ${#downloads[@]} -eq 0 ] || rm -f "${downloads[@]/#/dist/}" "${downloads[@]/#/$build/}"
    [ -d "$build" ] && [ "$(free_mb "$build")" -lt 100 ] && say "the disk holding $build is full"
    say "failed; dist/ holds no download of this version"
  fi
}
trap on_exit EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

scripts/install-deps.sh
CORVANE_WINDOWS_QT_PREFIX=$(CORVANE_JOBS=$jobs scripts/build-windows-qt.sh | tail -n 1)
export CORVANE_WINDOWS_QT_PREFIX

echo "== build (windows)"
cmake --preset windows >/dev/null
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
downloads=("corvane-$version-win64.zip" "corvane-$version-win64-setup.exe")
rm -f "${downloads[@]/#/dist/}" "${downloads[@]/#/$build/}"
cmake --build --preset windows -j "$jobs"

echo "== downloads (windows)"
# Stripping stamps each DLL and program with a time: the last commit's, so that both
# downloads hold the same files and a rebuild of the same commit gives the same files.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
export SOURCE_DATE_EPOCH
(cd "$build" && cpack -G "ZIP;NSIS")
mkdir -p dist
for download in "${downloads[@]}"; do
  [ -s "$build/$download" ] || { say "cpack made no $download"; exit 1; }
done
for download in "${downloads[@]}"; do
  mv "$build/$download" "dist/$download"
done
ls -l "${downloads[@]/#/dist/}"
