#!/usr/bin/env bash
# Installs the Debian packages Zensoria needs to build, test and run.
# As root it runs apt-get itself; otherwise it prints the exact line and stops.
# Usage: scripts/install-deps.sh [run|test|ci]
set -euo pipefail

purpose=${1:-test}
packages=(build-essential cmake ninja-build qt6-base-dev fonts-dejavu-core)
case "$purpose" in
  run) packages+=(qt6-translations-l10n) ;;
  test) ;;
  ci) packages+=(clang libclang-rt-14-dev libbenchmark-dev) ;;
  *) echo "usage: $0 [run|test|ci]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "Es fehlen Pakete. Bitte als root ausführen:" >&2
  echo "  $line" >&2
  exit 1
fi
echo "Installiere: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
