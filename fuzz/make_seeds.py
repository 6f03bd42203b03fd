#!/usr/bin/env python3
"""Writes the hand-made inputs of the fuzz corpus: for every worksheet function
a call with sensible arguments and variants of it in which one argument at a
time is a text or a number that has broken such code before; for the text
entry points the same texts. Files go to fuzz/corpus/<target>/seed-*, in the
input encoding of fuzz/input_reader.hpp. Deterministic; rerun after changing
the lists below (the fuzzers' own finds live beside the seeds, named by
their SHA-1).

    python3 fuzz/make_seeds.py [--out fuzz/corpus]
"""
import argparse
import os
import struct

# The worksheet targets and their functions, in the order of the targets'
# lists (the first input byte picks the function by this index).
GROUPS = {
    "worksheet_dates": ["EP_date2", "EP_easter", "EP_dms", "EP_hms", "EP_datime", "EP_timezone", "EP_ecltype"],
    "worksheet_counters": ["EP_lunation", "EP_apside", "EP_node", "EP_tropic"],
    "worksheet_lunar": ["EP_moonphase", "EP_moonapside", "EP_moonnode", "EP_moonmaxdecl"],
    "worksheet_eclipse": ["EP_eclipse"],
    "worksheet_season": ["EP_season"],
    "worksheet_position": ["EP_position"],
    "worksheet_visible": ["EP_visible"],
    "worksheet_physical": ["EP_physical", "EP_rotation", "EP_besseldn"],
    # All 22 in catalogue order, so one function's state meets every other's.
    "worksheet_all": ["EP_date2", "EP_easter", "EP_dms", "EP_hms", "EP_datime", "EP_timezone", "EP_position",
                      "EP_visible", "EP_physical", "EP_rotation", "EP_besseldn", "EP_lunation", "EP_moonphase",
                      "EP_apside", "EP_moonapside", "EP_node", "EP_moonnode", "EP_tropic", "EP_moonmaxdecl",
                      "EP_eclipse", "EP_ecltype", "EP_season"],
}

# Sensible calls; a number is a float, a text a bytes object.
CALLS = {
    "EP_date2": [[b"2000 1 1.5"], [b"2027 Mar 20 14:25:36"], [b"JD2451545"], [b"45000.5"]],
    "EP_easter": [[2027.0], [1582.0], [33.0]],
    "EP_dms": [[123.4567, 2.0, b"\xb0'\""], [-0.5, 9.0, b"dms"]],
    "EP_hms": [[-7.25, 1.0, b"hms"], [359.9999999, 3.0, b""]],
    "EP_datime": [[45000.75, b"DYMDYHMS#"], [45000.75, b"M$D#HMS2"], [36526.5, b"D2"]],
    "EP_timezone": [[b"-1MEZ"], [b"System"], [b"TD"], [b"12"], [b""]],
    "EP_ecltype": [[3.0], [-1.0]],
    "EP_lunation": [[45000.0]],
    "EP_apside": [[45000.0]],
    "EP_node": [[45000.0]],
    "EP_tropic": [[45000.0]],
    "EP_moonphase": [[300.0, b"FU", b"-1"], [-5000.0, b"NE", b"TD"]],
    "EP_moonapside": [[300.0, b"PT", b"-1"], [300.0, b"AP", b"UT"]],
    "EP_moonnode": [[300.0, b"AS", b"-1"], [300.0, b"DE", b"A"]],
    "EP_moonmaxdecl": [[300.0, b"NT", b"-1"], [300.0, b"SO", b"S"]],
    "EP_eclipse": [[300.0, b"S", b"TI", b"-1"], [300.0, b"L", b"TY", b"UT"], [300.0, b"", b"MA", b"TD"]],
    "EP_season": [[2027.0, b"SP", b"-1"], [-4000.0, b"WI", b"UT"]],
    "EP_position": [
        [45000.0, b"Mars", b"L", b"G", b"EQ", b"A", b"D", -13.4, 52.5],
        [45000.0, b"Moon", b"B", b"T", b"HO", b"A", b"J2000", -13.4, 52.5],
        [45000.0, b"Pluto", b"X", b"B", b"EK", b"M", b"B1950", 0.0, 0.0],
        [45000.0, b"Sonne", b"R", b"H", b"\xc4Q", b"T", b"2000 1 1.5", 0.0, 0.0],
    ],
    "EP_visible": [
        [45000.0, b"Sun", b"RI", b"-1", -13.4, 52.5],
        [45000.0, b"Moon", b"SE", b"UT", -13.4, 52.5],
        [45000.0, b"Sun", b"AB", b"UT", 0.0, 89.9],
        [45000.0, b"Mars", b"CU", b"UT", 0.0, -70.0],
    ],
    "EP_physical": [[45000.0, b"Mars", b"RA"], [45000.0, b"Moon", b"PH"], [45000.0, b"Sun", b"LI"]],
    "EP_rotation": [[45000.0, b"Mars", b"G", b"L", -13.4, 52.5], [45000.0, b"Jupiter", b"T", b"L2", 0.0, 0.0]],
    "EP_besseldn": [[45000.0, b"A"], [45000.0, b"Y"]],
}

NAN = struct.unpack("<d", struct.pack("<Q", 0x7FF8000000000000))[0]
QNAN = struct.unpack("<d", struct.pack("<Q", 0xFFF8000000000000))[0]
BAD_NUMBERS = [NAN, QNAN, float("inf"), float("-inf"), 5e-324, 1e308, -1e308,
               2147483647.0, 2147483648.0, -2147483649.0, 9.223372036854775807e18, -9.3e18]
BAD_TEXTS = [b"%n%n%n", b"A" * 255, b"-nan", b"1e9999", b"2000 13 45", b"\xe4", b"", b" ",
             b"%s%s%s%s", b"\xff" * 255, b"JD", b"2000 1 1 99:99:99", b"-1e308", b"nan(0x123)"]


def number(x):
    return b"\x20" + struct.pack("<d", x)


def text(s):
    return bytes([len(s)]) + s


def encode(args):
    return b"".join(number(a) if isinstance(a, float) else text(a) for a in args)


def write(out, target, name, data):
    d = os.path.join(out, target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, "seed-" + name), "wb") as f:
        f.write(data)


def worksheet_seeds(out):
    for target, functions in GROUPS.items():
        for index, fn in enumerate(functions):
            for k, call in enumerate(CALLS[fn]):
                base = fn + "-" + str(k)
                write(out, target, base, bytes([index]) + encode(call))
                # The variants go to each function's own target only.
                if k or target == "worksheet_all":
                    continue
                for i, a in enumerate(call):
                    bad = BAD_TEXTS if isinstance(a, bytes) else BAD_NUMBERS
                    for j, b in enumerate(bad):
                        variant = call[:i] + [b] + call[i + 1:]
                        write(out, target, "%s-arg%d-%d" % (base, i, j), bytes([index]) + encode(variant))


def text_seeds(out):
    scans = [b"2000 1 1.5", b"2027 Mar 20 14:25:36", b"1582 Okt 15", b"JD2451545.0", b"MJD51544.5", b"J2000",
             b"B1950", b"TDB0.5", b"T-1.5", b"A", b"  -4712 1 1 12", b"214748 12 31", b"-214749 1 1"]
    for i, s in enumerate(scans + BAD_TEXTS):
        write(out, "tscan", "%02d" % i, s)
        write(out, "keywords", "object-%02d" % i, b"\x01" + s)
        write(out, "keywords", "zone-%02d" % i, b"\x00" + s)
    for i, s in enumerate([b"Plutino", b"Erde", b"MOND", b"EM", b"Ba", b"-1MEZ", b"1,5", b"5 ABCDEFGHIJK",
                           b"Keine", b"System", b"Aktuell", b"td", b"13", b"-12.0000001"]):
        write(out, "keywords", "word-%02d" % i, bytes([i & 1]) + s)

    def i32(x):
        return struct.pack("<i", x)

    for i, (v, units, digits, mode) in enumerate([
            (-123.4567, b"\xb0'\"", 2, 0), (359.99999999, b"hms", 9, 1), (0.0, b"", 0, 2),
            (24.0, b"h", 3, 0), (1e308, b"\xb0'\"", 99, -1), (NAN, b"dms", -5, 7),
            (float("-inf"), b"%n", 2147483647, 3), (-0.0, b"\xe4", -2147483648, 0)]):
        write(out, "aprint", "%02d" % i, number(v) + text(units) + i32(digits) + i32(mode))
    for i, (t, flags, kind, units) in enumerate([
            (2461485.1011169, 0xE0F1, 0, b""), (0.0, 0xFFFF, 1, b"::,"), (0.27, 0x7FFFFFFF, 1, b""),
            (1e308, 0x10F0, 0, b""), (NAN, 0x8, 0, b""), (-1e308, -1, 1, b"%n%n"),
            (2147483648.0, 0x0A07, 1, b"\xe4"), (-79130607.5 / 36525, 0x3FF8, 1, b"hms")]):
        write(out, "dprint", "%02d" % i,
              number(t) + struct.pack("<I", flags & 0xFFFFFFFF) + bytes([kind]) + text(units))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    p = argparse.ArgumentParser()
    p.add_argument("--out", default=os.path.join(here, "corpus"))
    a = p.parse_args()
    worksheet_seeds(a.out)
    text_seeds(a.out)


if __name__ == "__main__":
    main()
