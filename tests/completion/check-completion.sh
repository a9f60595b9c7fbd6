#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The bash completion of both programs, run in bash as the shell runs it: the
# words of a command line in, the offered words out, one case per line.
# Usage: check-completion.sh COMPLETION_DIR
# German quotation marks in the messages are meant.
# shellcheck disable=SC1111
set -uo pipefail
completions=$1
failed=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch abi.dat b.json notizen.txt bericht.html klasse.csv
mkdir klasse

# shellcheck source=/dev/null
source "$completions/zensoria" || exit 1
# shellcheck source=/dev/null
source "$completions/zensoria-auswertung" || exit 1
for program in zensoria zensoria-auswertung; do
  complete -p "$program" >/dev/null 2>&1 || { echo "FEHLER: keine Vervollständigung für $program" >&2; exit 1; }
done

# check EXPECTED WORD... : the last word is the one being completed ("" for a
# new word); EXPECTED is the sorted offer, separated by blanks.
check() {
  local expected=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  local function
  function=$(complete -p "$1" | sed -E 's/.* -F ([^ ]+) .*/\1/')
  "$function" "$1" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]:-}"
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | tr '\n' ' ' | sed 's/ $//')
  if [ "$got" != "$expected" ]; then
    echo "FEHLER: $* -> „${got}“, erwartet „${expected}“" >&2
    failed=1
  fi
}

grades_1=$(for t in 0 1 2 3 4 5 6 7 8 9; do printf '1,%s ' "$t"; done | sed 's/ $//')
all_options="-- --als-kursliste --ausgabe --csv --dokumente --help --html --json --kursliste --name --offen --ueberschreiben --uebersicht --umwandeln --version --vorlage --ziel --zusatzpruefung -j"

check "--ziel" zensoria-auswertung --zi
check "$all_options" zensoria-auswertung -
check "$grades_1" zensoria-auswertung --ziel 1,
check "bestehen" zensoria-auswertung --json --ziel be
check "2,0 2,1 2,2 2,3 2,4 2,5 2,6 2,7 2,8 2,9" zensoria-auswertung --ziel = 2,
check "11_2 12_1 12_2 13" zensoria-auswertung --ziel 2,0 --offen 1
check "13,pruefungen" zensoria-auswertung --offen 13,p
# A group already in the list is not offered again.
check "13,11_2 13,12_1 13,12_2" zensoria-auswertung --offen 13,1
check "mss2014 mss2027" zensoria-auswertung --umwandeln ""
check "b.json klasse" zensoria-auswertung --umwandeln mss2027 ""
check "abi.dat b.json klasse" zensoria-auswertung ""
check "abi.dat b.json klasse" zensoria-auswertung --csv -j 2 ""
check "bericht.html klasse" zensoria-auswertung --html ""
check "bericht.html klasse" zensoria-auswertung --uebersicht = ""
check "klasse klasse.csv" zensoria-auswertung --csv --ausgabe ""
check "" zensoria-auswertung --name ""
check "mss2014 mss2027" zensoria-auswertung --vorlage ""
check "klasse klasse.csv notizen.txt" zensoria-auswertung --kursliste ""
check "klasse klasse.csv" zensoria-auswertung --als-kursliste ""
check "klasse" zensoria-auswertung --kursliste klasse.csv --dokumente ""
check "--kursliste" zensoria-auswertung --ku
# After "--" every word is a file, even one that begins with "-".
check "" zensoria-auswertung -- --j
check "--neues-dokument" zensoria --n
check "-- --help --neues-dokument --version" zensoria -
check "abi.dat b.json klasse" zensoria ""
check "" zensoria --neues-dokument ""
check "" zensoria -platform ""
check "notizen.txt" zensoria not

[ $failed -eq 0 ] && echo "Vervollständigung geprüft"
exit $failed
