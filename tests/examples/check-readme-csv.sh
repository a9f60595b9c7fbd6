#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's CSV example is what zensoria-auswertung writes for the shipped
# class in examples/klasse/, never a table typed by hand: this compares the
# block after the README's marker with the program's output (without the BOM
# and the CR of each line end), and with --schreiben writes the block anew.
# Usage: tests/examples/check-readme-csv.sh ZENSORIA-AUSWERTUNG [--schreiben]
set -euo pipefail
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
mode=${2:-}
root=$(cd "$(dirname "$0")/../.." && pwd)
readme=$root/README.md
marker='<!-- Die CSV der Beispielklasse schreibt tests/examples/check-readme-csv.sh --schreiben. -->'

fail() {
  echo "check-readme-csv: $*" >&2
  exit 1
}

# kaputt.dat cannot be evaluated: the program says so with its exit status 1.
status=0
table=$(cd "$root/examples" && "$program" --csv klasse/*) || status=$?
[ "$status" -le 1 ] || fail "zensoria-auswertung endete mit $status"
table=$(printf '%s\n' "$table" | sed -e '1s/^\xEF\xBB\xBF//' -e 's/\r$//')
[ -n "$table" ] || fail "zensoria-auswertung schrieb keine Tabelle"

grep -qxF "$marker" "$readme" || fail "README.md hat die Marke nicht: $marker"
# The block is the fenced one right after the marker.
shown=$(awk -v marker="$marker" '
  $0 == marker { after = 1; next }
  after == 1 && /^```/ { after = 2; next }
  after == 2 && /^```/ { exit }
  after == 2 { print }' "$readme")

if [ "$mode" = --schreiben ]; then
  tmp=$(mktemp "$readme.XXXXXX")
  awk -v marker="$marker" -v table="$table" '
    $0 == marker { print; after = 1; next }
    after == 1 && /^```/ { print; print table; after = 2; next }
    after == 2 && /^```/ { print; after = 0; next }
    after == 2 { next }
    { print }' "$readme" >"$tmp"
  mv "$tmp" "$readme"
  exit 0
fi
if [ "$shown" != "$table" ]; then
  diff <(printf '%s\n' "$shown") <(printf '%s\n' "$table") >&2 || true
  fail "Das CSV-Beispiel in README.md ist nicht, was zensoria-auswertung für examples/klasse/ schreibt (neu schreiben: bash tests/examples/check-readme-csv.sh PROGRAMM --schreiben)"
fi
