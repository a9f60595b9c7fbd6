#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Zensoria (the program and zensoria-auswertung) and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
build=${ZENSORIA_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target zensoria zensoria-auswertung zensoria_dist_files
# Without a display Qt would only abort with its own English message.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Zensoria ist gebaut ($build/src/zensoria), aber es gibt keinen Bildschirm:" >&2
  echo "weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt. Bitte in einer grafischen Sitzung starten." >&2
  exit 1
fi
exec "$build/src/zensoria" "$@"
