#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints pages of the program as a reader would (headless Chromium, A4, to
# PDF) and reads the PDF back as text: no page but the last may end with a
# heading, a chart's caption or a table's head, each of which belongs on the
# page of what it introduces.
#   check-print-layout.sh overview ZENSORIA_AUSWERTUNG EXAMPLES_DIR
#     the class overview of classes of 1 … 40 data files before the
#     documents of today's rules, so that every heading after the first
#     section comes to stand at every height of a page;
#   check-print-layout.sh report ZENSORIA_AUSWERTUNG EXAMPLES_DIR
#     the report of both example documents with 0 … 14 more subjects, so
#     that Block II and its table come to stand at every height of a page;
#   check-print-layout.sh FILE.html ...
#     the given pages.
# Needs chromium and pdftotext (poppler-utils).
# German quotation marks in the messages are meant.
# shellcheck disable=SC1111
set -euo pipefail
fail() { echo "FEHLER: $*" >&2; exit 1; }
for tool in chromium pdftotext; do
  command -v "$tool" >/dev/null 2>&1 || fail "$tool fehlt (bash scripts/install-deps.sh test)"
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The texts that introduce something, one per line, whitespace collapsed:
# headings (h1 … h6, or underlined text in the report of today's rules),
# captions; and the words of every table head (the thead, or else the
# table's first row).
introducers() {
  tr -d '\r' <"$1" | tr '\n' ' ' |
    grep -oE '<(h[1-6]|figcaption|caption|u)[^>]*>([^<]|<font[^>]*>|</font>)*</(h[1-6]|figcaption|caption|u)>' |
    sed -E 's/<[^>]*>//g; s/&amp;/\&/g; s/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/[[:space:]]+/ /g; s/^ //; s/ $//'
}
head_words() {
  local heads
  heads=$(tr -d '\r' <"$1" | tr '\n' ' ' | sed 's#</thead>#&\n#g' | grep -oE '<thead>.*</thead>')
  [ -n "$heads" ] ||
    heads=$(tr -d '\r' <"$1" | tr '\n' ' ' | sed 's#<table#\n&#g' | grep -oE '^<table[^>]*>[[:space:]]*<tr>.*' |
      sed -E 's#</tr>.*##')
  sed -E 's#</t[hd]>#\n#g; s/<[^>]*>//g' <<<"$heads" | tr ' ' '\n' | sed '/^$/d; /^&nbsp;$/d' | sort -u
}

check_page_file() {
  local html=$1 name
  name=$(basename "$html" .html)
  local pdf=$work/$name.pdf
  # A profile of its own: parallel runs do not share Chromium's lock; no
  # shared memory, which containers keep small.
  timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-dev-shm-usage --no-first-run --user-data-dir="$work/profile-$name" \
    --no-pdf-header-footer --print-to-pdf="$pdf" "file://$html" >/dev/null 2>&1 ||
    fail "$html: Chromium hat kein PDF geschrieben"
  [ -s "$pdf" ] || fail "$html: leeres PDF"
  # The headings' texts as pdftotext writes them, in UTF-8.
  local text=$html
  if grep -qi 'charset="windows-1252"' "$html"; then
    text=$work/$name.utf8.html
    iconv -f CP1252 -t UTF-8 "$html" >"$text" || fail "$html: kein Windows-1252"
  fi
  introducers "$text" >"$work/intro" || true
  head_words "$text" >"$work/words" || true
  [ -s "$work/intro" ] || fail "$html: keine Überschrift gefunden"
  pdftotext -layout "$pdf" "$work/text"
  local pages
  pages=$(tr -cd '\f' <"$work/text" | wc -c)
  [ "$pages" -ge 1 ] || fail "$html: keine Seite im PDF"
  local p last
  for ((p = 1; p < pages; p++)); do
    # The page's last line with text, whitespace collapsed.
    last=$(awk -v RS='\f' -v n="$p" 'NR == n' "$work/text" | sed -E 's/[[:space:]]+/ /g; s/^ //; s/ $//' |
      sed '/^$/d' | tail -n 1)
    [ -n "$last" ] || continue
    while IFS= read -r intro; do
      case "$intro" in
        *"$last"*) fail "$html: Seite $p von $pages endet mit der Überschrift „${intro}“" ;;
      esac
    done <"$work/intro"
    if [ -s "$work/words" ] && ! tr ' ' '\n' <<<"$last" | sed '/^$/d' | grep -qvxFf "$work/words"; then
      fail "$html: Seite $p von $pages endet mit dem Kopf einer Tabelle („${last}“)"
    fi
  done
  echo "$html: $pages Seiten, keine endet mit einer Überschrift oder einem Tabellenkopf"
}

if [ "${1:-}" = overview ]; then
  auswertung=$2 examples=$3
  class=$work/klasse
  mkdir -p "$class" "$work/pages"
  cp "$examples"/klasse/*.json "$class"/
  data=("$examples"/klasse/*.dat)
  for ((n = 1; n <= 40; n++)); do
    cp "${data[$((n % ${#data[@]}))]}" "$class/schueler$(printf %02d "$n").dat"
    (cd "$class" && "$auswertung" --csv --uebersicht "$work/pages/uebersicht$n.html" -- * >/dev/null) ||
      [ $? -eq 1 ] || fail "zensoria-auswertung --uebersicht endet mit einem Fehler"
  done
  # Four Chromiums at a time, each on a few pages; any failure fails the run.
  find "$work/pages" -name '*.html' -print0 | sort -z | xargs -0 -P 4 -n 5 bash "$0"
elif [ "${1:-}" = report ]; then
  auswertung=$2 examples=$3
  mkdir -p "$work/pages"
  for example in mss2014 mss2027; do
    for ((n = 0; n <= 14; n++)); do
      more=
      for ((k = 1; k <= n; k++)); do
        more+="{\"name\": \"Wahlfach $k\", \"art\": \"sonstiges\", \"halbjahre\": [9, 8, null, null]},"
      done
      doc=$work/$example-$n.json
      sed "s/\"faecher\": \[/\"faecher\": [$more/" "$examples/$example-beispiel.json" >"$doc"
      "$auswertung" --html "$work/pages/$example-$n.html" "$doc" >/dev/null ||
        fail "zensoria-auswertung --html $doc endet mit $?"
    done
  done
  find "$work/pages" -name '*.html' -print0 | sort -z | xargs -0 -P 4 -n 5 bash "$0"
else
  [ $# -gt 0 ] || fail "Aufruf: $0 overview|report ZENSORIA_AUSWERTUNG EXAMPLES | $0 SEITE.html ..."
  for page in "$@"; do
    check_page_file "$(realpath "$page")"
  done
fi
