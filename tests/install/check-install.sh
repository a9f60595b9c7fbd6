#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary DESTDIR under /usr and checks what a
# distribution would: the file list, the desktop entry and metainfo (with the
# validators where they are installed), the manual pages, and that both
# installed programs run without a display.
# Usage: check-install.sh BUILD_DIR VERSION DESKTOP_ID core|full
set -euo pipefail
build=$1 version=$2 id=$3 kind=$4
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "FEHLER: $*" >&2; exit 1; }

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
usr=$root/usr

expected=(bin/zensoria-auswertung share/man/man1/zensoria-auswertung.1.gz
  share/doc/zensoria/copyright share/doc/zensoria/changelog.Debian.gz)
if [ "$kind" = full ]; then
  expected+=(bin/zensoria share/man/man1/zensoria.1.gz
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg")
  for size in 48 128 256; do expected+=("share/icons/hicolor/${size}x$size/apps/$id.png"); done
fi
# The page for the browser comes along once scripts/web.sh has built it.
if [ -f "$usr/share/zensoria/web/index.html" ]; then
  expected+=(share/zensoria/web/index.html)
  grep -q "connect-src 'none'" "$usr/share/zensoria/web/index.html" || fail "/usr/share/zensoria/web/index.html ist nicht die Seite"
fi
for f in "${expected[@]}"; do
  [ -f "$usr/$f" ] || fail "nicht installiert: /usr/$f"
done
# Nothing else: no tests, benchmarks or libraries slip into the install.
actual=$(cd "$usr" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$actual" = "$wanted" ] || fail "andere Dateien als erwartet:
$(diff <(echo "$wanted") <(echo "$actual") || true)"

out=$("$usr/bin/zensoria-auswertung" --help) || fail "zensoria-auswertung --help endet mit $?"
[[ $out == "Aufruf: zensoria-auswertung "* ]] || fail "zensoria-auswertung --help: $out"

for page in "$usr"/share/man/man1/*.1.gz; do
  gzip -t "$page" || fail "$page ist kein gzip"
  if command -v man >/dev/null 2>&1; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
  fi
done

if [ "$kind" = full ]; then
  out=$(QT_QPA_PLATFORM=offscreen "$usr/bin/zensoria" --version) || fail "zensoria --version endet mit $?"
  [ "$out" = "zensoria $version" ] || fail "zensoria --version: $out"
  for size in 48 128 256; do
    if command -v file >/dev/null 2>&1; then
      file "$usr/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "$size x $size" ||
        fail "Symbol ${size}x$size hat nicht diese Größe"
    fi
  done
  if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$usr/share/applications/$id.desktop"
  else
    echo "desktop-file-validate fehlt (Paket desktop-file-utils): Prüfung übersprungen"
  fi
  if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate --no-net --explain "$usr/share/metainfo/$id.metainfo.xml"
  else
    echo "appstreamcli fehlt (Paket appstream): Prüfung übersprungen"
  fi
fi
echo "Installation in DESTDIR geprüft: ${#expected[@]} Dateien"
