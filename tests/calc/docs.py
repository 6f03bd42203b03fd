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

compare.py --docs computes the English examples in its own office of the
English interface (.ci/calc.sh has it do so, and this script the German ones
alone, so one office fewer starts).

    docs.py [--build DIR] [--lang en|de] [DOC.md ...]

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
DOCS = [os.path.join(O.TOP, "docs", "functions.md")]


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


def language_examples(docs, language):
    """The examples of one language in the documents: (where, formula, printed)."""
    return [(f"{doc}:{no}", formula, printed)
            for doc in docs for no, lang, formula, printed in examples(doc) if lang == language]


def check_examples(office, language, docs):
    """Types the examples of one language into a new sheet of an office of that
    language and locale setting, started under EXAMPLE_ZONE; prints every
    difference and a summary; returns the failures."""
    found = language_examples(docs, language)
    failures = 0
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
    print(f"docs ({PROCESSES[language][0]}): {len(found)} examples computed in LibreOffice, {failures} differ")
    return failures


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(O.TOP, "build"))
    ap.add_argument("--lang", choices=[lang for lang, _ in PROCESSES.values()],
                    help="the examples of this language only (default: both)")
    ap.add_argument("docs", nargs="*", default=DOCS)
    opts = ap.parse_args()
    os.environ["TZ"] = EXAMPLE_ZONE
    failures = 0
    for language, (lang, locale) in PROCESSES.items():
        if opts.lang in (None, lang):
            with O.Office(opts.build, lang, locale=locale) as office:
                failures += check_examples(office, language, opts.docs)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
