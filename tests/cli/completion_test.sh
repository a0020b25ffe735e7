#!/bin/bash
# completion_test.sh BUILD_DIR BASH_COMPLETION: installs the bash completion of corvane-cli
# from BUILD_DIR into a scratch prefix, lets bash-completion (its main script given) find
# it there by the command's name, as it does at the first Tab, and completes command lines;
# then again in a Turkish locale, where bash lowers an upper-case I to a dotless one.
set -euo pipefail
build=$1
bash_completion=$2
again=${3-}
scratch=$(mktemp -d) || exit 1
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/prefix" --component corvane_bash_completion \
  >/dev/null || { echo "cmake --install failed"; exit 1; }
installed=$scratch/prefix/share/bash-completion/completions/corvane-cli
[[ -f $installed ]] || { echo "not installed as $installed"; exit 1; }

# Nothing of the user's own: only the scratch prefix holds completions besides the system's.
export HOME=$scratch XDG_DATA_HOME=$scratch/home-data XDG_DATA_DIRS=$scratch/prefix/share
unset BASH_COMPLETION_USER_DIR
# shellcheck source=/dev/null
source "$bash_completion"
__load_completion corvane-cli || { echo "bash-completion finds no completion for corvane-cli"; exit 1; }
registration=$(complete -p corvane-cli) || exit 1
function=$(sed -n 's/.* -F \([^ ]*\) .*/\1/p' <<<"$registration")
[[ -n $function ]] || { echo "no completion function in: $registration"; exit 1; }

failures=0
# expect "OFFERED" WORD...: Tab after "corvane-cli WORD..." offers OFFERED; the last
# WORD is the one being completed. Words are split as bash splits them, "=" on its own.
expect() {
  local offered=$1
  shift
  COMP_WORDS=(corvane-cli "$@")
  COMP_CWORD=$#
  COMP_LINE="corvane-cli $*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  # Bash ignores what a completion function returns; so does the test, and the function
  # runs as at a Tab, without errexit.
  "$function" corvane-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}" || true
  local got="${COMPREPLY[*]}"
  if [[ $got == "$offered" ]]; then
    echo "ok: corvane-cli $* -> $got"
  else
    echo "FAILED: corvane-cli $* -> '$got', expected '$offered'"
    failures=$((failures + 1))
  fi
}

expect "base roman --help --version" ""
expect "base" b
expect "--help --version" --
expect "$(echo {2..36})" base ""
expect "3 30 31 32 33 34 35 36" base 3
expect "$(echo {2..36})" base 16 ""
expect "" base 16 10 ""
expect "--batch --help -- --digits" base 16 10 -
expect "--digits" base 16 --batch --d
expect "--batch" base 16 10 --digits 4 --b
expect "" base 16 10 --digits ""
expect "" base 16 10 --digits = ""
expect "2 $(echo {20..29})" base --digits = 4 --batch 2
expect "" base 16 -- -
expect "Arabic Roman" roman ""
expect "Arabic" roman a
expect "Roman" roman ARABIC ""
expect "Arabic" roman ARABI
expect "Arabic" roman roman ""
expect "--batch" roman Arabic Roman --b
expect "" roman Arabic Roman --d
expect "" --help ""

# The locale is built here; bash reads LOCPATH when it starts.
if [[ -z $again ]]; then
  localedef -i tr_TR -f UTF-8 "$scratch/tr_TR.UTF-8" >/dev/null 2>&1 || true
  if [[ -e $scratch/tr_TR.UTF-8 ]]; then
    echo "in tr_TR.UTF-8:"
    LOCPATH=$scratch LC_ALL=tr_TR.UTF-8 bash "$0" "$build" "$bash_completion" again ||
      failures=$((failures + 1))
  else
    echo "skipped in tr_TR.UTF-8: localedef cannot build it"
  fi
fi
((failures == 0))
