#!/usr/bin/env bash
# The add-in inside LibreOffice Calc, the real host, through the extension
# skyvane.oxt: the example sheets computed in the English and the German
# interface (and under an ISO 8859-1 locale), every cell checked against a direct
# call, the names typed in lower and mixed case, the function wizard's list; the
# sheets saved as .ods, .fods and .xlsx and opened again by a fresh LibreOffice
# process of the English interface, recalculated and checked once more, and by
# one without the extension; the extension's description; and every example of
# the function reference typed as a user types it, the English ones in the
# English interface, the German ones in the German interface with decimal commas.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

# shellcheck source=.ci/need.sh
. .ci/need.sh
need cmake python3 soffice localedef
# The build may have been configured before the SDK was there.
cmake "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target skyvane skyvane-oxt

saved=$(mktemp -d)
locales=$(mktemp -d)
trap 'rm -rf "$saved" "$locales"' EXIT
localedef -i de_DE -f ISO-8859-1 "$locales/de_DE.ISO-8859-1" >/dev/null 2>&1 || true

status=0
export LC_ALL=C.UTF-8
# A misspelt option of scripts/calc is refused (exit status 2), last or not,
# never taken for the sheet.
for args in "--rwa" "--lang de --rwa" "--rwa examples/tour.csv"; do
  refused=0
  # shellcheck disable=SC2086
  scripts/calc --build "$build" $args >/dev/null 2>&1 || refused=$?
  [ $refused -eq 2 ] || { echo "scripts/calc $args: exit status $refused, not 2"; status=1; }
done
/usr/bin/python3 tests/calc/compare.py --all --build "$build" --lang en --save "$saved" --docs \
  examples/tour.csv tests/calc/texts.csv || status=1
/usr/bin/python3 tests/calc/compare.py --all --build "$build" --lang de --save "$saved" examples/tour-de.csv || status=1
# The process locale's character set does not reach the add-in's texts.
env LOCPATH="$locales" LC_ALL=de_DE.ISO-8859-1 /usr/bin/python3 tests/calc/compare.py --build "$build" --lang de \
  examples/tour-de.csv | sed 's/$/ [ISO 8859-1 locale]/' || status=1
/usr/bin/python3 tests/calc/reload.py --build "$build" "$saved/en.json" "$saved/de.json" || status=1
# The English examples of the reference were computed by the English run above.
/usr/bin/python3 tests/calc/docs.py --build "$build" --lang de || status=1
exit $status
