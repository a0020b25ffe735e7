#!/usr/bin/env bash
# Makes the C library's locales named (de_AT.UTF-8: a locale and its character set) in
# FOLDER, for a program started with LOCPATH=FOLDER, so that a run does not depend on the
# locales that the machine has generated.
#   make_locales.sh FOLDER LOCALE...
set -eu
folder=$1
shift
mkdir -p "$folder"
for locale in "$@"; do
  [ -d "$folder/$locale" ] && continue
  localedef -i "${locale%%.*}" -f "${locale#*.}" "$folder/$locale" >"$folder/$locale.log" 2>&1 || {
    echo "localedef could not make $locale: $(cat "$folder/$locale.log")" >&2
    exit 1
  }
done
