#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package zensoria_<version>_<arch>.deb with CPack in
# ZENSORIA_BUILD_DIR (default build) and leaves it there. The programs are
# built with Debian's own hardening flags (dpkg-buildflags), the libraries they
# need come from dpkg-shlibdeps. The page (build-web/index.html, by
# scripts/web.sh) is built first: the package brings it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh package page
build=${ZENSORIA_BUILD_DIR:-build}
jobs=${ZENSORIA_JOBS:-$(nproc)}
cmake_args=${ZENSORIA_CMAKE_ARGS:-}

page=build-web/index.html # where the install rule takes the page from
if ! ZENSORIA_WEB_BUILD_DIR=build-web bash scripts/web.sh || [ ! -s "$page" ]; then
  echo "Die Seite $page konnte nicht gebaut werden (scripts/web.sh, siehe oben);" >&2
  echo "ohne sie entsteht kein Paket, denn es bringt sie als /usr/share/zensoria/web/index.html mit." >&2
  exit 1
fi

source scripts/hardening.sh
# Only what the package holds is built: CPack's install step then needs no
# tests or benchmarks (CMAKE_SKIP_INSTALL_ALL_DEPENDENCY). A tree configured
# with the same flags and already built (CI's test tree) is packaged as it is.
# shellcheck disable=SC2086
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${hardening_args[@]}" \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON $cmake_args
cmake --build "$build" -j "$jobs" --target zensoria zensoria-auswertung zensoria_dist_files
rm -f "$build"/zensoria_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/zensoria_*.deb)
# The listing is read whole (grep -q would stop reading it early, and under
# pipefail dpkg-deb's broken pipe would count as a missing page).
if ! dpkg-deb -c "$deb" | grep '/usr/share/zensoria/web/index\.html$' >/dev/null; then
  echo "$deb enthält die Seite /usr/share/zensoria/web/index.html nicht." >&2
  exit 1
fi
echo "Paket: $deb"
case "$deb" in /*) ;; *) deb=./$deb ;; esac # apt-get takes a file only as a path
echo "Installieren (als root): apt-get install $deb"
