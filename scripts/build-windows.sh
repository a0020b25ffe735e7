#!/usr/bin/env bash
# Builds the Windows downloads on Debian 12 in one command:
#   dist/corvane-<version>-win64.zip        the portable folder
#   dist/corvane-<version>-win64-setup.exe  the installer
# It installs the Debian packages it needs (scripts/install-deps.sh), builds Qt for Windows
# or reuses it (scripts/build-windows-qt.sh keeps it in a cache outside the clone),
# cross-builds corvane.exe and corvane-cli.exe in release (preset "windows") and packs them
# with CPack. Only complete downloads reach dist/: a failed run leaves none of this version.
# CORVANE_JOBS caps the build jobs (default: all cores); CORVANE_DIST names another folder
# for the downloads.
#
#   scripts/build-windows.sh [--sign CERT KEY [--timestamp URL]]
#
# --sign signs the two programs, the uninstaller and the installer (and the installer's
# PATH helper) with Authenticode, with Debian's osslsigncode: CERT is the certificate (PEM,
# with the chain that leads to it, if any) and KEY its private key (PEM); the key's
# password, if it has one, is read from the environment variable CORVANE_SIGN_PASSWORD.
# --timestamp has each signature timestamped by that RFC 3161 server; without it there is
# no timestamp. Without --sign nothing is signed.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
jobs=${CORVANE_JOBS:-$(nproc)}
build=build/windows
dist=${CORVANE_DIST:-dist}
usage() {
  echo "usage: scripts/build-windows.sh [--sign CERT KEY [--timestamp URL]]" >&2
  exit 64
}
cert= key= timestamp=
while [ $# -gt 0 ]; do
  case $1 in
    --sign) [ $# -ge 3 ] || usage; cert=$2 key=$3; shift 3 ;;
    --timestamp) [ $# -ge 2 ] || usage; timestamp=$2; shift 2 ;;
    *) usage ;;
  esac
done
[ -n "$cert" ] || [ -z "$timestamp" ] || usage

say() { echo "build-windows: $*" >&2; }
free_mb() { df -Pm "$1" | awk 'NR == 2 { print $4 }'; }
downloads=()
on_exit() {
  local status=$?
  if [ "$status" -ne 0 ]; then
    [ ${#downloads[@]} -eq 0 ] || rm -f "${downloads[@]/#/$dist/}" "${downloads[@]/#/$build/}"
    [ -d "$build" ] && [ "$(free_mb "$build")" -lt 100 ] && say "the disk holding $build is full"
    say "failed; $dist/ holds no download of this version"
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
rm -f "${downloads[@]/#/$dist/}" "${downloads[@]/#/$build/}"

# The certificate, the key and the password are checked before anything is built or signed,
# so that a mistake in them stops the build with a message that names it.
sign=()
if [ -n "$cert" ]; then
  command -v osslsigncode >/dev/null || { say "osslsigncode is missing (Debian package osslsigncode)"; exit 1; }
  for file in "$cert" "$key"; do
    [ -f "$file" ] && [ -r "$file" ] || { say "cannot sign: $file is missing or cannot be read"; exit 1; }
  done
  cert_key=$(openssl x509 -in "$cert" -noout -pubkey 2>/dev/null) ||
    { say "cannot sign: $cert is not a certificate in PEM form"; exit 1; }
  # An empty password, not a prompt, where none is given.
  key_key=$(CORVANE_SIGN_PASSWORD=${CORVANE_SIGN_PASSWORD-} openssl pkey -in "$key" \
    -passin env:CORVANE_SIGN_PASSWORD -pubout 2>/dev/null) ||
    { say "cannot sign: $key is not a private key in PEM form, or CORVANE_SIGN_PASSWORD is not its password"; exit 1; }
  [ "$cert_key" = "$key_key" ] || { say "cannot sign: the key $key does not belong to the certificate $cert"; exit 1; }
  export CORVANE_SIGN_CERT CORVANE_SIGN_KEY CORVANE_SIGN_TIMESTAMP=$timestamp
  CORVANE_SIGN_CERT=$(realpath "$cert") CORVANE_SIGN_KEY=$(realpath "$key")
  sign=(-D "CPACK_CORVANE_SIGN_TOOL=$PWD/scripts/sign-windows.sh")
fi

cmake --build --preset windows -j "$jobs"

echo "== downloads (windows)"
# Stripping stamps each DLL and program with a time: the last commit's, so that both
# downloads hold the same files and a rebuild of the same commit gives the same files.
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
export SOURCE_DATE_EPOCH
(cd "$build" && cpack -G "ZIP;NSIS" "${sign[@]}")
mkdir -p "$dist"
for download in "${downloads[@]}"; do
  [ -s "$build/$download" ] || { say "cpack made no $download"; exit 1; }
done
for download in "${downloads[@]}"; do
  mv "$build/$download" "$dist/$download"
done
ls -l "${downloads[@]/#/$dist/}"
