#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# evaluate() per document: the WebAssembly module under Node against the
# native core on the same generated pupils of both tables, as a ratio, and
# the module's size.
# Usage: bench/web/run.sh NATIVE_BUILD [WEB_BUILD] [COUNT] [ROUNDS]
# NATIVE_BUILD: a Release tree configured with -DZENSORIA_BENCH=ON (it has
# bench/web/bench_web_native and tests/web/make_web_pupils); WEB_BUILD: the
# tree of scripts/web.sh (build-web); COUNT pupils of each table (100).
# Both run on the same one processor (ZENSORIA_BENCH_CPU, default 2).
set -euo pipefail
cd "$(dirname "$0")/../.."
native=${1:?Aufruf: bench/web/run.sh NATIVE_BUILD [WEB_BUILD] [COUNT] [ROUNDS]}
web=${2:-build-web}
count=${3:-100}
rounds=${4:-7}
cpu=${ZENSORIA_BENCH_CPU:-2}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
"$native/tests/web/make_web_pupils" "$folder" "$count" 2027
native_line=$(taskset -c "$cpu" "$native/bench/web/bench_web_native" "$folder" "$rounds")
module_line=$(NODE_PATH=/usr/share/nodejs taskset -c "$cpu" node bench/web/bench_module.js "$web/zensoria-core.js" "$folder" "$rounds")
echo "$native_line"
echo "$module_line"
median() { sed -E 's/.*: ([0-9.]+) µs je Dokument.*/\1/' <<<"$1"; }
size=$(stat -c %s "$web/zensoria-core.js")
awk -v m="$(median "$module_line")" -v n="$(median "$native_line")" -v s="$size" \
  'BEGIN { printf "Modul / nativ: %.2f (Ziel: höchstens 2); Modul %.0f KB = %d Bytes (Ziel: höchstens 400 KB)\n", m / n, s / 1000, s }'
