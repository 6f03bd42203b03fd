#!/usr/bin/env bash
# The add-in inside LibreOffice Calc: the example sheets computed by the real host,
# every cell checked against a direct call, in English and German, under a UTF-8
# and an ISO 8859-1 locale; and the catalogue as LibreOffice lists it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

SUDO=
[ "$(id -u)" -ne 0 ] && SUDO=sudo
packages="libreoffice-calc libreoffice-l10n-de python3-uno locales"
# shellcheck disable=SC2086
if ! dpkg -s $packages >/dev/null 2>&1; then
  $SUDO apt-get update -q
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $packages
fi
cmake --build "$build" -j "$(nproc)" --target skyvane skyvane-calc

locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
localedef -i de_DE -f ISO-8859-1 "$locales/de_DE.ISO-8859-1" >/dev/null 2>&1 || true

status=0
for sheet in examples/tour.csv:en examples/tour-de.csv:de; do
  file=${sheet%:*}
  lang=${sheet#*:}
  LC_ALL=C.UTF-8 /usr/bin/python3 tests/calc/compare.py --build "$build" --lang "$lang" "$file" || status=1
  LOCPATH=$locales LC_ALL=de_DE.ISO-8859-1 /usr/bin/python3 tests/calc/compare.py --build "$build" --lang "$lang" "$file" \
    | sed 's/$/ [ISO 8859-1 locale]/' || status=1
done
for lang in en de; do
  /usr/bin/python3 tests/calc/catalogue.py --build "$build" --lang "$lang" || status=1
done
exit $status
