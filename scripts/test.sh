#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Zensoria and runs every test (without a display: Qt's offscreen platform).
# Extra CMake options can be passed in ZENSORIA_CMAKE_ARGS, e.g. -DZENSORIA_WERROR=ON,
# and as the script's arguments (one option each, spaces allowed).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ZENSORIA_BUILD_DIR:-build}
jobs=${ZENSORIA_JOBS:-$(nproc)}
cmake_args=${ZENSORIA_CMAKE_ARGS:-}
purposes=(test web)
case " $cmake_args " in *" -DZENSORIA_BENCH=ON "*) purposes+=(bench) ;; esac
case " $cmake_args " in *" -DZENSORIA_FUZZ=ON "*) purposes+=(fuzz) ;; esac
bash scripts/install-deps.sh "${purposes[@]}"
ZENSORIA_JOBS=$jobs bash scripts/web.sh # the module first, so that its test is registered
# The page's browser tests check it with axe-core, installed as the lock file says.
if [ -f build-web/index.html ] && ! (cd tests/web && npm ci --no-audit --no-fund --loglevel=error); then
  echo "Das Testwerkzeug axe-core (npm-Paket, Version laut tests/web/package-lock.json) konnte nicht" >&2
  echo "heruntergeladen werden; ohne es lassen sich die Tests der Seite nicht ausführen." >&2
  echo "Bitte die Verbindung zum npm-Verzeichnis (und eine Proxy-Einstellung, npm config get proxy)" >&2
  echo "prüfen und den Befehl wiederholen; von Hand: (cd tests/web && npm ci)" >&2
  exit 1
fi
# shellcheck disable=SC2086
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $cmake_args "$@"
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$build" --output-on-failure -j "$jobs"
