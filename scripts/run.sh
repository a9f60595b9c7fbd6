#!/usr/bin/env bash
# Builds Zensoria and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
build=${ZENSORIA_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target Zensoria
exec "$build/src/Zensoria" "$@"
