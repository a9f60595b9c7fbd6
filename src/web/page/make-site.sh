#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes Zensoria's hosted page, a folder for any static web server (a
# school's server or learning platform): the page (make-page.sh --site), its
# web app manifest, the service worker that keeps it for offline use, and the
# program's icons. Installable as an app; the single file index.html stays
# the one for file:// and for passing on.
# Usage: src/web/page/make-site.sh MODULE.js SITE-FOLDER
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "Aufruf: $0 MODUL.js ORDNER" >&2
  exit 2
fi
module=$1
site=$2
here=$(cd "$(dirname "$0")" && pwd)
icons=$here/../../../dist/icons
id=org.example.Zensoria

rm -rf "$site"
mkdir -p "$site/icons"
bash "$here/make-page.sh" "$module" "$site/index.html" --site
cp "$here/manifest.webmanifest" "$site/"
for size in 48 192 512; do
  cp "$icons/$id-$size.png" "$site/icons/zensoria-$size.png"
done
cp "$icons/$id.svg" "$site/icons/zensoria.svg"

# The files the worker keeps, and their checksum as its version.
files=(./ index.html manifest.webmanifest icons/zensoria-48.png icons/zensoria-192.png icons/zensoria-512.png icons/zensoria.svg)
version=$(cd "$site" && cat "${files[@]:1}" | openssl dgst -sha256 -r | cut -c1-16)
list=$(printf "'%s', " "${files[@]}")
list=${list%, }
sed -e "s#@VERSION@#$version#" -e "s#@FILES@#$list#" "$here/sw.js" >"$site/sw.js"
find "$site" -type f -exec chmod 644 {} +
