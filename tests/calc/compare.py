#!/usr/bin/env python3
"""Computes a sheet of skyvane formulas in LibreOffice Calc and checks every cell
against the same call made directly into the add-in (loaded with ctypes, driven as
the host drives it).

    compare.py --build DIR --lang en|de SHEET.csv|SHEET.tsv

Formulas are add-in calls whose arguments are numbers, quoted texts or further
add-in calls. A cell passes when LibreOffice shows what the direct call gives:
the same text, or the same number to 15 significant digits (LibreOffice's CSV
output), or #NUM! where the direct call gives NaN. Exit status 1 on any mismatch.
"""
import argparse
import csv
import ctypes
import math
import os
import re
import subprocess
import sys

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


class AddIn:
    """The add-in as the host sees it: the catalogue first, then calls by export name."""

    def __init__(self, path, language):
        self.lib = ctypes.CDLL(path)
        lang = ctypes.c_uint16(language)
        self.lib.SetLanguage(ctypes.byref(lang))
        count = ctypes.c_uint16(0)
        self.lib.GetFunctionCount(ctypes.byref(count))
        self.functions = {}
        for no in range(count.value):
            n = ctypes.c_uint16(no)
            export = ctypes.create_string_buffer(256)
            display = ctypes.create_string_buffer(256)
            types = (ctypes.c_int32 * 16)(*([5] * 16))
            nparams = ctypes.c_uint16(0)
            self.lib.GetFunctionData(ctypes.byref(n), export, ctypes.byref(nparams), types, display)
            name = display.value.decode("latin-1").upper()
            self.functions[name] = (export.value.decode("latin-1"), list(types[: nparams.value]))

    def call(self, name, args):
        export, types = self.functions[name]
        if len(args) != len(types) - 1:
            raise ValueError(f"{name}: {len(args)} arguments, {len(types) - 1} expected")
        keep = []
        pointers = []
        for value, code in zip(args, types[1:]):
            if code == 0:
                cell = ctypes.c_double(float(value))
            else:
                cell = ctypes.create_string_buffer(str(value).encode("latin-1"), 256)
            keep.append(cell)
            pointers.append(ctypes.byref(cell) if code == 0 else cell)
        if types[0] == 0:
            result = ctypes.c_double(0.0)
            getattr(self.lib, export)(ctypes.byref(result), *pointers)
            return result.value
        result = ctypes.create_string_buffer(b"\xAA" * 256, 256)
        getattr(self.lib, export)(result, *pointers)
        return result.value.decode("latin-1")


def evaluate(formula, addin, decimal_comma):
    """Evaluates a formula of add-in calls with literal or nested arguments."""
    text, pos = formula[1:], 0

    def skip():
        nonlocal pos
        while pos < len(text) and text[pos] == " ":
            pos += 1

    def expression():
        nonlocal pos
        value = primary()
        skip()
        while pos < len(text) and text[pos] in "+-":
            sign = 1 if text[pos] == "+" else -1
            pos += 1
            value = value + sign * primary()
            skip()
        return value

    def primary():
        nonlocal pos
        skip()
        if text[pos] == '"':
            pos += 1
            s = ""
            while True:
                if text[pos] == '"' and text[pos + 1 : pos + 2] == '"':
                    s, pos = s + '"', pos + 2
                elif text[pos] == '"':
                    pos += 1
                    return s
                else:
                    s, pos = s + text[pos], pos + 1
        m = re.compile(r"[A-Z][A-Z0-9]*\(").match(text, pos)
        if m:
            pos = m.end()
            args = []
            skip()
            if text[pos] != ")":
                while True:
                    args.append(expression())
                    skip()
                    if text[pos] == ";":
                        pos += 1
                        continue
                    break
            if text[pos] != ")":
                raise ValueError(f"cannot read {formula!r}")
            pos += 1
            return addin.call(m.group(0)[:-1], args)
        m = re.compile(r"-?[0-9.,]+(?:[eE][-+]?[0-9]+)?").match(text, pos)
        if not m:
            raise ValueError(f"cannot read {formula!r}")
        pos = m.end()
        number = m.group(0)
        return float(number.replace(",", ".") if decimal_comma else number)

    value = expression()
    skip()
    if pos != len(text):
        raise ValueError(f"cannot read {formula!r}")
    return value


def same(shown, direct):
    if isinstance(direct, str):
        return shown == direct
    if math.isnan(direct):
        return shown in ("#NUM!", "#ZAHL!", "Err:502", "Fehler:502")
    if math.isinf(direct):
        return shown in ("#NUM!", "#ZAHL!", "inf", "#DIV/0!")
    try:
        value = float(shown.replace(",", "."))
    except ValueError:
        return False
    return f"{value:.14e}" == f"{direct:.14e}" or abs(value - direct) <= 1e-14 * max(1.0, abs(direct))


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(TOP, "build"))
    ap.add_argument("--lang", default="en", choices=["en", "de"])
    ap.add_argument("sheet")
    opts = ap.parse_args()
    german = opts.lang == "de"
    delimiter = "\t" if opts.sheet.endswith(".tsv") else ","
    out = subprocess.run(
        [os.path.join(TOP, "scripts", "calc"), "--lang", opts.lang, "--build", opts.build, "--raw", opts.sheet],
        check=True, capture_output=True, text=True, encoding="utf-8").stdout
    shown = list(csv.reader(out.splitlines(), delimiter="\t"))
    formulas = list(csv.reader(open(opts.sheet, encoding="utf-8"), delimiter=delimiter))
    addin = AddIn(os.path.join(opts.build, "libskyvane.so"), 0x0407 if german else 0x0409)
    cells = failures = 0
    for r, row in enumerate(formulas):
        for c, cell in enumerate(row):
            if not cell.startswith("="):
                continue
            cells += 1
            got = shown[r][c] if r < len(shown) and c < len(shown[r]) else "<missing>"
            direct = evaluate(cell, addin, False)
            if not same(got, direct):
                failures += 1
                print(f"MISMATCH {opts.sheet}:{r + 1}:{c + 1} {cell}: LibreOffice {got!r}, direct {direct!r}")
    print(f"{opts.sheet} ({opts.lang}): {cells} formulas, {failures} mismatches")
    return 1 if failures or cells == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
