#!/usr/bin/python3
"""Opens the sheets that compare.py --save stored (.ods and .xlsx, saved by
another LibreOffice process, in either interface language) in a fresh
LibreOffice process of the English interface, recalculates them
(calculateAll) and checks every formula cell: still the formula stored when
saving, the same value as the saving process computed (texts such as the
eclipse types follow the interface language, so texts are checked against the
direct call in English), and equal to the direct call.

The same files are opened once more in a LibreOffice without the extension
(what a recipient without it sees).

For .ods files the saved content itself is checked too: every formula of ours
is stored as of:=ORG.SKYVANE.CALC.FUNCTIONS.<METHOD>(...), with the methods
below, which are what saved sheets depend on and must never change.

    reload.py --build DIR RECORD.json...
"""
import argparse
import json
import math
import os
import re
import sys
import zipfile

import office as O
from direct_calls import AddIn, ENGLISH, PROGRAMMATIC_PREFIX, evaluate

STORED_METHODS = {
    "DATE2", "EASTER", "DMS", "HMS", "DATIME", "TIMEZONE", "POSITION", "VISIBLE", "PHYSICAL", "ROTATION",
    "BESSELDN", "LUNATION", "MOONPHASE", "APSIDE", "MOONAPSIDE", "NODE", "MOONNODE", "TROPIC", "MOONMAXDECL",
    "ECLIPSE", "ECLTYPE", "SEASON",
}


def check_stored_names(path):
    """The names an .ods file stores for our functions."""
    content = zipfile.ZipFile(path).read("content.xml").decode("utf-8")
    formulas = re.findall(r'table:formula="([^"]*)"', content)
    names = {n for f in formulas for n in re.findall(r"([A-Za-z][A-Za-z0-9.]*)\(", f)}
    prefix = PROGRAMMATIC_PREFIX.upper()
    ours = {n[len(prefix):] for n in names if n.startswith(prefix)}
    failures = 0
    if not all(f.startswith("of:=") for f in formulas) or names - {prefix + m for m in ours}:
        print(f"{path}: formulas stored with other names: {sorted(names - {prefix + m for m in ours})}")
        failures += 1
    if ours != STORED_METHODS:
        print(f"{path}: stored names {sorted(ours)}, expected {sorted(STORED_METHODS)}")
        failures += 1
    return failures


def same_value(cell, saved):
    if saved is None:
        return cell.getError() != 0
    if isinstance(saved, str):
        return O.text_result(cell)
    return cell.getError() == 0 and (cell.getValue() == saved or math.isnan(saved))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(O.TOP, "build"))
    ap.add_argument("records", nargs="+")
    opts = ap.parse_args()
    addin = AddIn(os.path.join(opts.build, "libskyvane.so"), ENGLISH)
    failures = 0
    with O.Office(opts.build, "en") as office:
        for record_path in opts.records:
            with open(record_path, encoding="utf-8") as f:
                record = json.load(f)
            for path in record["files"]:
                found = check_stored_names(path) if path.endswith(".ods") else 0
                doc = office.load(path)
                doc.calculateAll()
                sheet = doc.Sheets.getByIndex(0)
                for c in record["cells"]:
                    cell = sheet.getCellByPosition(c["column"], c["row"])
                    where = f"{path}:{c['row'] + 1}:{c['column'] + 1} {c['typed']}"
                    if cell.getFormula() != c["stored"]:
                        found += 1
                        print(f"FORMULA {where}: now {cell.getFormula()!r}, saved {c['stored']!r}")
                        continue
                    direct = evaluate(c["stored"], addin)
                    if not same_value(cell, c["value"]) or not O.cell_matches(cell, direct):
                        found += 1
                        print(f"MISMATCH {where}: {cell.getString()!r} ({cell.getValue()!r}), "
                              f"saved {c['value']!r}, direct {direct!r}")
                doc.close(True)
                print(f"{path} (saved in the {record['lang']} interface, opened in en, recalculated): "
                      f"{len(record['cells'])} formulas, {found} mismatches")
                failures += found
        failures += without_extension(opts.build, opts.records)
    return 1 if failures else 0


def without_extension(build, records):
    """Where the extension is not installed: the formulas stay as they were
    saved; an .xlsx shows the values it was saved with, an .ods (or .fods)
    #NAME? at once in every cell of a number and its saved text in every cell
    of a text; once recalculated every cell shows #NAME?."""
    failures = 0
    with O.Office(build, "en", extension=False) as office:
        for record_path in records:
            with open(record_path, encoding="utf-8") as f:
                record = json.load(f)
            for path in record["files"]:
                doc = office.load(path)
                sheet = doc.Sheets.getByIndex(0)
                cells = [(c, sheet.getCellByPosition(c["column"], c["row"])) for c in record["cells"]]
                found = 0
                for c, cell in cells:
                    if cell.getFormula().upper() != c["stored"].upper():
                        found += 1
                        print(f"WITHOUT {path}: {c['typed']} loads as {cell.getFormula()!r}")
                    elif c["value"] is not None and not shows_on_loading(path, cell, c["value"]):
                        found += 1
                        print(f"WITHOUT {path}: {c['typed']} shows {cell.getString()!r}, saved {c['value']!r}")
                doc.calculateAll()
                found += sum(cell.getString() != "#NAME?" for _, cell in cells)
                doc.close(True)
                print(f"{path} opened without the extension: {len(cells)} formulas, {found} mismatches")
                failures += found
    return failures


def shows_on_loading(path, cell, saved):
    """Whether a cell saved with a value shows what it should when the file is
    opened without the extension, before any recalculation. An .xlsx shows its
    cache, numbers to 15 significant digits and texts without their leading
    and trailing blanks; an .ods its cached texts, but #NAME? for numbers."""
    if path.endswith(".xlsx"):
        if isinstance(saved, str):
            return cell.getString() == saved.strip()
        return f"{cell.getValue():.14e}" == f"{saved:.14e}"
    return cell.getString() == (saved if isinstance(saved, str) else "#NAME?")


if __name__ == "__main__":
    sys.exit(main())
