#!/usr/bin/env bash
# Tests the Windows downloads that scripts/build-windows.sh put into dist/, under Wine as a
# user would use them, each in a fresh Wine prefix, on a private Xvfb with a window manager:
# - the portable zip: every DLL that its programs and DLLs load is in it or part of
#   Windows, the translations and the licence texts are there, the programs carry their icon, version and
#   manifest (scripts/check-windows-resources.py), corvane-cli.exe converts, and
#   corvane.exe opens its window;
# - the installer: an earlier version, made by CPack's own installer script as earlier
#   releases were, is installed silently (/S), then this one over it, which replaces it
#   without asking (a file that only the earlier one had is gone); the folder in Program
#   Files, the Start-menu entries for the program and its uninstaller and the entry in the
#   list of installed programs are there; the installed corvane.exe opens its window;
# - its wizard, driven with the keyboard: started again over the installed version, with
#   German picked from the languages it offers, and cancelled on its first page, it
#   changes nothing; started again and taken through every page with the buttons' access
#   keys (Next on the licence page, which asks for no acceptance), it replaces the same
#   version when Install is clicked;
# - a silent uninstall leaves none of the installed files, no Start-menu entry and no
#   registry key.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
here=$PWD
build=build/windows
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip=$here/dist/corvane-$version-win64.zip
setup=$here/dist/corvane-$version-win64-setup.exe
for download in "$zip" "$setup"; do
  [ -s "$download" ] || { echo "windows-package-test: $download is missing (scripts/build-windows.sh makes it)" >&2; exit 1; }
done
source tests/support/wine_tools.sh
find_wine || exit 1
server=$wineserver

source tests/support/xsession.sh
title=$main_window_title
openbox_pid=
prefixes=()
stop_wine() {
  set +e
  trap - ERR
  local prefix
  for prefix in "${prefixes[@]}"; do
    WINEPREFIX=$prefix "$server" -k 2>/dev/null
  done
  [ -z "$openbox_pid" ] || kill "$openbox_pid" 2>/dev/null
}
trap 'status=$?; stop_wine; (exit $status); cleanup' EXIT
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# A fresh Wine prefix in $work/$1, with Wine's own fonts (Tahoma, Fixedsys) where Windows
# keeps its fonts: Debian's Wine finds them nowhere else.
new_prefix() {
  export WINEPREFIX=$work/prefix-$1
  prefixes+=("$WINEPREFIX")
  "$wine" wineboot -i >"$work/wineboot-$1.log" 2>&1 || fail "wineboot failed: $(tail -n 5 "$work/wineboot-$1.log")"
  cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" ||
    fail "Wine's own fonts are missing (Debian package fonts-wine)"
}
drive_c() { echo "$WINEPREFIX/drive_c"; }
# Runs a Windows program to its end (installers and uninstallers too).
run() { timeout 120 "$wine" "$@" </dev/null; }
# Waits until no program of the prefix runs any more: an uninstaller copies itself away
# and returns at once.
settle() { timeout 120 "$server" -w || fail "the programs of $WINEPREFIX did not end"; }

# corvane.exe at Windows path $1 opens its main window, which then closes.
expect_window() {
  start_program "$title" "$wine" "$1"
  close_program "$window"
}

# The value $2 of the registry key $1 as reg prints it (a DWORD in hexadecimal), or nothing.
registry_value() {
  "$wine" reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Corvane'

# The installer's wizard, driven with the keyboard.
# A visible window titled $1 other than window $2, if any. The wizard's pages after the
# first add a space to its title. A search can fail while windows come and go.
other_window() {
  local ids id
  ids=$(xdotool search --onlyvisible --name "^$1 ?\$" 2>/dev/null) || return 1
  for id in $ids; do
    [ "$id" = "${2:-}" ] || { echo "$id"; return 0; }
  done
  return 1
}
# Waits for a window as other_window finds it, and prints it.
window_of() {
  local deadline=$((SECONDS + 120)) id
  until id=$(other_window "$@"); do
    [ "$SECONDS" -lt "$deadline" ] || fail "no window titled '$1'"
    sleep 0.05
  done
  echo "$id"
}
# Types keys into window $1 once it has the keyboard (see activate_window).
keys_to() {
  local id=$1
  shift
  try_activate "$id" && x xdotool key --clearmodifiers "$@"
}
# Types keys into the window titled $1.
keys() {
  local title=$1 id
  shift
  id=$(window_of "$title")
  keys_to "$id" "$@" || fail "cannot type into the window '$title'"
}
# What window $1 shows, as a digest.
picture() { timeout 60 import -window "$1" rgb:- 2>/dev/null | md5sum; }
# Window $1 shows something other than $2, and the same twice in a row (drawn to the end).
picture_changed() {
  local now
  now=$(picture "$1")
  [ "$now" != "$2" ] && [ "$now" = "$(picture "$1")" ]
}
# Presses $2 in the wizard titled $1 and waits until it shows the next page.
next_page() {
  local id before
  id=$(window_of "$1")
  wait_for 60 picture_changed "$id" "" || fail "'$1' does not settle" # drawn to the end
  before=$(picture "$id")
  keys "$1" "$2"
  wait_for 120 picture_changed "$id" "$before" || fail "'$1' shows the same page after $2"
}
# Everything that the install put on the system: files, Start-menu entries, registry keys.
system_state() {
  (cd "$(drive_c)" && find "Program Files/Corvane" "ProgramData/Microsoft/Windows/Start Menu/Programs/Corvane" \
    -exec sh -c 'for f; do if [ -f "$f" ]; then md5sum "$f"; else echo "$f"; fi; done' sh {} + 2>&1 | sort)
  for key in "$uninstall_key" 'HKLM\Software\Corvane'; do
    "$wine" reg query "$key" /s 2>&1 | tr -d '\r'
  done
}

start_x
openbox_start "$work" || fail "no window manager"

echo "== the portable zip"
new_prefix zip
mkdir "$work/zip"
(cd "$work/zip" && cmake -E tar xf "$zip") || fail "cannot unpack $zip"
folder=$work/zip/corvane-$version-win64
for file in corvane.exe corvane-cli.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
  platforms/qwindows.dll styles/qwindowsvistastyle.dll libstdc++-6.dll libgcc_s_seh-1.dll \
  libwinpthread-1.dll THIRD-PARTY.txt licenses/LGPL-3.txt licenses/GPL-3.txt licenses/Qt.txt \
  licenses/GCC.txt licenses/MinGW-w64.txt licenses/Qt-translations.txt; do
  [ -s "$folder/$file" ] || fail "the zip lacks $file"
done
# Corvane's translations and Qt's, for each language the windows speak.
for ts in translations/corvane_*.ts; do
  language=${ts#translations/corvane_}
  language=${language%.ts}
  [ -s "$folder/translations/corvane_$language.qm" ] || fail "the zip lacks Corvane's translation $language"
  [ -s "$folder/translations/qtbase_$language.qm" ] || [ -s "$folder/translations/qtbase_${language%_*}.qm" ] ||
    fail "the zip lacks Qt's translation $language"
done
[ ! -f COPYING ] || [ -s "$folder/COPYING.txt" ] || fail "the zip lacks COPYING.txt"
grep -qF "qt6-base=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)" "$folder/THIRD-PARTY.txt" ||
  fail "THIRD-PARTY.txt does not say where Qt's source is"

# Each DLL that a program or DLL loads is beside it or part of Windows: in Wine's system32,
# or an API set (api-ms-win-*), which Windows resolves by name.
system32=$(drive_c)/windows/system32
find "$folder" -iname '*.exe' -o -iname '*.dll' | while read -r binary; do
  x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\tDLL Name: //p' | grep -iv '^api-ms-win-' |
  while read -r dll; do
    [ -n "$(find "$folder" "$system32" -maxdepth 1 -iname "$dll" -print -quit)" ] ||
      fail "${binary#"$folder"/} loads $dll, which is neither in the zip nor part of Windows"
  done
done

# The icon, the version information and the manifest, in both programs.
scripts/check-windows-resources.py --windows "$folder/corvane.exe" || fail "corvane.exe's resources are wrong"
scripts/check-windows-resources.py "$folder/corvane-cli.exe" || fail "corvane-cli.exe's resources are wrong"
for program in corvane.exe corvane-cli.exe; do
  strings -el "$folder/$program" | grep -qx "$version" || fail "$program does not carry its version $version"
done

got=$(run "$folder/corvane-cli.exe" base 16 10 ff.8 | tr -d '\r') || fail "corvane-cli.exe failed"
[ "$got" = "255.5" ] || fail "corvane-cli.exe converted ff.8 to '$got', expected 255.5"
expect_window "$folder/corvane.exe"
settle

# The installer's licence page (the text the installer carries) holds each licence text of
# the folder once.
python3 - "$build/installer-licence.txt" "$folder" <<'EOF' || fail "the installer's licence page is wrong"
import pathlib, sys
page = pathlib.Path(sys.argv[1]).read_bytes()
folder = pathlib.Path(sys.argv[2])
for text in [folder / "COPYING.txt", folder / "THIRD-PARTY.txt", *sorted((folder / "licenses").iterdir())]:
    if text.exists() and page.count(text.read_bytes()) != 1:
        sys.exit(f"the licence page holds {text.name} {page.count(text.read_bytes())} times")
EOF

echo "== the installer over an earlier version"
new_prefix setup
# The earlier version: the same programs as version 1.9.0, with one file more, in an
# installer made by CPack's own script, which earlier releases used.
mkdir -p "$work/earlier/extra"
echo "only in the earlier version" >"$work/earlier/extra/EARLIER.txt"
(cd "$build" && cpack -G NSIS -B "$work/earlier" -D CPACK_PACKAGE_VERSION=1.9.0 \
  -D CPACK_PACKAGE_FILE_NAME=corvane-1.9.0-win64 -D CPACK_NSIS_COMPRESSOR=zlib \
  -D CPACK_MODULE_PATH= -D "CPACK_NSIS_DEFINES=Target amd64-unicode" \
  -D "CPACK_INSTALLED_DIRECTORIES=$work/earlier/extra;." >"$work/earlier.log" 2>&1) ||
  fail "cannot make the earlier version's installer: $(tail -n 5 "$work/earlier.log")"
installed=$(drive_c)/"Program Files/Corvane"
menu=$(drive_c)/"ProgramData/Microsoft/Windows/Start Menu/Programs/Corvane"
run "$work/earlier/corvane-1.9.0-win64-setup.exe" /S || fail "the earlier version's installer failed"
settle
[ -f "$installed/EARLIER.txt" ] || fail "the earlier version did not install"
[ "$(registry_value "$uninstall_key" DisplayVersion)" = 1.9.0 ] || fail "the earlier version is not listed"

run "$setup" /S || fail "the installer failed with status $?"
settle
[ ! -e "$installed/EARLIER.txt" ] || fail "the install over the earlier version left its file behind"

# This version is installed as the zip holds it, with its Start-menu entries and its entry
# in the list of installed programs.
expect_installed() {
  (cd "$folder" && find . -type f) | while read -r file; do
    cmp -s "$folder/$file" "$installed/$file" || fail "the installed $file differs from the zip's"
  done
  [ -f "$installed/Uninstall.exe" ] || fail "no uninstaller in $installed"
  [ -f "$menu/Corvane.lnk" ] && [ -f "$menu/Uninstall.lnk" ] || fail "no Start-menu entries in $menu"
  local folder_windows='C:\Program Files\Corvane'
  local kb
  kb=$(find "$installed" -type f -printf '%s\n' | awk '{ bytes += $1 } END { print int(bytes / 1024) }')
  local entry got
  for entry in "DisplayName=Corvane" "DisplayVersion=$version" "Publisher=Corvane" \
    "Contact=$(sed -n 's/^CORVANE_AUTHOR_EMAIL:STRING=//p' "$build/CMakeCache.txt")" \
    "DisplayIcon=$folder_windows\\corvane.exe" "InstallLocation=$folder_windows" \
    "UninstallString=\"$folder_windows\\Uninstall.exe\"" \
    "QuietUninstallString=\"$folder_windows\\Uninstall.exe\" /S" \
    "NoModify=0x1" "NoRepair=0x1" "EstimatedSize=$(printf '0x%x' "$kb")"; do
    got=$(registry_value "$uninstall_key" "${entry%%=*}")
    [ "$got" = "${entry#*=}" ] || fail "the installed programs' list has ${entry%%=*} '$got', expected '${entry#*=}'"
  done
}
expect_installed
expect_window 'C:\Program Files\Corvane\corvane.exe'
settle

echo "== the installer's wizard, cancelled"
# With no language of its own remembered, the installer asks for one: German.
"$wine" reg delete 'HKLM\Software\Corvane\Corvane' /v 'Installer Language' /f >/dev/null 2>&1 ||
  fail "the installer remembered no language"
before=$(system_state)
"$wine" "$setup" </dev/null >"$work/setup.log" 2>&1 &
program_pid=$!
keys "Installer Language" d Return # the installer asks as no language is remembered
german="Installation von Corvane"
# Cancel, and yes, quit.
wizard=$(window_of "$german")
keys "$german" Escape
question=$(window_of "$german" "$wizard")
keys_to "$question" Return || fail "cannot answer the installer's question"
wait_for 120 program_ended || fail "the installer did not end when cancelled"
program_pid=
settle
[ "$(system_state)" = "$before" ] || fail "the cancelled installer changed the installed version:
$(diff <(echo "$before") <(system_state))"

echo "== the installer's wizard, over the same version"
# A value that only the installed version's entry has: gone once that version is replaced.
"$wine" reg add "$uninstall_key" /v Replaced /d no /f >/dev/null 2>&1 || fail "cannot mark the installed entry"
"$wine" "$setup" </dev/null >"$work/setup.log" 2>&1 &
program_pid=$!
keys "Installer Language" Return
english="Corvane Setup"
next_page "$english" alt+n # the welcome page
next_page "$english" alt+n # the licences
next_page "$english" alt+n # the folder
[ -n "$(registry_value "$uninstall_key" Replaced)" ] || fail "the installer changed the installed version before Install"
keys "$english" alt+i      # the Start-menu folder; then the finish page, once installed
deadline=$((SECONDS + 300))
while kill -0 "$program_pid" 2>/dev/null; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the installer's wizard did not finish"
  # The window goes once Finish is pressed.
  id=$(other_window "$english") && keys_to "$id" alt+f || true
  sleep 0.25
done
wait "$program_pid" || fail "the installer's wizard ended with status $?"
program_pid=
settle
[ -z "$(registry_value "$uninstall_key" Replaced)" ] || fail "the installer's wizard did not replace the installed version"
expect_installed
[ "$(registry_value 'HKLM\Software\Corvane\Corvane' 'Installer Language')" = 1033 ] ||
  fail "the installer did not remember its language"

echo "== the silent uninstall"
run 'C:\Program Files\Corvane\Uninstall.exe' /S || fail "the uninstaller failed"
settle
[ ! -e "$installed" ] || fail "the uninstaller left $(cd "$installed" && find . | tr '\n' ' ')"
[ ! -e "$menu" ] || fail "the uninstaller left the Start-menu folder $menu"
for key in "$uninstall_key" 'HKLM\Software\Corvane'; do
  ! "$wine" reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left the registry key $key"
done
echo "windows package test passed"
