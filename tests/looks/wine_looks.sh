#!/usr/bin/env bash
# Runs the looks table under Wine on a desktop set as Windows sets it for SETTING: the
# registry values and system colours that the Settings app writes, in the test session's
# prefix, taken back afterwards whatever the outcome.
#   wine_looks.sh SETTING DESKTOP_SETTINGS_EXE WINE_RUN... LOOKS_TEST_EXE
#   SETTING: dark (app mode dark), highContrast (High Contrast Black), dpi120, dpi144, dpi192
set -euo pipefail
setting=$1 settings=$2
shift 2
run=("${@:1:$#-1}") test=${*: -1}

personalize='HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize'
contrast='HKCU\Control Panel\Accessibility\HighContrast'
desktop='HKCU\Control Panel\Desktop'

reg() { "${run[@]}" reg "$@" /f >/dev/null; }

# High Contrast Black's system colours, which Windows sets when it turns the mode on.
high_contrast_colours=(
  "Window=0 0 0" "WindowText=255 255 255" "ButtonFace=0 0 0" "ButtonText=255 255 255"
  "Hilight=26 235 255" "HilightText=0 0 0" "HotTrackingColor=255 255 0"
  "GrayText=63 242 0" "Menu=0 0 0" "MenuText=255 255 255" "Background=0 0 0"
  "ButtonShadow=255 255 255" "ButtonHilight=255 255 255" "ButtonLight=255 255 255"
  "ButtonDkShadow=255 255 255" "InfoWindow=0 0 0" "InfoText=255 255 255"
  "WindowFrame=255 255 255" "MenuBar=0 0 0" "MenuHilight=26 235 255")

restore() {
  set +e
  case $setting in
    dark) reg delete "$personalize" /v AppsUseLightTheme ;;
    highContrast)
      reg add "$contrast" /v Flags /t REG_SZ /d 126
      [ -z "${saved:-}" ] || "${run[@]}" "$settings" set "${saved[@]}" ;;
    dpi*) reg delete "$desktop" /v LogPixels ;;
  esac
}
trap restore EXIT

scheme=light scale=1
case $setting in
  dark)
    reg add "$personalize" /v AppsUseLightTheme /t REG_DWORD /d 0
    scheme=dark ;;
  highContrast)
    reg add "$contrast" /v Flags /t REG_SZ /d 127
    reg add "$contrast" /v "High Contrast Scheme" /t REG_SZ /d "High Contrast Black"
    mapfile -t saved < <("${run[@]}" "$settings" get | tr -d '\r')
    "${run[@]}" "$settings" set "${high_contrast_colours[@]}"
    scheme=highContrast ;;
  dpi120 | dpi144 | dpi192)
    reg add "$desktop" /v LogPixels /t REG_DWORD /d "${setting#dpi}"
    scale=$(awk "BEGIN { print ${setting#dpi} / 96 }") ;;
  *) echo "wine_looks.sh: unknown setting $setting" >&2; exit 64 ;;
esac
CORVANE_LOOKS_DESKTOP=$scheme CORVANE_LOOKS_SCALE=$scale "${run[@]}" "$test"
