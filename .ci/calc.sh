#!/usr/bin/env bash
# The add-in inside LibreOffice Calc, the real host, through the extension
# skyvane.oxt: the example sheets computed in the English and the German
# interface, every cell checked against a direct call, the names typed in lower
# and mixed case, the function wizard's list; the sheets saved as .ods and .xlsx
# and opened again by a fresh LibreOffice process of the English interface,
# recalculated and checked once more.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

SUDO=
[ "$(id -u)" -ne 0 ] && SUDO=sudo
# libreoffice-dev: the SDK's unoidl-write, which the build needs for skyvane.oxt.
packages="libreoffice-calc libreoffice-l10n-de libreoffice-dev python3-uno"
# shellcheck disable=SC2086
if ! dpkg -s $packages >/dev/null 2>&1; then
  $SUDO apt-get update -q
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $packages
fi
# The build may have been configured before the SDK was there.
cmake "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target skyvane skyvane-oxt

saved=$(mktemp -d)
trap 'rm -rf "$saved"' EXIT

status=0
/usr/bin/python3 tests/calc/compare.py --all --build "$build" --lang en --save "$saved" examples/tour.csv tests/calc/texts.csv || status=1
/usr/bin/python3 tests/calc/compare.py --all --build "$build" --lang de --save "$saved" examples/tour-de.csv || status=1
/usr/bin/python3 tests/calc/reload.py --build "$build" "$saved/en.json" "$saved/de.json" || status=1
exit $status
