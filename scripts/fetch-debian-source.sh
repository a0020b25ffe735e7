#!/usr/bin/env bash
# Downloads a Debian source package from the archive the machine already uses, for
# scripts/build-windows-qt.sh:
#   scripts/fetch-debian-source.sh PACKAGE VERSION FOLDER
# puts PACKAGE_VERSION.dsc and its tarballs into FOLDER, the .dsc last: it names the
# source as complete. Needs root (or sudo): apt-get knows no sources until a "deb-src"
# entry, derived from the machine's own "deb" entries, is added; it is removed again, and
# apt's lists with it, on every way out.
set -euo pipefail
package=$1 version=$2 folder=$3

say() { echo "fetch-debian-source: $*" >&2; }
die() {
  say "$*"
  exit 1
}
command -v apt-get >/dev/null || die "apt-get is missing (Debian package apt)"

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
apt_entry=
download=
cleanup() {
  local status=$?
  if [ -n "$apt_entry" ]; then
    "${sudo[@]}" rm -f "$apt_entry"
    # Drop the source lists that the entry brought in.
    "${sudo[@]}" apt-get update -qq >/dev/null 2>&1 || say "apt-get update after removing $apt_entry failed"
  fi
  [ -z "$download" ] || rm -rf "$download"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

if [ -f /etc/apt/sources.list.d/debian.sources ]; then
  # Each "deb" stanza again as "deb-src", with the same URIs, suites and components.
  entry_file=/etc/apt/sources.list.d/corvane-qt-source.sources
  entry=$(awk '
    /^#/ { next }
    /^[[:space:]]*$/ { if (stanza != "" && is_deb) print stanza "\n"; stanza = ""; is_deb = 0; next }
    /^Types:/ { if ($0 ~ /[[:space:]]deb([[:space:]]|$)/) is_deb = 1; $0 = "Types: deb-src" }
    { stanza = stanza $0 "\n" }
    END { if (stanza != "" && is_deb) print stanza }
  ' /etc/apt/sources.list.d/debian.sources)
elif [ -f /etc/apt/sources.list ]; then
  entry_file=/etc/apt/sources.list.d/corvane-qt-source.list
  entry=$(sed -n 's/^deb[[:space:]]/deb-src /p' /etc/apt/sources.list)
else
  die "no Debian archive entry in /etc/apt/sources.list.d/debian.sources or /etc/apt/sources.list"
fi
[ -n "$entry" ] || die "no \"deb\" entry to derive a source entry from"

mkdir -p "$folder"
if [ "$(id -u)" -eq 0 ]; then
  # apt downloads as its own user, who must reach the folder: one of its own outside $HOME.
  download=$(mktemp -d)
  chown _apt "$download" 2>/dev/null || true
else
  download=$(mktemp -d "$folder/.download-XXXXXX")
fi

apt_entry=$entry_file
printf '%s\n' "$entry" | "${sudo[@]}" tee "$apt_entry" >/dev/null
"${sudo[@]}" apt-get update -qq || die "apt-get update failed"
(cd "$download" && apt-get source --download-only -qq "$package=$version") ||
  die "the source package $package $version is not in the archive"

mv "$download/${package}_"*.tar.* "$folder/"
mv "$download/${package}_"*.dsc "$folder/"
