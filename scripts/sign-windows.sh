#!/usr/bin/env bash
# Signs a Windows program with Authenticode (Debian's osslsigncode), as
# scripts/build-windows.sh --sign has CPack and NSIS do for each program of the downloads:
#   scripts/sign-windows.sh PROGRAM.exe [SIGNED.exe]
# in place, or into SIGNED.exe. The certificate and the key (PEM files) are in
# CORVANE_SIGN_CERT and CORVANE_SIGN_KEY, the key's password, if it has one, in
# CORVANE_SIGN_PASSWORD, and the timestamp server, if any, in CORVANE_SIGN_TIMESTAMP. The
# password reaches osslsigncode through a pipe, never on a command line that others can read.
set -euo pipefail
in=$1
out=${2:-$1}
: "${CORVANE_SIGN_CERT:?no certificate (CORVANE_SIGN_CERT)}" "${CORVANE_SIGN_KEY:?no key (CORVANE_SIGN_KEY)}"
args=(sign -certs "$CORVANE_SIGN_CERT" -key "$CORVANE_SIGN_KEY" -h sha256 -n Corvane)
[ -z "${CORVANE_SIGN_TIMESTAMP:-}" ] || args+=(-ts "$CORVANE_SIGN_TIMESTAMP")
# osslsigncode writes a new file only; it is moved over the program once it is complete.
scratch=$(mktemp -d "$(dirname "$out")/.signing-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
if [ -n "${CORVANE_SIGN_PASSWORD:-}" ]; then
  osslsigncode "${args[@]}" -readpass <(printf '%s' "$CORVANE_SIGN_PASSWORD") -in "$in" -out "$scratch/signed.exe" >/dev/null
else
  osslsigncode "${args[@]}" -in "$in" -out "$scratch/signed.exe" >/dev/null
fi
chmod --reference="$in" "$scratch/signed.exe"
mv -f "$scratch/signed.exe" "$out"
