#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes Zensoria's page as ONE self-contained HTML file: the style, the core
# module (a script with the wasm inside) and the page's script inline, and a
# Content-Security-Policy that runs only these two scripts (by their SHA-256
# hashes, so that no other inline script or handler runs), the wasm and
# data:/blob: images.
# With --site the page is the one of the hosted app (make-site.sh): it names
# its web app manifest and icons, and may start its service worker.
# The contact for reports of barriers is ZENSORIA_WEB_KONTAKT (plain text),
# or a placeholder the hosting school fills in.
# Usage: src/web/page/make-page.sh MODULE.js OUT.html [--site]
set -euo pipefail
if [ $# -lt 2 ] || [ $# -gt 3 ] || { [ $# -eq 3 ] && [ "$3" != --site ]; }; then
  echo "Aufruf: $0 MODUL.js AUSGABE.html [--site]" >&2
  exit 2
fi
module=$1
out=$2
site=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
[ -f "$module" ] || { echo "$0: das Modul „$module“ fehlt" >&2; exit 1; }

# Inside an inline script "</script" would end it and "<!--" would change how
# it is parsed; in the code's strings the escaped forms mean the same.
script_text() {
  sed -e 's#</\(script\)#<\\/\1#gI' -e 's#<!--#<\\!--#g' "$1"
  [ -z "$(tail -c 1 "$1")" ] || echo
}

html_text() {
  local t=$1
  # (quoted: in a replacement bash 5.2 reads a bare & as the match)
  t=${t//&/"&amp;"}
  t=${t//</"&lt;"}
  t=${t//>/"&gt;"}
  t=${t//\"/"&quot;"}
  printf '%s' "$t"
}

work=$(mktemp -d "${out}.XXXXXX")
trap 'rm -rf "$work"' EXIT
script_text "$module" >"$work/module.js"
# The page's script: what turns the core's answer into the result panel, the
# page, then its part „Klasse“ (class.js), in one script.
{ script_text "$here/results.js"; script_text "$here/page.js"; script_text "$here/class.js"; } >"$work/page.js"
# A script's hash covers the text between <script> and </script>: the line
# break after the opening tag and the script with its last line break.
hash() {
  printf "'sha256-%s'" "$({ printf '\n'; cat "$1"; } | openssl dgst -sha256 -binary | openssl base64 -A)"
}
scripts="$(hash "$work/module.js") $(hash "$work/page.js")"

if [ -n "$site" ]; then
  images="'self' data: blob:"
  manifest="'self'"
  workers="'self'"
  head='<link rel="manifest" href="manifest.webmanifest">
<link rel="icon" href="icons/zensoria-48.png" type="image/png">
<link rel="apple-touch-icon" href="icons/zensoria-192.png">
<meta name="theme-color" content="#0b4f9c">'
else
  images="data: blob:"
  manifest="'none'"
  workers="'none'"
  head='<link rel="icon" href="data:,">'
fi
csp="default-src 'none'; script-src $scripts 'wasm-unsafe-eval'; style-src 'unsafe-inline'; img-src $images; connect-src 'none'; font-src 'none'; object-src 'none'; frame-src 'none'; worker-src $workers; media-src 'none'; manifest-src $manifest; base-uri 'none'; form-action 'none'"
if [ -n "${ZENSORIA_WEB_KONTAKT:-}" ]; then
  contact=$(html_text "$ZENSORIA_WEB_KONTAKT")
else
  contact='<span class="platzhalter">[Die Schule, die diese Seite anbietet, trägt hier ein, wie sie zu erreichen ist: Name, E-Mail-Adresse, Telefon.]</span>'
fi

while IFS= read -r line || [ -n "$line" ]; do
  case "$line" in
    @STYLE@) sed -e 's#</\(style\)#<\\/\1#gI' "$here/page.css" ;;
    @MODULE@) cat "$work/module.js" ;;
    @SCRIPT@) cat "$work/page.js" ;;
    @CLASS_STYLE@) sed -e 's#</\(style\)#<\\/\1#gI' "$here/class.css" ;;
    @HEAD@) printf '%s\n' "$head" ;;
    *@CSP@*) printf '%s\n' "${line/@CSP@/"$csp"}" ;;
    *@KONTAKT@*) printf '%s\n' "${line/@KONTAKT@/"$contact"}" ;;
    *) printf '%s\n' "$line" ;;
  esac
done <"$here/index.html" >"$work/page.html"
chmod 644 "$work/page.html"
mv "$work/page.html" "$out"
