#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Side by side: an older build and this one on the same data files.
#
#   bench/compare.sh OLD_BUILD NEW_BUILD [FILES] [RUNS]
#   bench/compare.sh OLD_BUILD NEW_BUILD [FILES] [RUNS] --fuzz OLD_FUZZ_BUILD NEW_FUZZ_BUILD [SECONDS]
#
# OLD_BUILD and NEW_BUILD are build folders configured with
# -DCMAKE_BUILD_TYPE=Release -DZENSORIA_BENCH=ON (the new one must have
# bench/support/make_data_files). The script
#  1. writes FILES data files (default 10000) of every combination, and a
#     fifth as many documents of today's rules, both tables by turns,
#  2. checks that both builds print the same bytes for them (text, JSON, -j 1
#     and every processor, the HTML report of the first 200; for the documents
#     also the CSV of the class and its overview page, the planner's lines
#     and --umwandeln) and stops with status 1 when they do not (against a
#     build from before the "regelwerk" key of the JSON lines, the new lines
#     are compared without that key; against a build that wrote the report of
#     today's rules in windows-1252, its report is compared converted to UTF-8),
#  3. times whole runs of zensoria-auswertung over all files, old and new in
#     turn, RUNS times each (default 7): the old one against the new one with
#     -j 1 and without -j (every processor), and prints medians and ratios,
#  4. runs the pErrechnen benchmark of both builds and prints the ratios,
#  5. with --fuzz, runs the loader's fuzz target of both fuzz builds for
#     SECONDS each (default 60) and prints executions per second and peak memory.
set -euo pipefail

usage() {
  sed -n '3,6p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}
[ $# -ge 2 ] || usage
old=$(realpath "$1")
new=$(realpath "$2")
files=${3:-10000}
runs=${4:-7}
shift $(($# < 4 ? $# : 4))
fuzz_old='' fuzz_new='' fuzz_seconds=60
if [ "${1:-}" = --fuzz ]; then
  [ $# -ge 3 ] || usage
  fuzz_old=$(realpath "$2")
  fuzz_new=$(realpath "$3")
  fuzz_seconds=${4:-60}
fi

old_cli=$old/src/zensoria-auswertung
new_cli=$new/src/zensoria-auswertung
maker=$new/bench/support/make_data_files
for f in "$old_cli" "$new_cli" "$maker"; do
  [ -x "$f" ] || { echo "compare.sh: $f fehlt (mit -DZENSORIA_BENCH=ON bauen)" >&2; exit 2; }
done
command -v /usr/bin/time > /dev/null || { echo "compare.sh: /usr/bin/time fehlt (Debian-Paket time)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cores=$(nproc)
echo "Maschine: $cores Prozessoren, $(uname -m); $files Datendateien, $runs Läufe je Messung"

echo "== Datendateien"
"$maker" "$work/files" "$files"
mapfile -t data < <(find "$work/files" -name '*.dat' | sort)
documents=$(((files + 4) / 5))
"$maker" --dokumente "$work/docs" "$documents"
mapfile -t docs < <(find "$work/docs" -name '*.json' | sort)
echo "  ${#data[@]} Datendateien, ${#docs[@]} Dokumente der heutigen Regeln"

echo "== Ausgabe Byte für Byte"
same=yes
check() { # label, old command ..., -- new command ...
  local label=$1
  shift
  local -a a=() b=()
  while [ "$1" != -- ]; do a+=("$1"); shift; done
  shift
  b=("$@")
  set +e
  "${a[@]}" > "$work/a" 2> "$work/a.err"; local sa=$?
  "${b[@]}" > "$work/b" 2> "$work/b.err"; local sb=$?
  set -e
  local note=''
  # A build from before the documents of today's rules wrote no "regelwerk"
  # key in the JSON lines of the 840-point files: the new lines are compared
  # without that one key then, every other byte as it is.
  if ! cmp -s "$work/a" "$work/b" && ! grep -q '"regelwerk":' "$work/a" && grep -q '"regelwerk":"mss840"' "$work/b"; then
    sed -i 's/,"regelwerk":"mss840"//' "$work/b"
    note=', ohne den Schlüssel "regelwerk", den das alte Build nicht schreibt'
  fi
  if cmp -s "$work/a" "$work/b" && cmp -s "$work/a.err" "$work/b.err" && [ $sa = $sb ]; then
    echo "  $label: gleich ($(wc -c < "$work/a") Bytes, Status $sa$note)"
  else
    echo "  $label: VERSCHIEDEN (Status $sa / $sb)"
    same=no
  fi
}
check "Text, -j 1" "$old_cli" "${data[@]}" -- "$new_cli" -j 1 "${data[@]}"
check "Text, alle Prozessoren" "$old_cli" "${data[@]}" -- "$new_cli" "${data[@]}"
check "JSON, -j 1" "$old_cli" --json "${data[@]}" -- "$new_cli" --json -j 1 "${data[@]}"
check "JSON, alle Prozessoren" "$old_cli" --json "${data[@]}" -- "$new_cli" --json "${data[@]}"
# The report under the same name for both, each in a folder of its own, so
# that the messages that name it can be compared too.
html_differs=0 html_count=0
mkdir -p "$work/old" "$work/new"
for f in "${data[@]:0:200}"; do
  set +e
  (cd "$work/old" && "$old_cli" --html bericht.html --name "Anna Muster" "$f" > ../a 2>&1); sa=$?
  (cd "$work/new" && "$new_cli" --html bericht.html --name "Anna Muster" "$f" > ../b 2>&1); sb=$?
  set -e
  html_count=$((html_count + 1))
  ea=$([ -e "$work/old/bericht.html" ] && echo 1 || echo 0)
  eb=$([ -e "$work/new/bericht.html" ] && echo 1 || echo 0)
  if ! cmp -s "$work/a" "$work/b" || [ $sa != $sb ] || [ $ea != $eb ] \
    || { [ $ea = 1 ] && ! cmp -s "$work/old/bericht.html" "$work/new/bericht.html"; }; then
    html_differs=$((html_differs + 1))
  fi
  rm -f "$work/old/bericht.html" "$work/new/bericht.html"
done
if [ $html_differs = 0 ]; then
  echo "  HTML-Bericht: gleich für $html_count Dateien"
else
  echo "  HTML-Bericht: VERSCHIEDEN für $html_differs von $html_count Dateien"
  same=no
fi

# Both builds in folders of their own, writing under the same names, so that
# the messages that name a written file can be compared too.
check_written() { # label, written file names (comma-separated), old command ..., -- new command ...
  local label=$1 names=$2
  shift 2
  local -a a=() b=()
  while [ "$1" != -- ]; do a+=("$1"); shift; done
  shift
  b=("$@")
  rm -rf "$work/old" "$work/new"
  mkdir -p "$work/old" "$work/new"
  set +e
  (cd "$work/old" && "${a[@]}" > ../a 2> ../a.err); local sa=$?
  (cd "$work/new" && "${b[@]}" > ../b 2> ../b.err); local sb=$?
  set -e
  local differs=no name note=''
  cmp -s "$work/a" "$work/b" && cmp -s "$work/a.err" "$work/b.err" && [ $sa = $sb ] || differs=yes
  IFS=, read -ra written <<< "$names"
  for name in "${written[@]}"; do
    # The report of today's rules is UTF-8 now; an older build wrote it in
    # windows-1252: its page is compared after the same conversion.
    if [ -e "$work/old/$name" ] && grep -q 'charset="windows-1252"' "$work/old/$name"; then
      iconv -f CP1252 -t UTF-8 "$work/old/$name" | sed 's/charset="windows-1252"/charset="utf-8"/' > "$work/old.conv"
      mv "$work/old.conv" "$work/old/$name"
      note=', der alte Bericht nach UTF-8 umgewandelt'
    fi
    if [ -e "$work/old/$name" ] || [ -e "$work/new/$name" ]; then
      cmp -s "$work/old/$name" "$work/new/$name" || differs=yes
    fi
  done
  if [ $differs = no ]; then
    echo "  $label: gleich ($(wc -c < "$work/a") Bytes, Status $sa$note)"
  else
    echo "  $label: VERSCHIEDEN (Status $sa / $sb)"
    same=no
  fi
}

echo "== Dokumente der heutigen Regeln, Byte für Byte"
check "Text, -j 1" "$old_cli" -j 1 "${docs[@]}" -- "$new_cli" -j 1 "${docs[@]}"
check "Text, alle Prozessoren" "$old_cli" "${docs[@]}" -- "$new_cli" "${docs[@]}"
check "JSON, -j 1" "$old_cli" --json -j 1 "${docs[@]}" -- "$new_cli" --json -j 1 "${docs[@]}"
check "JSON, alle Prozessoren" "$old_cli" --json "${docs[@]}" -- "$new_cli" --json "${docs[@]}"
mixed=("${docs[@]:0:500}" "${data[@]:0:500}")
check "Klasse: CSV" "$old_cli" --csv "${mixed[@]}" -- "$new_cli" --csv "${mixed[@]}"
check_written "Klasse: CSV in eine Datei" klasse.csv "$old_cli" --csv --ausgabe klasse.csv "${mixed[@]}" \
  -- "$new_cli" --csv --ausgabe klasse.csv "${mixed[@]}"
check_written "Klasse: CSV und Übersicht (Dokumente und Datendateien)" klasse.html \
  "$old_cli" --csv --uebersicht klasse.html "${mixed[@]}" -- "$new_cli" --csv --uebersicht klasse.html "${mixed[@]}"
planned=("${docs[@]:0:300}" "${data[@]:0:100}")
check "Planer, JSON" "$old_cli" --json --ziel 2,5 --offen 13,pruefungen "${planned[@]}" \
  -- "$new_cli" --json --ziel 2,5 --offen 13,pruefungen "${planned[@]}"
check "Planer, Text" "$old_cli" --ziel bestehen --offen 12_2,13 "${planned[@]}" \
  -- "$new_cli" --ziel bestehen --offen 12_2,13 "${planned[@]}"
doc_differs=0 doc_count=0
for f in "${docs[@]:0:200}"; do
  before=$same
  same=yes
  check_written "HTML-Bericht $f" bericht.html "$old_cli" --html bericht.html "$f" -- "$new_cli" --html bericht.html "$f" > /dev/null
  target=mss2027
  grep -q '"zensoria-mss2027"' "$f" && target=mss2014
  check_written "--umwandeln $f" aus.json "$old_cli" --umwandeln $target "$f" aus.json \
    -- "$new_cli" --umwandeln $target "$f" aus.json > /dev/null
  doc_count=$((doc_count + 1))
  [ $same = yes ] || doc_differs=$((doc_differs + 1))
  same=$before
done
if [ $doc_differs = 0 ]; then
  echo "  HTML-Bericht und --umwandeln: gleich für $doc_count Dokumente"
else
  echo "  HTML-Bericht oder --umwandeln: VERSCHIEDEN für $doc_differs von $doc_count Dokumenten"
  same=no
fi
[ $same = yes ] || { echo "compare.sh: die Ausgaben unterscheiden sich" >&2; exit 1; }

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# One run: wall seconds (the shell's clock, finer than time's) and peak KiB.
timed() { # output file, command ...
  local out=$1 t0 t1 mem
  shift
  t0=$EPOCHREALTIME
  /usr/bin/time -f '%M' -o "$work/mem" "$@" > /dev/null 2>&1 || true
  t1=$EPOCHREALTIME
  mem=$(tail -1 "$work/mem")
  echo "$(awk -v a="$t0" -v b="$t1" 'BEGIN {print b - a}') $mem" >> "$out"
}

# Runs old and new in turn, RUNS times each; prints medians and the ratio.
race() { # label, new arguments before the files
  local label=$1
  shift
  : > "$work/t.old"
  : > "$work/t.new"
  "$old_cli" "${data[@]}" > /dev/null 2>&1 || true # warm-up of the page cache
  for _ in $(seq "$runs"); do
    timed "$work/t.old" "$old_cli" "${data[@]}"
    timed "$work/t.new" "$new_cli" "$@" "${data[@]}"
  done
  local ow nw om nm
  ow=$(cut -d' ' -f1 "$work/t.old" | median)
  nw=$(cut -d' ' -f1 "$work/t.new" | median)
  om=$(cut -d' ' -f2 "$work/t.old" | median)
  nm=$(cut -d' ' -f2 "$work/t.new" | median)
  awk -v l="$label" -v ow="$ow" -v nw="$nw" -v om="$om" -v nm="$nm" -v n="$files" 'BEGIN {
    printf "  %-28s alt %7.3f s (%5.1f µs/Datei, %5.1f MiB)  neu %7.3f s (%5.1f µs/Datei, %5.1f MiB)  %6.1fx\n",
      l, ow, ow / n * 1e6, om / 1024, nw, nw / n * 1e6, nm / 1024, (nw > 0 ? ow / nw : 0) }'
}

echo "== Ganze Läufe über alle Dateien (Median von $runs, Wanduhr, Spitzenspeicher)"
race "neu -j 1" -j 1
race "neu ohne -j ($cores Threads)"

echo "== pErrechnen (Google Benchmark, Median von 5)"
bench_of() { for b in "$1"/bench/mss840/evaluation/bench_errechnen "$1"/bench/evaluation/bench_errechnen "$1"/bench/evaluation/bench_auswertung; do [ -x "$b" ] && { echo "$b"; return; }; done; }
ob=$(bench_of "$old")
nb=$(bench_of "$new")
if [ -n "$ob" ] && [ -n "$nb" ]; then
  args=(--benchmark_filter='^BM_pErrechnen/' --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
    --benchmark_format=csv)
  "$ob" "${args[@]}" 2> /dev/null | grep '_median"' > "$work/b.old"
  "$nb" "${args[@]}" 2> /dev/null | grep '_median"' > "$work/b.new"
  # CSV columns: name, iterations, real_time, cpu_time, time_unit, ..., label (8th).
  join -t, <(cut -d, -f1,3,8 "$work/b.old" | sort) <(cut -d, -f1,3,5 "$work/b.new" | sort) \
    | awk -F, '{ gsub(/"/, ""); printf "  %-22s %-18s alt %8.2f %s  neu %8.2f %s  %6.1fx\n", $1, $3, $2, $5, $4, $5, $2 / $4 }'
else
  echo "  (kein Benchmark von pErrechnen in beiden Builds)"
fi

if [ -n "$fuzz_old" ]; then
  echo "== Fuzzing des Laders ($fuzz_seconds s je Build, ASan/UBSan)"
  for side in old new; do
    dir=$fuzz_old
    [ $side = new ] && dir=$fuzz_new
    # Either name may be missing (the target was renamed): ls fails then.
    target=$(ls "$dir"/fuzz/fuzz_pladen "$dir"/fuzz/fuzz_laden 2> /dev/null | head -1 || true)
    src=$(grep -m1 '^CMAKE_HOME_DIRECTORY' "$dir/CMakeCache.txt" | cut -d= -f2)
    seeds=$(ls -d "$src"/fuzz/corpus/pladen "$src"/fuzz/corpus/laden 2> /dev/null | head -1 || true)
    mkdir -p "$work/corpus-$side"
    ASAN_OPTIONS=detect_leaks=1 "$target" -max_total_time="$fuzz_seconds" -max_len=1024 -print_final_stats=1 \
      "$work/corpus-$side" "$seeds" > "$work/fuzz-$side.log" 2>&1 || true
    echo "  $side: $(grep -m1 'average_exec_per_sec' "$work/fuzz-$side.log" | awk '{print $2}') Ausführungen/s," \
      "Spitze $(grep -m1 'peak_rss_mb' "$work/fuzz-$side.log" | awk '{print $2}') MiB"
  done
fi
