#!/usr/bin/env bash
# Tests the Windows downloads that scripts/build-windows.sh put into dist/, under Wine as a
# user would use them, each in a fresh Wine prefix, on a private Xvfb with a window manager:
# - the portable zip: every DLL that its programs and DLLs load is in it or part of
#   Windows, the translations and the licence texts are there (and every licence text that
#   a notice names), the programs carry their icon, version and manifest
#   (scripts/check-windows-resources.py), corvane-cli.exe converts, and corvane.exe opens
#   its window;
# - one version everywhere: the setup's and both programs' version information, the entry
#   in the list of installed programs and the Debian package (built by
#   scripts/package-test.sh in build/$CORVANE_PRESET) say the project's version;
# - the installer for all users: an earlier version, made by CPack's own installer script
#   as earlier releases were, is installed silently (/S), then this one over it, which
#   replaces it without asking (a file that only the earlier one had is gone); the folder
#   in Program Files, the Start-menu entries for the program and its uninstaller and the
#   entry in the list of installed programs are there; the installed corvane.exe opens its
#   window;
# - its wizard, driven with the keyboard: started again over the installed version in a
#   German session, it asks for its language in German, and cancelled on its first page it
#   changes nothing; started again and taken through every page with the buttons' access
#   keys (Next on the licence page, which asks for no acceptance), it replaces the same
#   version when Install is clicked, and its finish page's "Run Corvane" starts the program
#   through the shell, with the user's rights rather than the installer's;
# - the installer for the user alone (/CurrentUser), beside the install for all users: the
#   wizard says what it finds of the other, a cancelled wizard changes nothing, and a
#   silent install replaces its own mode's; each mode's uninstaller removes its own install
#   and leaves the other's as it was;
# - the PATH choice (/AddToPath), in the user's and in the system's PATH: a PATH over 2,047
#   characters gets the folder once at its end and is whole again after the uninstall, and
#   a PATH that holds the folder already is neither doubled nor cut by either;
# - signing (scripts/build-windows.sh --sign) with a throw-away certificate made here: both
#   programs, the installer and the installed uninstaller carry a signature that
#   osslsigncode verify accepts, without a timestamp; a key that is not the certificate's,
#   a missing file, a wrong password or a timestamp server that does not answer fail the
#   build with a message and leave no download.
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
  { "$wine" reg query "$1" /v "$2" 2>/dev/null || true; } | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
uninstall_path='Software\Microsoft\Windows\CurrentVersion\Uninstall\Corvane'
settings_path='Software\Corvane\Corvane'
system_environment='HKLM\SYSTEM\CurrentControlSet\Control\Session Manager\Environment'
user_environment='HKCU\Environment'

# The places of a mode's install, "all" (all users) or "user" (the user alone): its folder
# here and as Windows writes it, its Start-menu folder, its registry keys and its PATH.
use_mode() {
  mode=$1
  local user_folder
  if [ "$mode" = all ]; then
    root=HKLM
    installed_windows='C:\Program Files\Corvane'
    menu=$(drive_c)/"ProgramData/Microsoft/Windows/Start Menu/Programs/Corvane"
    environment=$system_environment
  else
    root=HKCU
    user_folder=$("$wine" cmd /c echo %LOCALAPPDATA% | tr -d '\r')
    installed_windows="$user_folder\Programs\Corvane"
    menu=$("$wine" winepath -u "$("$wine" cmd /c echo %APPDATA% | tr -d '\r')")"/Microsoft/Windows/Start Menu/Programs/Corvane"
    environment=$user_environment
  fi
  installed=$("$wine" winepath -u "$installed_windows" 2>/dev/null)
  installed=${installed%/}
  uninstall_key="$root\\$uninstall_path"
  settings_key="$root\\$settings_path"
}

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
# Everything that the install of the current mode put on the system: files, Start-menu
# entries, registry keys, and its PATH.
system_state() {
  find "$installed" "$menu" -exec sh -c 'for f; do if [ -f "$f" ]; then md5sum "$f"; else echo "$f"; fi; done' \
    sh {} + 2>&1 | sort
  for key in "$uninstall_key" "$root\Software\Corvane"; do
    "$wine" reg query "$key" /s 2>&1 | tr -d '\r'
  done
  registry_value "$environment" Path
}
# The state of mode $1's install.
state_of() { (use_mode "$1" && system_state); }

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
scripts/check-windows-resources.py --version "$version" "$folder/corvane-cli.exe" >/dev/null ||
  fail "corvane-cli.exe's version is not $version"
scripts/check-windows-resources.py --windows --version "$version" "$folder/corvane.exe" >/dev/null ||
  fail "corvane.exe's version is not $version"
scripts/check-windows-resources.py --version "$version" --only-version "$setup" || fail "the setup's version is not $version"
deb_build=build/${CORVANE_PRESET:-default}
deb=$(find "$deb_build" -maxdepth 1 -name 'corvane_*.deb' -print -quit 2>/dev/null || true)
[ -n "$deb" ] || fail "no Debian package in $deb_build (scripts/package-test.sh builds it)"
deb_version=$(dpkg-deb --field "$deb" Version)
[ "${deb_version%-*}" = "$version" ] || fail "the Debian package's version is $deb_version, not $version"

# Windows has no /usr/share/common-licenses: every licence text that a notice names is in
# licenses\, and the notices point there.
! grep -rl /usr/share/common-licenses "$folder" || fail "these notices point to Debian's /usr/share/common-licenses"
grep -rhoa 'licenses\\[A-Za-z0-9.+-]*\.txt' "$folder"/*.txt "$folder/licenses" | sort -u | while read -r named; do
  [ -s "$folder/licenses/${named#licenses\\}" ] || fail "a notice names $named, which the zip lacks"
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

echo "== the installer for all users, over an earlier version"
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
use_mode all
run "$work/earlier/corvane-1.9.0-win64-setup.exe" /S || fail "the earlier version's installer failed"
settle
[ -f "$installed/EARLIER.txt" ] || fail "the earlier version did not install"
[ "$(registry_value "$uninstall_key" DisplayVersion)" = 1.9.0 ] || fail "the earlier version is not listed"

# Without /AllUsers or /CurrentUser, a silent install is for all users, as it always was.
run "$setup" /S || fail "the installer failed with status $?"
settle
[ ! -e "$installed/EARLIER.txt" ] || fail "the install over the earlier version left its file behind"

author=$(sed -n 's/^CORVANE_AUTHOR_NAME:STRING=//p' "$build/CMakeCache.txt")
# This version is installed in the current mode as the zip holds it, with its Start-menu
# entries ($1 the uninstaller's, in the language installed) and its entry in the list of
# installed programs.
expect_installed() {
  local uninstall_shortcut=${1:-Uninstall Corvane}
  (cd "$folder" && find . -type f) | while read -r file; do
    cmp -s "$folder/$file" "$installed/$file" || fail "the installed $file differs from the zip's"
  done
  [ -f "$installed/Uninstall.exe" ] || fail "no uninstaller in $installed"
  [ -f "$menu/Corvane.lnk" ] && [ -f "$menu/$uninstall_shortcut.lnk" ] ||
    fail "no Start-menu entries Corvane and $uninstall_shortcut in $menu: $(ls "$menu" 2>&1)"
  local kb
  kb=$(find "$installed" -type f -printf '%s\n' | awk '{ bytes += $1 } END { print int(bytes / 1024) }')
  local entry got
  for entry in "DisplayName=Corvane" "DisplayVersion=$version" "Publisher=$author" \
    "Contact=$(sed -n 's/^CORVANE_AUTHOR_EMAIL:STRING=//p' "$build/CMakeCache.txt")" \
    "DisplayIcon=$installed_windows\\corvane.exe" "InstallLocation=$installed_windows" \
    "UninstallString=\"$installed_windows\\Uninstall.exe\"" \
    "QuietUninstallString=\"$installed_windows\\Uninstall.exe\" /S" \
    "NoModify=0x1" "NoRepair=0x1" "EstimatedSize=$(printf '0x%x' "$kb")"; do
    got=$(registry_value "$uninstall_key" "${entry%%=*}")
    [ "$got" = "${entry#*=}" ] || fail "the installed programs' list ($root) has ${entry%%=*} '$got', expected '${entry#*=}'"
  done
}
# Nothing of the current mode's install is left.
expect_uninstalled() {
  [ ! -e "$installed" ] || fail "the uninstaller left $(cd "$installed" && find . | tr '\n' ' ')"
  [ ! -e "$menu" ] || fail "the uninstaller left the Start-menu folder $menu"
  local key
  for key in "$uninstall_key" "$root\\Software\\Corvane"; do
    ! "$wine" reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left the registry key $key"
  done
}
expect_installed
expect_window "$installed_windows\\corvane.exe"
settle

echo "== the installer's wizard, cancelled"
# With no language of its own remembered, the installer asks for one, in the language of
# the session: German.
"$wine" reg delete "$settings_key" /v 'Installer Language' /f >/dev/null 2>&1 ||
  fail "the installer remembered no language"
before=$(system_state)
LC_ALL=de_DE.UTF-8 "$wine" "$setup" </dev/null >"$work/setup.log" 2>&1 &
program_pid=$!
keys "Installationssprache" Return # German, preselected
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

english="Corvane Setup"
# Presses Finish on the wizard's last page, until the wizard has ended.
finish_wizard() {
  local deadline=$((SECONDS + 300)) id
  while kill -0 "$program_pid" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the installer's wizard did not finish"
    # The window goes once Finish is pressed.
    id=$(other_window "$english") && keys_to "$id" alt+f || true
    sleep 0.25
  done
  wait "$program_pid" || fail "the installer's wizard ended with status $?"
  program_pid=
}

echo "== the installer's wizard, over the same version, and Run on its finish page"
# A value that only the installed version's entry has: gone once that version is replaced.
"$wine" reg add "$uninstall_key" /v Replaced /d no /f >/dev/null 2>&1 || fail "cannot mark the installed entry"
# Wine's trace of the processes started shows who starts the program.
WINEDEBUG=trace+process "$wine" "$setup" </dev/null >"$work/setup.log" 2>&1 &
program_pid=$!
keys "Installer Language" Return
next_page "$english" alt+n # the welcome page
next_page "$english" alt+n # the licences
next_page "$english" alt+n # for whom: all users, as installed
next_page "$english" alt+n # the components: not on PATH
next_page "$english" alt+n # the folder
[ -n "$(registry_value "$uninstall_key" Replaced)" ] || fail "the installer changed the installed version before Install"
keys "$english" alt+i      # the Start-menu folder; then the finish page, once installed
finish_wizard              # with "Run Corvane" checked
run_window=$(window_titled "$title") || fail "Run on the finish page started no Corvane"
grep -a 'CreateProcessInternalW' "$work/setup.log" | grep -ai 'explorer\.exe' | grep -qai 'corvane\.exe' ||
  fail "the installer did not have the shell start Corvane: $(grep -a CreateProcessInternalW "$work/setup.log" | head -n 5)"
close_window "$run_window"
settle
[ -z "$(registry_value "$uninstall_key" Replaced)" ] || fail "the installer's wizard did not replace the installed version"
expect_installed
[ "$(registry_value "$settings_key" 'Installer Language')" = 1033 ] ||
  fail "the installer did not remember its language"
all_users_state=$(state_of all)

echo "== the installer for the user alone, beside the install for all users"
use_mode user
# The wizard, with the mode on its command line: it says that Corvane is installed for all
# users too, and leaves that install alone.
WINEDEBUG=trace+msgbox "$wine" "$setup" /CurrentUser </dev/null >"$work/setup.log" 2>&1 &
program_pid=$!
keys "Installer Language" Return
next_page "$english" alt+n # the welcome page
next_page "$english" alt+n # the licences; the mode is given
next_page "$english" alt+n # the components
[ "$(registry_value "$uninstall_key" DisplayName)" = "" ] || fail "the installer changed something before Install"
next_page "$english" alt+n # the folder, the user's own
keys "$english" alt+i      # the Start-menu folder
# The note, titled as the wizard, as Wine's trace of message boxes gives its text.
wizard=$(window_of "$english")
note=$(window_of "$english" "$wizard")
grep -aF "MSGBOX_OnInit L\"Corvane $version is also installed for all users, in C:\\\\Program Files\\\\Corvane." \
  "$work/setup.log" >/dev/null || fail "the installer's note does not say that Corvane is installed for all users"
keys_to "$note" Return || fail "cannot answer the installer's note"
finish_wizard              # with "Run Corvane" checked
close_window "$(window_titled "$title")" || fail "Run on the finish page started no Corvane"
settle
expect_installed
[ "$(state_of all)" = "$all_users_state" ] || fail "the install for the user alone changed the install for all users:
$(diff <(echo "$all_users_state") <(state_of all))"
expect_window "$installed_windows\\corvane.exe"
settle

# Cancelled, a wizard for the user alone changes nothing; a silent install replaces it.
before=$(system_state)
"$wine" "$setup" /CurrentUser </dev/null >"$work/setup.log" 2>&1 &
program_pid=$!
wizard=$(window_of "$english") # in the language that the install for the user remembers
keys "$english" Escape
keys_to "$(window_of "$english" "$wizard")" Return || fail "cannot answer the installer's question"
wait_for 120 program_ended || fail "the installer did not end when cancelled"
program_pid=
settle
[ "$(system_state)" = "$before" ] || fail "the cancelled installer changed the install for the user:
$(diff <(echo "$before") <(system_state))"
"$wine" reg add "$uninstall_key" /v Replaced /d no /f >/dev/null 2>&1 || fail "cannot mark the installed entry"
run "$setup" /S /CurrentUser || fail "the silent install for the user alone failed"
settle
[ -z "$(registry_value "$uninstall_key" Replaced)" ] || fail "the silent install did not replace the install for the user"
expect_installed
[ "$(state_of all)" = "$all_users_state" ] || fail "the install for the user changed the install for all users"

echo "== the uninstaller for the user alone"
# One whose entry is gone takes its folder and leaves the install for all users alone,
# which the mode it then falls back to would otherwise name.
"$wine" reg delete "$uninstall_key" /f >/dev/null 2>&1 || fail "cannot remove the entry of the install for the user"
run "$installed_windows\\Uninstall.exe" /S || fail "the uninstaller for the user, without its entry, failed"
settle
[ ! -e "$installed" ] || fail "the uninstaller without its entry left its folder"
[ "$(state_of all)" = "$all_users_state" ] || fail "the uninstaller without its entry changed the install for all users:
$(diff <(echo "$all_users_state") <(state_of all))"
run "$setup" /S /CurrentUser || fail "the silent install for the user alone failed"
settle
expect_installed
user_state=$(system_state)
run "$installed_windows\\Uninstall.exe" /S || fail "the uninstaller for the user failed"
settle
expect_uninstalled
[ "$(state_of all)" = "$all_users_state" ] || fail "the uninstaller for the user changed the install for all users:
$(diff <(echo "$all_users_state") <(state_of all))"

echo "== PATH"
# A PATH over 2,047 characters, whose end is the folder's place.
long_path=
for i in $(seq 1 120); do long_path+="C:\\Tools\\Folder$i;"; done
long_path+='%SystemRoot%\Tools'
[ ${#long_path} -gt 2047 ] || fail "the test's PATH is too short"
"$wine" reg add "$environment" /v Path /t REG_EXPAND_SZ /d "$long_path" /f >/dev/null 2>&1 || fail "cannot set the user's PATH"
run "$setup" /S /CurrentUser /AddToPath || fail "the install with /AddToPath failed"
settle
[ "$(registry_value "$environment" Path)" = "$long_path;$installed_windows" ] ||
  fail "the user's PATH is not the former one with the folder at its end: $(registry_value "$environment" Path | tail -c 200)"
[ "$(state_of all)" = "$all_users_state" ] || fail "the install for the user changed the system's PATH"
run "$installed_windows\\Uninstall.exe" /S || fail "the uninstaller failed"
settle
[ "$(registry_value "$environment" Path)" = "$long_path" ] ||
  fail "the uninstall did not give back the former PATH: $(registry_value "$environment" Path | tail -c 200)"
expect_uninstalled

# A PATH that holds the folder already, written another way: nothing is added, and the
# uninstall leaves it, as it is not the install's.
holding="C:\\Windows;${installed_windows,,}\\"
"$wine" reg add "$environment" /v Path /t REG_EXPAND_SZ /d "$holding" /f >/dev/null 2>&1 || fail "cannot set the user's PATH"
run "$setup" /S /CurrentUser /AddToPath || fail "the install with /AddToPath failed"
settle
[ "$(registry_value "$environment" Path)" = "$holding" ] || fail "the install doubled the folder on PATH: $(registry_value "$environment" Path)"
run "$installed_windows\\Uninstall.exe" /S || fail "the uninstaller failed"
settle
[ "$(registry_value "$environment" Path)" = "$holding" ] || fail "the uninstall cut PATH: $(registry_value "$environment" Path)"
"$wine" reg delete "$environment" /v Path /f >/dev/null 2>&1 || fail "cannot remove the user's PATH"

echo "== the uninstaller for all users, beside the install for the user alone"
run "$setup" /S /CurrentUser || fail "the install for the user alone failed"
settle
user_state=$(state_of user)
use_mode all
system_path=$(registry_value "$environment" Path)
# For all users with PATH: the system's PATH gains the folder, and loses it with the uninstall.
run "$setup" /S /AllUsers /AddToPath || fail "the install for all users with /AddToPath failed"
settle
[ "$(registry_value "$environment" Path)" = "$system_path;$installed_windows" ] ||
  fail "the system's PATH is not the former one with the folder at its end: $(registry_value "$environment" Path)"
got=$(cd "$work" && run cmd /c corvane-cli base 16 10 ff.8 | tr -d '\r') || true
[ "$got" = 255.5 ] || fail "corvane-cli from a console, through PATH, printed '$got'"
run "$installed_windows\\Uninstall.exe" /S || fail "the uninstaller failed"
settle
expect_uninstalled
[ "$(registry_value "$environment" Path)" = "$system_path" ] || fail "the uninstall did not give back the system's PATH"
[ "$(state_of user)" = "$user_state" ] || fail "the uninstaller for all users changed the install for the user:
$(diff <(echo "$user_state") <(state_of user))"
use_mode user
run "$installed_windows\\Uninstall.exe" /S || fail "the uninstaller failed"
settle
expect_uninstalled

echo "== signing"
# Built without --sign, nothing is signed.
! osslsigncode verify -in "$setup" >/dev/null 2>&1 || fail "the setup built without --sign carries a signature"
signing=$work/signing
signed=$work/signed
mkdir "$signing" "$signed"
# A throw-away certificate for code signing, its key under a password, and another key.
export CORVANE_SIGN_PASSWORD="throw-away-$RANDOM$RANDOM"
new_certificate() {
  openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -subj "/CN=$1" -addext extendedKeyUsage=codeSigning \
    -keyout "$signing/$2-key.pem" -out "$signing/$2-cert.pem" "${@:3}" >"$work/openssl.log" 2>&1 ||
    fail "openssl made no certificate: $(tail -n 3 "$work/openssl.log")"
}
new_certificate "Corvane test publisher" publisher -passout env:CORVANE_SIGN_PASSWORD
new_certificate "Someone else" other -noenc
cert=$signing/publisher-cert.pem
CORVANE_DIST=$signed scripts/build-windows.sh --sign "$cert" "$signing/publisher-key.pem" >"$work/sign.log" 2>&1 ||
  fail "the signed build failed: $(tail -n 5 "$work/sign.log")"
grep -qF "$CORVANE_SIGN_PASSWORD" "$work/sign.log" && fail "the signed build printed the key's password"
# Each signature verifies against the certificate, and none has a timestamp, as no server was given.
expect_signed() {
  osslsigncode verify -CAfile "$cert" -in "$1" >"$work/verify.log" 2>&1 ||
    fail "$2 carries no signature that verifies: $(tail -n 5 "$work/verify.log")"
  grep -qi "timestamp.*verified\|countersignature" "$work/verify.log" && fail "$2 has a timestamp, though no server was given"
  grep -qF "Corvane test publisher" "$work/verify.log" || fail "$2 is not signed by the test publisher"
}
expect_signed "$signed/corvane-$version-win64-setup.exe" "the signed setup"
mkdir "$work/signed-zip"
(cd "$work/signed-zip" && cmake -E tar xf "$signed/corvane-$version-win64.zip") || fail "cannot unpack the signed zip"
for program in corvane.exe corvane-cli.exe; do
  expect_signed "$work/signed-zip/corvane-$version-win64/$program" "the signed zip's $program"
done
new_prefix signed
use_mode all
run "$signed/corvane-$version-win64-setup.exe" /S || fail "the signed setup failed"
settle
for program in corvane.exe corvane-cli.exe Uninstall.exe; do
  expect_signed "$installed/$program" "the installed $program"
done
run "$installed_windows\\Uninstall.exe" /S || fail "the signed uninstaller failed"
settle
expect_uninstalled

# A mistake in what is given to sign with stops the build, says what it is, and leaves no
# download of this version, not even the one signed before.
expect_no_signed_build() {
  local says=$1
  shift
  ! CORVANE_DIST=$signed scripts/build-windows.sh --sign "$@" >"$work/sign.log" 2>&1 ||
    fail "the build signed with $* did not fail"
  grep -qF "$says" "$work/sign.log" || fail "the failed signed build did not say '$says': $(tail -n 3 "$work/sign.log")"
  [ -z "$(ls -A "$signed")" ] || fail "the failed signed build left $(ls "$signed")"
}
expect_no_signed_build "does not belong to the certificate" "$cert" "$signing/other-key.pem"
expect_no_signed_build "is missing" "$cert" "$signing/none-key.pem"
CORVANE_SIGN_PASSWORD=wrong expect_no_signed_build "is not its password" "$cert" "$signing/publisher-key.pem"
# A timestamp server that cannot be reached fails the signing itself, half way through.
expect_no_signed_build "failed" "$cert" "$signing/publisher-key.pem" --timestamp http://127.0.0.1:9/
echo "windows package test passed"
