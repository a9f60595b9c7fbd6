#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Adds what fuzz runs found to the corpus in the repository, minimised: from
# the folders given (e.g. CI's build-san/corpus-pladen, or a longer run of
# one's own), only the inputs that reach a branch the corpus does not reach
# yet, the smallest first (libFuzzer's -merge=1 over edges, without hit
# counts, so that the corpus stays small). CI reads fuzz/corpus/ and never
# writes into it.
# Usage: fuzz/merge-corpus.sh FUZZ_BUILD TARGET FOLDER...
#   e.g. fuzz/merge-corpus.sh build-san abipro2010_load build-san/corpus-abipro2010_load
set -euo pipefail
[ $# -ge 3 ] || { echo "Aufruf: $0 FUZZ_BUILD TARGET ORDNER..." >&2; exit 2; }
build=$1 target=$2
shift 2
cd "$(dirname "$0")/.."
max_len=1024
[ "$target" = abipro2010_load ] && max_len=8192
[ "$target" = class_list ] && max_len=16384
ASAN_OPTIONS=detect_leaks=1 "$build/fuzz/fuzz_$target" -merge=1 -use_counters=0 -max_len=$max_len \
  "fuzz/corpus/$target" "$@" 2>&1 | grep '^MERGE-OUTER: [0-9]* new files'
