#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The batch on every processor and on a busy machine: zensoria-auswertung over
# FILES data files and DOCS documents with -j 1, -j 4, -j 8 and the default
# (one thread per processor), first on the machine as it is, then with BUSY
# processors kept busy by endless loops of the shell; the median of RUNS
# runs each, in seconds, and each against the fastest -j of its row.
#
#   bench/cli/threads.sh BUILD [FILES] [DOCS] [RUNS] [BUSY]
#
# BUILD: a Release tree with -DZENSORIA_BENCH=ON (bench/support/make_data_files);
# defaults 10000 files, 2000 documents, 9 runs, 3 busy processors.
set -euo pipefail
build=$(realpath "${1:?Aufruf: bench/cli/threads.sh BUILD [FILES] [DOCS] [RUNS] [BUSY]}")
files=${2:-10000}
docs=${3:-2000}
runs=${4:-9}
busy=${5:-3}
cli=$build/src/zensoria-auswertung
work=$(mktemp -d)
loops=()
cleanup() {
  for pid in "${loops[@]}"; do kill "$pid" 2> /dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
"$build/bench/support/make_data_files" "$work/files" "$files" > /dev/null
"$build/bench/support/make_data_files" --dokumente "$work/docs" "$docs" > /dev/null

# The median wall time of RUNS runs of the program with these arguments.
median() {
  local times=() start end
  for ((r = 0; r < runs; ++r)); do
    start=$(date +%s%N)
    "$cli" "$@" > /dev/null || true
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$((runs / 2 + 1))p"
}

row() {
  local what=$1 folder=$2 best=0 t
  local -a cells=()
  for j in 1 4 8 default; do
    if [ "$j" = default ]; then t=$(median "$folder"/*); else t=$(median -j "$j" "$folder"/*); fi
    cells+=("$t")
    if [ "$best" -eq 0 ] || [ "$t" -lt "$best" ]; then best=$t; fi
  done
  printf '%-34s' "$what"
  for t in "${cells[@]}"; do
    awk -v t="$t" -v b="$best" 'BEGIN { printf "  %6.3f s (%.2f)", t / 1e6, t / b }'
  done
  echo
}

echo "$(nproc) Prozessoren; Median von $runs Läufen; in Klammern: gegen das schnellste -j der Zeile"
printf '%-34s  %-17s  %-17s  %-17s  %-17s\n' "" "-j 1" "-j 4" "-j 8" "Vorgabe ($(nproc))"
row "$files Datendateien" "$work/files"
row "$docs Dokumente" "$work/docs"
for ((b = 0; b < busy; ++b)); do
  (while :; do :; done) &
  loops+=($!)
done
row "$files Datendateien, $busy belegt" "$work/files"
row "$docs Dokumente, $busy belegt" "$work/docs"
