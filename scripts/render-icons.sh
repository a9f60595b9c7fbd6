#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's icon (dist/icons/*.svg) as the PNGs that are installed
# and built into the program. Run after changing the SVG; the PNGs are kept in
# the repository, so a build needs no converter. 192 and 512 are the
# hosted page's (build-web/site/icons), as browsers want them to install it.
set -euo pipefail
cd "$(dirname "$0")/../dist/icons"
if ! command -v rsvg-convert >/dev/null 2>&1; then
  echo "rsvg-convert fehlt: apt-get install -y --no-install-recommends librsvg2-bin" >&2
  exit 1
fi
for svg in *.svg; do
  for size in 48 128 192 256 512; do
    rsvg-convert -w "$size" -h "$size" "$svg" -o "${svg%.svg}-$size.png"
  done
done
