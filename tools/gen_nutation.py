#!/usr/bin/env python3
"""Generates the compiled-in IAU 1980 nutation tables.

Reads nutation/iau1980.txt (106 rows: multiples of l, l', F, D, Omega; A, B
in 0.0001"; At, Bt in 0.00001" per century) and writes
reduce/generated/nutation_iau1980.hpp with two eval_term arrays:
the main table (all 106 rows, constant parts A, B, in the file's order) and
the time table (the rows with a non-zero At or Bt, in the same order, with
At, Bt as their amplitudes).

Usage: python3 tools/gen_nutation.py --data DATA_DIR --out OUT_ROOT
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generated_header import header  # noqa: E402

SOURCE = "nutation/iau1980.txt"
THEORY = "IAU 1980 theory of nutation (Seidelmann 1982), 106 terms"
RULE = """\
Rule: every row of the source in its order; multiples of l, l', F, D,
Omega. Main table: amplitudes A (sin, longitude) and B (cos, obliquity)
in 0.0001". Time table: the rows whose At or Bt is non-zero, in the same
order, amplitudes At, Bt in 0.00001" per Julian century."""
TARGET = "reduce/generated/nutation_iau1980.hpp"


def read_rows(path):
    rows = []
    with open(path, encoding="ascii") as f:
        for line in f:
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            fields = [int(x) for x in line.split()]
            if len(fields) != 9:
                raise SystemExit(f"{path}: bad row: {line.rstrip()}")
            rows.append(fields)
    if len(rows) != 106:
        raise SystemExit(f"{path}: {len(rows)} rows, expected 106")
    return rows


def row_text(mults, amps):
    m = ", ".join(f"{v:2d}" for v in mults)
    a = ", ".join(f"{v:7d}" for v in amps)
    return f"    {{{{{m}}}, {{{a}}}}},"


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--data", required=True)
    ap.add_argument("--out", required=True)
    args = ap.parse_args()

    rows = read_rows(os.path.join(args.data, SOURCE))
    timed = [r for r in rows if r[7] != 0 or r[8] != 0]

    out = []
    out.append(header(THEORY, args.data, [SOURCE], RULE))
    out.append("#pragma once")
    out.append("")
    out.append('#include "series/series_terms.hpp"')
    out.append("")
    out.append("namespace skyvane::nutation_iau1980 {")
    out.append("")
    out.append("// Unit of the main table's amplitudes, 0.0001\" in radians.")
    out.append("inline constexpr double main_scale = 4.84813681109536e-10;")
    out.append("// Unit of the time table's amplitudes per century, 0.00001\" in radians.")
    out.append("inline constexpr double time_scale = 4.84813681109536e-11;")
    out.append("")
    out.append("inline constexpr eval_term main_terms[] = {")
    out.append("    //  l  l'   F   D  Om        A        B")
    for r in rows:
        out.append(row_text(r[0:5], r[5:7]))
    out.append("};")
    out.append("")
    out.append("inline constexpr eval_term time_terms[] = {")
    out.append("    //  l  l'   F   D  Om       At       Bt")
    for r in timed:
        out.append(row_text(r[0:5], r[7:9]))
    out.append("};")
    out.append("")
    out.append("}  // namespace skyvane::nutation_iau1980")
    out.append("")

    path = os.path.join(args.out, TARGET)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(out))


if __name__ == "__main__":
    main()
