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

source=$(cd "$(dirname "$0")/../.." && pwd)
expected=(bin/zensoria-auswertung share/man/man1/zensoria-auswertung.1.gz share/man/man5/zensoria-dokument.5.gz
  share/man/man5/zensoria-kursliste.5.gz
  share/man/de/man1/zensoria-auswertung.1.gz share/man/de/man5/zensoria-dokument.5.gz
  share/man/de/man5/zensoria-kursliste.5.gz
  share/bash-completion/completions/zensoria-auswertung
  share/doc/zensoria/copyright share/doc/zensoria/changelog.Debian.gz share/doc/zensoria/dokumentformat.md
  share/doc/zensoria/kursliste.md)
# The examples, every file of examples/ in the sources.
while IFS= read -r example; do
  expected+=("share/doc/zensoria/examples/$example")
done < <(cd "$source/examples" && find . -type f | sed 's|^\./||')
if [ "$kind" = full ]; then
  expected+=(bin/zensoria share/man/man1/zensoria.1.gz share/man/de/man1/zensoria.1.gz
    share/bash-completion/completions/zensoria
    "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml"
    "share/icons/hicolor/scalable/apps/$id.svg")
  for size in 48 128 256; do expected+=("share/icons/hicolor/${size}x$size/apps/$id.png"); done
fi
# The page for the browser comes along, as it is, once scripts/web.sh has built it.
if [ -f "$source/build-web/index.html" ]; then
  expected+=(share/zensoria/web/index.html)
  cmp -s "$source/build-web/index.html" "$usr/share/zensoria/web/index.html" ||
    fail "/usr/share/zensoria/web/index.html ist nicht build-web/index.html"
fi
# And the hosted page beside it, file for file.
if [ -f "$source/build-web/site/index.html" ]; then
  while IFS= read -r file; do
    expected+=("share/zensoria/web/site/$file")
    cmp -s "$source/build-web/site/$file" "$usr/share/zensoria/web/site/$file" ||
      fail "/usr/share/zensoria/web/site/$file ist nicht build-web/site/$file"
  done < <(cd "$source/build-web/site" && find . -type f | sed 's|^\./||')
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
out=$("$usr/bin/zensoria-auswertung" --version) || fail "zensoria-auswertung --version endet mit $?"
[ "$out" = "zensoria-auswertung $version" ] || fail "zensoria-auswertung --version: $out"

for page in "$usr"/share/man/man[15]/*.gz "$usr"/share/man/de/man[15]/*.gz; do
  gzip -t "$page" || fail "$page ist kein gzip"
  if command -v man >/dev/null 2>&1; then
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
  fi
done

# The English and the German page of each program and of the format.
for page in "$usr"/share/man/man[15]/*.gz; do
  german=$usr/share/man/de/${page#"$usr"/share/man/}
  [ -f "$german" ] || fail "keine deutsche Seite zu $page"
  zcat "$german" | grep '^\.SH BESCHREIBUNG' >/dev/null || fail "$german ist nicht deutsch"
  zcat "$page" | grep '^\.SH DESCRIPTION' >/dev/null || fail "$page ist nicht englisch"
done

for completion in "$usr"/share/bash-completion/completions/*; do
  bash -n "$completion" || fail "$completion ist kein gültiges bash"
done

# Every data file and document directly in the installed examples evaluates.
examples=$usr/share/doc/zensoria/examples
for example in "$examples"/*.dat "$examples"/*.json; do
  (cd "$examples" && "$usr/bin/zensoria-auswertung" "$(basename "$example")" >/dev/null) ||
    fail "zensoria-auswertung $(basename "$example") endet mit $?"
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
