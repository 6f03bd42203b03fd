#!/usr/bin/python3
"""Speed of the worksheet functions in LibreOffice Calc through skyvane.oxt,
beside the same calls made directly into the add-in.

A sheet of 2,000 VISIBLE cells (a year of sunrise, sunset, moonrise, moonset
and the Sun's transit in Berlin, 1,825 cells, and the end of astronomical
twilight for the first 175 days) is recalculated (calculateAll) in a headless
LibreOffice; the same 2,000 calls are made directly, in the order Calc
computes them (column by column), through ctypes. A second sheet of 2,000
LUNATION cells, a function that costs almost nothing, shows what a call costs
in Calc beyond the function itself.

    bench/calc/recalc_bench.py [--build DIR] [--runs N]

Runs in LibreOffice and direct runs take turns (N of each, default 5); the
best and the median are reported per cell, in microseconds. The script holds
no UNO cell objects while it measures: LibreOffice tells every such object of
a client about each recalculation, which would be measured as well.
"""
import argparse
import ctypes
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                                "tests", "calc"))
import office as O  # noqa: E402
from direct_calls import AddIn, ENGLISH  # noqa: E402

FIRST_DAY = 46388  # 2027 January 1
DAYS = 365
PLACE = '"-1CET";-13.405;52.52'
COLUMNS = [('"Sun"', '"rise"'), ('"Sun"', '"set"'), ('"Moon"', '"rise"'), ('"Moon"', '"set"'),
           ('"Sun"', '"transit"')]
TWILIGHT_DAYS = 175


def visible_sheet():
    """Columns of (day, object, event) cells, in Calc's order of computation."""
    columns = [[(FIRST_DAY + d, obj, event) for d in range(DAYS)] for obj, event in COLUMNS]
    columns.append([(FIRST_DAY + d, '"Sun"', '"ae"') for d in range(TWILIGHT_DAYS)])
    return columns


def visible_formula(cell):
    day, obj, event = cell
    return f"=VISIBLE({day};{obj};{event};{PLACE})"


def lunation_sheet():
    return [[(FIRST_DAY + 0.25 * (400 * k + d),) for d in range(400)] for k in range(5)]


def lunation_formula(cell):
    return f"=LUNATION({cell[0]})"


def fill(sheet, columns, formula):
    for c, column in enumerate(columns):
        cells = sheet.getCellRangeByPosition(c, 0, c, len(column) - 1)
        cells.setFormulaArray(tuple((formula(cell),) for cell in column))


def errors(sheet):
    """The cells that show an error (com.sun.star.sheet.FormulaResult.ERROR)."""
    return sum((a.EndColumn - a.StartColumn + 1) * (a.EndRow - a.StartRow + 1)
               for a in sheet.queryFormulaCells(4).RangeAddresses)


def direct_calls(addin, name, columns):
    """The sheet's calls as ctypes argument lists, in Calc's order, and the
    function to call."""
    fn = getattr(addin.lib, addin.export_name(name))
    calls = []
    for column in columns:
        for cell in column:
            args = [ctypes.byref(ctypes.c_double(cell[0]))]
            args += [ctypes.create_string_buffer(a.strip('"').encode("latin-1"), 256) for a in cell[1:]]
            if name == "VISIBLE":
                args += [ctypes.create_string_buffer(b"-1CET", 256), ctypes.byref(ctypes.c_double(-13.405)),
                         ctypes.byref(ctypes.c_double(52.52))]
            calls.append(args)
    return fn, calls


def timed(run):
    start = time.perf_counter()
    run()
    return time.perf_counter() - start


def measure(doc, fn, calls, runs):
    """Recalculations in LibreOffice and the direct calls, taken in turns so
    that both see the same machine; seconds per run of each."""
    result = ctypes.c_double()
    out = ctypes.byref(result)

    def direct():
        for args in calls:
            fn(out, *args)

    office, own = [], []
    for _ in range(runs):
        office.append(timed(doc.calculateAll))
        own.append(timed(direct))
    return office, own


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(O.TOP, "build"))
    ap.add_argument("--runs", type=int, default=5)
    opts = ap.parse_args()
    sheets = [("VISIBLE", visible_sheet(), visible_formula), ("LUNATION", lunation_sheet(), lunation_formula)]
    addin = AddIn(os.path.join(opts.build, "libskyvane.so"), ENGLISH)
    with O.Office(opts.build, "en") as office:
        for name, columns, formula in sheets:
            cells = sum(len(c) for c in columns)
            doc = office.new_sheet()
            fill(doc.Sheets.getByIndex(0), columns, formula)
            fn, calls = direct_calls(addin, name, columns)
            calc, own = measure(doc, fn, calls, opts.runs)
            failed = errors(doc.Sheets.getByIndex(0))
            doc.close(True)
            us = 1e6 / cells
            print(f"{cells} {name} cells ({failed} without a number), us a cell, best / median of {opts.runs}: "
                  f"LibreOffice {min(calc) * us:.1f} / {statistics.median(calc) * us:.1f}, "
                  f"direct call {min(own) * us:.1f} / {statistics.median(own) * us:.1f}, "
                  f"difference {(min(calc) - min(own)) * us:.1f} / "
                  f"{(statistics.median(calc) - statistics.median(own)) * us:.1f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
