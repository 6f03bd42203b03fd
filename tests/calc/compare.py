#!/usr/bin/python3
"""Computes sheets of skyvane formulas in LibreOffice Calc with skyvane.oxt
installed, in one LibreOffice process of the English or German interface, and
checks every cell against the same call made directly into the add-in:

- each SHEET as the CSV import reads it: the same text, the very same number,
  or #NUM! where the direct call gives no number; and every cell stores the
  function's programmatic name (org.skyvane.calc.Functions.<method>);
- the same formulas typed (as into a cell) with the names in lower case and in
  mixed case;
- the function wizard's list against the add-in's catalogue;
- with --all, the extension's name, description and publisher, as
  `unopkg list` and the Extension Manager show them;
- with --save DIR, the first sheet saved as DIR/<lang>.ods, .fods and .xlsx,
  with DIR/<lang>.json recording each formula cell's stored formula and value,
  for reload.py;
- with --docs (English only), the English examples of the function reference
  typed into a new sheet as docs.py types them.

    compare.py --build DIR --lang en|de [--all] [--save DIR] [--docs] SHEET.csv...

Formulas are add-in calls whose arguments are numbers, quoted texts, sums and
differences of these, or further add-in calls. Exit status 1 on any mismatch.
"""
import argparse
import csv
import json
import os
import sys

import office as O
from direct_calls import AddIn, ENGLISH, GERMAN, NAME, PROGRAMMATIC_PREFIX, evaluate
from catalogue import check_catalogue
from extension import check_extension
import docs


def outside_texts(formula, change):
    """The formula with change applied to every part outside quoted texts."""
    parts = formula.split('"')
    return '"'.join(change(p) if k % 2 == 0 else p for k, p in enumerate(parts))


def with_names(formula, rename):
    return outside_texts(formula, lambda part: NAME.sub(lambda m: rename(m.group(1)) + "(", part))


def mixed_case(name):
    return "".join(ch.upper() if k % 2 else ch.lower() for k, ch in enumerate(name))


# Calc's own functions that the sheets use, by their names in either
# interface, and the English name under which a cell stores each.
BUILTIN = {"CHAR": "CHAR", "ZEICHEN": "CHAR", "IF": "IF", "WENN": "IF"}


def stored_formula(formula, addin):
    """What getFormula() gives for a typed formula: every add-in name replaced
    by the programmatic one, upper-cased, and Calc's own by their English names."""
    def stored(name):
        if name.upper() in BUILTIN:
            return BUILTIN[name.upper()]
        return (PROGRAMMATIC_PREFIX + addin.export_name(name)[3:]).upper()
    return with_names(formula, stored)


def read_sheet(path):
    delimiter = "\t" if path.endswith(".tsv") else ","
    with open(path, encoding="utf-8") as f:
        rows = list(csv.reader(f, delimiter=delimiter))
    return [(r, c, cell) for r, row in enumerate(rows) for c, cell in enumerate(row) if cell.startswith("=")]


def check_cells(sheet, formulas, addin, where):
    """Every formula cell against its direct call and its stored formula."""
    failures = 0
    for r, c, formula in formulas:
        cell = sheet.getCellByPosition(c, r)
        direct = evaluate(formula, addin)
        if not O.cell_matches(cell, direct):
            failures += 1
            print(f"MISMATCH {where}:{r + 1}:{c + 1} {formula}: LibreOffice {cell.getString()!r} "
                  f"({cell.getValue()!r}, error {cell.getError()}), direct {direct!r}")
        stored = cell.getFormula()
        if stored != stored_formula(formula, addin):
            failures += 1
            print(f"STORED {where}:{r + 1}:{c + 1} {formula}: {stored}")
    return failures


def record(sheet, formulas):
    cells = []
    for r, c, formula in formulas:
        cell = sheet.getCellByPosition(c, r)
        value = None if cell.getError() else cell.getString() if O.text_result(cell) else cell.getValue()
        cells.append({"row": r, "column": c, "typed": formula, "stored": cell.getFormula(), "value": value})
    return cells


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(O.TOP, "build"))
    ap.add_argument("--lang", default="en", choices=["en", "de"])
    ap.add_argument("--all", action="store_true",
                    help="the first sheet must call every function of the catalogue; check the extension's description")
    ap.add_argument("--save", help="folder for the first sheet saved as .ods and .xlsx")
    ap.add_argument("--docs", action="store_true",
                    help="also type the English examples of docs/functions.md into a new sheet (--lang en)")
    ap.add_argument("sheets", nargs="+")
    opts = ap.parse_args()
    if opts.docs:
        if opts.lang != "en":
            ap.error("--docs: the English examples only; the German ones need the German locale setting (docs.py)")
        # The office runs in the reference's clock zone; the sheets' cells do
        # not depend on the zone.
        os.environ["TZ"] = docs.EXAMPLE_ZONE
    addin = AddIn(os.path.join(opts.build, "libskyvane.so"), GERMAN if opts.lang == "de" else ENGLISH)
    failures = 0
    with O.Office(opts.build, opts.lang) as office:
        for n, path in enumerate(opts.sheets):
            formulas = read_sheet(path)
            doc = office.load_csv(path)
            sheet = doc.Sheets.getByIndex(0)
            found = check_cells(sheet, formulas, addin, path)
            used = {name.upper() for _, _, f in formulas for name in NAME.findall(outside_texts(f, str))} - set(BUILTIN)
            missing = sorted(set(addin.functions) - used) if opts.all and n == 0 else []
            if missing:
                found += 1
                print(f"{path}: never calls {', '.join(missing)}")
            print(f"{path} ({opts.lang}): {len(formulas)} formulas, {len(used)} functions, {found} mismatches")

            if opts.save and n == 0:
                os.makedirs(opts.save, exist_ok=True)
                base = os.path.join(opts.save, opts.lang)
                O.save(doc, base + ".ods", "calc8")
                O.save(doc, base + ".fods", "OpenDocument Spreadsheet Flat XML")
                O.save(doc, base + ".xlsx", "Calc MS Excel 2007 XML")
                with open(base + ".json", "w", encoding="utf-8") as out:
                    json.dump({"sheet": path, "lang": opts.lang, "files": [base + ".ods", base + ".fods", base + ".xlsx"],
                               "cells": record(sheet, formulas)}, out, ensure_ascii=False, indent=1)

            # The same formulas typed with the names in lower and in mixed case.
            typed = doc.Sheets
            typed.insertNewByName("typed", 1)
            typed_sheet = typed.getByName("typed")
            for case in (str.lower, mixed_case):
                retyped = [(r, c, with_names(f, case)) for r, c, f in formulas]
                for r, c, f in retyped:
                    typed_sheet.getCellByPosition(c, r).setPropertyValue("FormulaLocal", f)
                cased = check_cells(typed_sheet, retyped, addin, f"{path} [{case.__name__}]")
                print(f"{path} ({opts.lang}): the {len(retyped)} formulas typed in {case.__name__.replace('_', ' ')}, "
                      f"{cased} mismatches")
                found += cased
            doc.close(True)
            failures += found
        failures += check_catalogue(office, addin)
        if opts.all:
            failures += check_extension(office)
        if opts.docs:
            failures += docs.check_examples(office, ENGLISH, docs.DOCS)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
