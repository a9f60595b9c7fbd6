#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes Zensoria's page as ONE self-contained HTML file: the style, the core
# module (a script with the wasm inside) and the page's script inline, and a
# Content-Security-Policy that allows only these, the wasm and data:/blob:.
# Usage: src/web/page/make-page.sh MODULE.js OUT.html
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "Aufruf: $0 MODUL.js AUSGABE.html" >&2
  exit 2
fi
module=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
[ -f "$module" ] || { echo "$0: das Modul „$module“ fehlt" >&2; exit 1; }

csp="default-src 'none'; script-src 'unsafe-inline' 'wasm-unsafe-eval'; style-src 'unsafe-inline'; img-src data: blob:; connect-src 'none'; font-src 'none'; object-src 'none'; frame-src 'none'; worker-src 'none'; media-src 'none'; manifest-src 'none'; base-uri 'none'; form-action 'none'"

# Inside an inline script "</script" would end it and "<!--" would change how
# it is parsed; in the code's strings the escaped forms mean the same.
script_text() {
  sed -e 's#</\(script\)#<\\/\1#gI' -e 's#<!--#<\\!--#g' "$1"
}

tmp=$(mktemp "${out}.XXXXXX")
trap 'rm -f "$tmp"' EXIT
while IFS= read -r line || [ -n "$line" ]; do
  case "$line" in
    @STYLE@) sed -e 's#</\(style\)#<\\/\1#gI' "$here/page.css" ;;
    @MODULE@) script_text "$module" ;;
    # The page's script, then its part „Klasse“ (class.js) in the same script.
    @SCRIPT@) script_text "$here/page.js"; script_text "$here/class.js" ;;
    @CLASS_STYLE@) sed -e 's#</\(style\)#<\\/\1#gI' "$here/class.css" ;;
    *@CSP@*) printf '%s\n' "${line/@CSP@/$csp}" ;;
    *) printf '%s\n' "$line" ;;
  esac
done <"$here/index.html" >"$tmp"
chmod 644 "$tmp"
mv "$tmp" "$out"
trap - EXIT
