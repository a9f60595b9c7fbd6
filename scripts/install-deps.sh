#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Zensoria needs to build, test and run.
# As root it runs apt-get itself (the package lists are fetched only when
# something is missing); otherwise it prints the exact line and stops.
# Usage: scripts/install-deps.sh [run|test|bench|fuzz|package|page|web|ci]...
set -euo pipefail

# Compiler, build tools, Qt (qt6-base-dev brings the offscreen platform plugin
# in qt6-qpa-plugins) and a font for drawing without a display.
packages=(build-essential cmake ninja-build qt6-base-dev fonts-dejavu-core)
needs_iconv=no
package_tools=(dpkg-dev file lintian desktop-file-utils appstream man-db)
[ $# -eq 0 ] && set -- test
for purpose in "$@"; do
  case "$purpose" in
    run) packages+=(qt6-translations-l10n) ;; # Qt's own buttons and texts in German
    # pdfinfo reads the page count of the PDF; the window tests check Qt's
    # German texts (file dialogs, "Abbrechen", "Strg+Entf").
    test) packages+=(poppler-utils qt6-translations-l10n); needs_iconv=yes ;;
    bench) packages+=(libbenchmark-dev time) ;; # time: peak memory in bench/compare.sh
    fuzz) packages+=(clang libclang-rt-14-dev) ;; # libFuzzer and clang's sanitizers
    # The Debian package: dpkg-shlibdeps and dpkg-buildflags (dpkg-dev), file
    # (CPack finds the programs with it), and what a distribution checks with.
    package) packages+=("${package_tools[@]}") ;;
    # The WebAssembly module and the page (scripts/web.sh): Debian's
    # emscripten and the node that runs its tools; openssl for the hashes of
    # the page's scripts in its Content-Security-Policy.
    page) packages+=(emscripten nodejs openssl) ;;
    # Their tests as well: the module's under node, the page's in headless
    # Chromium driven by chromium-driver from Python, and npm for their test
    # tools (a node from elsewhere may bring its own npm).
    web)
      packages+=(emscripten nodejs chromium chromium-driver python3-selenium openssl)
      command -v npm >/dev/null 2>&1 || packages+=(npm)
      ;;
    ci) packages+=(libbenchmark-dev clang libclang-rt-14-dev clang-format poppler-utils qt6-translations-l10n "${package_tools[@]}"); needs_iconv=yes ;;
    *)
      echo "Aufruf: $0 [run|test|bench|fuzz|package|page|web|ci]..." >&2
      exit 2
      ;;
  esac
done

# The print-layout tests print the program's pages in one headless Chromium,
# driven through chromedriver (chromium-driver) by Python's selenium, and
# read them back with pdftotext (poppler-utils).
case " $* " in *" test "* | *" ci "*) packages+=(chromium chromium-driver python3-selenium poppler-utils) ;; esac

# Each package once, in the order first named (several purposes share some).
declare -A named=()
unique=()
for p in "${packages[@]}"; do
  [ -n "${named[$p]:-}" ] || unique+=("$p")
  named[$p]=1
done
packages=("${unique[@]}")

if ! command -v dpkg-query >/dev/null 2>&1; then
  echo "Hinweis: kein Debian-System (dpkg-query fehlt); bitte diese Pakete oder ihre" >&2
  echo "Entsprechungen selbst installieren: ${packages[*]}" >&2
  exit 0
fi

installed() {
  [ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null)" = "install ok installed" ]
}

# The Windows-1252 tests compare with the C library's iconv, whose converters
# (gconv modules) come with libc6; some trimmed images leave them out.
gconv_ok() {
  [ "$needs_iconv" = no ] || ! command -v iconv >/dev/null 2>&1 || printf '\374' | iconv -f CP1252 -t UTF-8 >/dev/null 2>&1
}

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
reinstall=()
gconv_ok || reinstall=(libc6)

[ ${#missing[@]} -eq 0 ] && [ ${#reinstall[@]} -eq 0 ] && exit 0

line="apt-get update"
[ ${#missing[@]} -gt 0 ] && line+=" && apt-get install -y --no-install-recommends ${missing[*]}"
[ ${#reinstall[@]} -gt 0 ] && line+=" && apt-get install -y --reinstall libc6"
if [ "$(id -u)" -ne 0 ]; then
  [ ${#missing[@]} -gt 0 ] && echo "Es fehlen Debian-Pakete: ${missing[*]}" >&2
  [ ${#reinstall[@]} -gt 0 ] && echo "iconv kennt Windows-1252 nicht: die gconv-Module von libc6 fehlen." >&2
  echo "Bitte als root ausführen und den Befehl danach wiederholen:" >&2
  echo "  $line" >&2
  exit 1
fi

export DEBIAN_FRONTEND=noninteractive
failed() {
  echo "Die Installation ist fehlgeschlagen (siehe oben). Von Hand, als root:" >&2
  echo "  $line" >&2
  exit 1
}
echo "Lade die Paketlisten (apt-get update) ..."
apt-get update -qq || failed
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installiere: ${missing[*]}"
  apt-get install -y -qq --no-install-recommends "${missing[@]}" || failed
fi
if ! gconv_ok; then
  echo "Installiere libc6 neu (die gconv-Module für iconv fehlen)"
  apt-get install -y -qq --reinstall libc6 || failed
  if ! gconv_ok; then
    echo "iconv kennt Windows-1252 auch nach der Neuinstallation von libc6 nicht." >&2
    echo "Vermutlich schließt eine dpkg-Regel (/etc/dpkg/dpkg.cfg.d/) /usr/lib/*/gconv aus." >&2
    exit 1
  fi
fi
