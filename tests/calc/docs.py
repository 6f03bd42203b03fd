#!/usr/bin/python3
"""Computes the examples of the function reference (docs/functions.md) in
LibreOffice Calc with skyvane.oxt installed, typed as a user types them: the
English examples in one LibreOffice process of the English interface and
locale setting (decimal point), the German examples in one of the German
interface and locale setting (decimal comma). Each example is typed into a cell
of a new sheet, in the reference's order, and what the cell then holds is
compared with the printed result as tools/check_docs.py compares the direct
call, except that Calc shows #NUM! (#ZAHL!) for +inf as for a failure.

Every example is computed here, in one sheet per language: no result depends
on another cell (a zone text holds only for the call that reads it, and
TIMEZONE("") shows the zone of the add-in's start), so none has to stay a
direct-call example, which tools/check_docs.py computes in a fresh add-in each.
An example that came to depend on other cells would belong there alone.

LibreOffice runs in the reference's clock zone (CET-1), so that "system",
"actual" and "" show the zone the reference prints.

    docs.py [--build DIR] [DOC.md ...]

Exit status 1 when any example differs.
"""
import argparse
import math
import os
import sys

import office as O

sys.path.insert(0, os.path.join(O.TOP, "tools"))
from check_docs import EXAMPLE_ZONE, examples, shown  # noqa: E402
from direct_calls import ENGLISH, GERMAN  # noqa: E402

# Each language's process: the interface language and the locale setting.
PROCESSES = {ENGLISH: ("en", "en-US"), GERMAN: ("de", "de-DE")}


def cell_value(cell):
    """What the cell holds, as check_docs.shown reads a result: a text, a
    number, NaN for the error #NUM!, or None for another error."""
    if cell.getError():
        return math.nan if cell.getString() in O.NOT_A_NUMBER_SHOWN else None
    return cell.getString() if O.text_result(cell) else cell.getValue()


def matches(value, printed, language):
    if value is None:
        return False
    if printed == "+inf":
        return isinstance(value, float) and math.isnan(value)
    return shown(value, printed, language)


def check_language(build, language, found):
    """Types the examples of one language into a sheet; returns the failures."""
    lang, locale = PROCESSES[language]
    failures = 0
    with O.Office(build, lang, locale=locale) as office:
        doc = office.new_sheet()
        sheet = doc.Sheets.getByIndex(0)
        for row, (where, formula, printed) in enumerate(found):
            cell = sheet.getCellByPosition(0, row)
            cell.setPropertyValue("FormulaLocal", formula)
            try:
                if matches(cell_value(cell), printed, language):
                    continue
            except ValueError as e:
                printed = f"{printed} ({e})"
            failures += 1
            print(f"{where}: {formula} printed {printed}, LibreOffice shows {cell.getString()!r} "
                  f"({cell.getValue()!r}, error {cell.getError()})")
        doc.close(True)
    return failures


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(O.TOP, "build"))
    ap.add_argument("docs", nargs="*", default=[os.path.join(O.TOP, "docs", "functions.md")])
    opts = ap.parse_args()
    os.environ["TZ"] = EXAMPLE_ZONE
    by_language = {language: [] for language in PROCESSES}
    for doc in opts.docs:
        for no, language, formula, printed in examples(doc):
            by_language[language].append((f"{doc}:{no}", formula, printed))
    failures = 0
    for language, found in by_language.items():
        failed = check_language(opts.build, language, found)
        print(f"docs ({PROCESSES[language][0]}): {len(found)} examples computed in LibreOffice, {failed} differ")
        failures += failed
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
