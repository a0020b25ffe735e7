#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, installs it with apt as a user would,
# runs the installed corvane-cli and corvane, and removes the package again. Needs root
# (or sudo).
# CORVANE_PRESET picks the build (default; CI uses "ci").
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
here=$PWD
preset=${CORVANE_PRESET:-default}
build=build/$preset
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

echo "== package ($preset)"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "${CORVANE_JOBS:-$(nproc)}" >/dev/null
rm -f "$build"/corvane_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(echo "$build"/corvane_*.deb)
dpkg-deb --field "$deb" Package Version Depends Installed-Size
# Debian's own checks of the package: an error or a warning fails the test (the one
# warning that does not apply is overridden in resources/linux/debian/lintian-overrides).
lintian --fail-on error,warning "$deb" >"$build/lintian.log" 2>&1 \
  || { grep -v '^running with root' "$build/lintian.log"; echo "package-test: lintian found errors or warnings" >&2; exit 1; }
echo "lintian: no errors or warnings"

if dpkg-query -W -f='${db:Status-Abbrev}' corvane 2>/dev/null | grep -q '^ii'; then
  echo "package-test: corvane is installed already; remove it first" >&2
  exit 1
fi
xvfb_pid=
work=$(mktemp -d)
cleanup() {
  [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get remove -y -qq corvane >/dev/null || true
}
trap cleanup EXIT
log=$build/package-test-apt.log
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "$here/$deb" >"$log" 2>&1 \
  || { cat "$log"; echo "package-test: apt-get install failed" >&2; exit 1; }
echo "installed $(dpkg-query -W -f='${Package} ${Version}' corvane)"

fail() { echo "package-test: $*" >&2; exit 1; }
files=$(dpkg -L corvane)
for pattern in /usr/bin/corvane /usr/bin/corvane-cli '/usr/share/applications/.*\.desktop' \
    '/usr/share/metainfo/.*\.metainfo\.xml' '/usr/share/icons/hicolor/32x32/apps/.*\.png' \
    /usr/share/man/man1/corvane-cli.1.gz /usr/share/man/man1/corvane.1.gz \
    /usr/share/doc/corvane/copyright /usr/share/doc/corvane/changelog.Debian.gz; do
  grep -qx "$pattern" <<<"$files" || fail "the package holds no $pattern"
done
for ts in translations/corvane_*.ts; do
  qm=/usr/share/corvane/translations/$(basename "${ts%.ts}").qm
  grep -qx "$qm" <<<"$files" || fail "the package holds no $qm"
done
desktop-file-validate $(grep -x '/usr/share/applications/.*\.desktop' <<<"$files") \
  || fail "the installed desktop entry does not validate"
appstreamcli validate --no-net $(grep -x '/usr/share/metainfo/.*\.xml' <<<"$files") >/dev/null \
  || fail "the installed metainfo does not validate"
expect() { # expect OUTPUT ARGS...: the installed corvane-cli prints OUTPUT
  local want=$1 got
  shift
  got=$(/usr/bin/corvane-cli "$@") || [ "$want" = Error ] || fail "corvane-cli $* failed"
  [ "$got" = "$want" ] || fail "corvane-cli $*: got '$got', expected '$want'"
  echo "corvane-cli $* -> $got"
}
expect 255.5 base 16 10 ff.8
expect FF.8 base 10 16 255.5
expect Error base 2 10 2
expect MCMXCIX roman arabic roman 1999
expect 1999 roman roman arabic mcmxcix
for page in corvane-cli corvane; do
  man -l "/usr/share/man/man1/$page.1.gz" >/dev/null 2>&1 || fail "the installed man page of $page does not render"
done

# The installed program goes to a private X server, whatever desktop the caller runs.
source tests/support/xvfb.sh
xvfb_start "$work" || fail "no X server"
xvfb_use
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=C.UTF-8 /usr/bin/corvane &
app_pid=$!
title=$(<tests/support/main_window_title.txt)
window=$(timeout 60 xdotool search --sync --onlyvisible --name "^$title\$" | head -1) \
  || fail "the main window of the installed corvane did not appear"
echo "corvane shows its main window ($window)"
scripts/x11-close-window.py "$window"
timeout 60 tail --pid="$app_pid" -f /dev/null || fail "corvane did not end when its window closed"
wait "$app_pid" || fail "corvane ended with status $?"
echo "corvane ended when its window closed"

# In the first language of the smoke runs the installed program finds its translation.
IFS='|' read -r lang title _ < <(grep -v '^#' tests/l10n/smoke_languages.txt | head -n 1)
env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$lang" /usr/bin/corvane &
app_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$app_pid" | head -1) \
  || fail "the main window of the installed corvane did not appear in $lang"
[ "$(xdotool getwindowname "$window")" = "$title" ] \
  || fail "the installed corvane shows '$(xdotool getwindowname "$window")' in $lang, expected '$title'"
echo "corvane speaks $lang"
scripts/x11-close-window.py "$window"
timeout 60 tail --pid="$app_pid" -f /dev/null || fail "corvane did not end when its window closed"
wait "$app_pid" || fail "corvane ended with status $?"

cleanup
trap - EXIT
dpkg-query -W corvane >/dev/null 2>&1 && dpkg-query -W -f='${db:Status-Abbrev}' corvane | grep -q '^ii' \
  && fail "corvane is still installed"
echo "removed"
