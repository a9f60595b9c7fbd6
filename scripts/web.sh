#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the WebAssembly module of today's rules with Debian's emscripten:
# build-web/zensoria-core.js, one CommonJS file with the wasm inside
# (`const core = await require('./build-web/zensoria-core.js')()`), and then
# the page build-web/index.html (one file, for file:// and for passing on)
# and build-web/site/ (the page as an app for a static web server: manifest,
# service worker, icons) when their makers are there.
# The contact for reports of barriers on the page is ZENSORIA_WEB_KONTAKT.
# The build folder can be changed with ZENSORIA_WEB_BUILD_DIR, the number of
# jobs with ZENSORIA_JOBS.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ZENSORIA_WEB_BUILD_DIR:-build-web}
jobs=${ZENSORIA_JOBS:-$(nproc)}
bash scripts/install-deps.sh page # the tests' tools come with `install-deps.sh web`
# emscripten's tools are run by whichever node comes first on PATH; one from
# outside Debian does not see the modules Debian installs for them.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$build" -j "$jobs"
if [ -f src/web/page/make-page.sh ]; then
  bash src/web/page/make-page.sh "$build/zensoria-core.js" "$build/index.html"
fi
if [ -f src/web/page/make-site.sh ]; then
  bash src/web/page/make-site.sh "$build/zensoria-core.js" "$build/site"
fi
