#!/usr/bin/env bash
# Installs the packages of .ci/packages that are missing, in one apt-get step,
# and tries for 32-bit wine (wine32:i386, which needs the i386 architecture);
# without it .ci/windows.sh builds the i686 DLL and checks its exports but does
# not run its tests.
set -euo pipefail
cd "$(dirname "$0")/.."

SUDO=()
[ "$(id -u)" -ne 0 ] && SUDO=(sudo)
apt=("${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends)
mapfile -t packages < <(sed -e 's/#.*//' -e '/^\s*$/d' .ci/packages)
missing=false
dpkg -s "${packages[@]}" >/dev/null 2>&1 || missing=true
wine32=false
dpkg -s wine32:i386 >/dev/null 2>&1 || wine32=true
"$wine32" && { "${SUDO[@]}" dpkg --add-architecture i386 || true; }
if "$missing" || "$wine32"; then
  "${SUDO[@]}" apt-get update -q
fi
"$missing" && "${apt[@]}" "${packages[@]}"
if "$wine32"; then
  if "${apt[@]}" wine32:i386 >/dev/null 2>&1; then
    echo "32-bit wine installed"
  else
    echo "32-bit wine did not install: the i686 DLL is built and its exports checked, not run"
  fi
fi
