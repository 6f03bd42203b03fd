#!/usr/bin/env python3
"""Generates the planets' VSOP87D tables of the library from the published files.

    python3 tools/gen_vsop87.py --data DATA_DIR --out OUT_ROOT

reads DATA_DIR/vsop87/VSOP87D.{mer,ven,ear,mar,jup,sat,ura,nep} and writes
under OUT_ROOT:

  series/generated/vsop87d_<planet>.cpp   the complete series of each planet
  series/generated/vsop87d_truncated.cpp  the truncated series of all planets
  series/generated/vsop87d_short.cpp      the short series of all planets

Complete series (per planet):
  1. A term whose multipliers are all zero adds A cos B to the polynomial
     coefficient of its coordinate and power.
  2. Terms with a multiplier of D, F, l or the Moon's longitude form the lunar
     group (Earth only; rows Lm, V, E, Ma, J, D, F, l), the others the
     planetary group (rows Me .. N).
  3. The phase is taken with respect to theta = sum m_i x_i, x_i = rate_i tau:
     the files give C = |sum m_i rate_i|, so where that sum is negative the
     term is A cos(-B + theta). A combination whose first non-zero multiplier
     (order Me .. N, D, F, l, Lm) is negative is negated with its phase.
  4. cos_amp = A cos(phi), sin_amp = -A sin(phi), rounded to 15 decimals.
  5. Terms with a published amplitude A = 0 are dropped.
  6. Combinations are numbered from 1 in order of first use, reading L, B, R
     each by power 0..5 and each series in published order; 0 is all zeros.
Truncated series: the complete series' terms whose amplitude exceeds the
threshold of their power, over a few argument rows; combinations that need an
argument outside the rows get their pair computed directly (patched pairs).
Short series: the listed terms, coefficients from the complete series rounded
to 11 (Mercury .. Mars) or 12 (Jupiter .. Neptune) decimals.
"""

import argparse
import math
import os
import sys
from fractions import Fraction

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import vsop87_files as vf  # noqa: E402
from generated_header import header as generated_header  # noqa: E402

THEORY = "VSOP87, Bretagnon & Francou, CDS VI/81"
PLANETS = [("mercury", "mer"), ("venus", "ven"), ("earth", "ear"), ("mars", "mar"),
           ("jupiter", "jup"), ("saturn", "sat"), ("uranus", "ura"), ("neptune", "nep")]
PLANETARY = ("Me", "V", "E", "Ma", "J", "S", "U", "N")
LUNAR_ROWS = ("Lm", "V", "E", "Ma", "J", "D", "F", "l")
COORD_NAMES = {1: "L", 2: "B", 3: "R"}
OUT_INDEX = {3: 0, 1: 1, 2: 2}   # file coordinate -> index in {R, L, B}
IDX = {a: i for i, a in enumerate(vf.ARGUMENTS)}


def fmt(x):
    """Shortest text that reads back as the same double."""
    r = repr(float(x))
    return r if ("e" in r or "." in r or "inf" in r or "nan" in r) else r + ".0"


class Full:
    """The complete series of one planet, in the form of the library's tables."""

    def __init__(self, name, series):
        self.name = name
        self.poly = {c: {} for c in (1, 2, 3)}
        # group -> {"combs": [tuple], "index": {tuple: i}, "terms": {(c, p): [(ca, sa, i)]}}
        self.groups = {g: {"combs": [(0,) * 8], "index": {(0,) * 8: 0}, "terms": {}}
                       for g in ("planetary", "lunar")}
        self.dropped = 0
        for s in sorted(series, key=lambda s: (s.coord, s.power)):
            for t in s.terms:
                self._add(s.coord, s.power, t)
        for c in (1, 2, 3):
            powers = sorted(self.poly[c])
            if powers != list(range(len(powers))):
                raise SystemExit(f"{name}: polynomial of {COORD_NAMES[c]} has gaps")
        if any(len(g["combs"]) > MAX_PAIRS for g in self.groups.values()):
            raise SystemExit(f"{name}: more combinations than the evaluator's room")
        if len(self.groups["lunar"]["combs"]) == 1:
            del self.groups["lunar"]

    def _add(self, coord, power, t):
        if t.A == 0.0:
            self.dropped += 1
            return
        if not any(t.mult):
            self.poly[coord][power] = self.poly[coord].get(power, 0.0) + t.A * math.cos(t.B)
            return
        mult = list(t.mult)
        phi = vf.phase_of_theta(t)
        first = next(m for m in mult if m)
        if first < 0:
            mult = [-m for m in mult]
            phi = -phi
        if any(mult[IDX[a]] for a in ("D", "F", "l", "Lm")):
            if any(mult[IDX[a]] for a in ("Me", "S", "U", "N")):
                raise SystemExit(f"{self.name}: lunar term with Me, S, U or N")
            group = "lunar"
            comb = tuple(mult[IDX[a]] for a in LUNAR_ROWS)
        else:
            group = "planetary"
            comb = tuple(mult[IDX[a]] for a in PLANETARY)
        g = self.groups[group]
        if comb not in g["index"]:
            g["index"][comb] = len(g["combs"])
            g["combs"].append(comb)
        ca = round(t.A * math.cos(phi), 15)
        sa = round(-t.A * math.sin(phi), 15)
        g["terms"].setdefault((coord, power), []).append((ca, sa, g["index"][comb]))

    def kmax(self, group):
        return [max(abs(c[r]) for c in self.groups[group]["combs"]) for r in range(8)]

    def poly_list(self, coord):
        return [self.poly[coord][p] for p in range(len(self.poly[coord]))]


def rows_rates(rows):
    return [vf.RATES[a] for a in rows]


# Thresholds of the selection per power of tau, rad (or AU): 0.2" ... 0.0005"
# for the planets, a quarter of that for the Earth.
THRESHOLDS = [9.69627362219072e-7, 2.42406840554768e-7, 9.69627362219072e-8,
              2.42406840554768e-8, 9.69627362219072e-9, 2.42406840554768e-9]
THRESHOLDS_EARTH = [2.42406840554768e-7, 6.0601710138692e-8, 2.42406840554768e-8,
                    6.0601710138692e-9, 2.42406840554768e-9, 6.0601710138692e-10]

# Argument rows of each truncated theory and the combinations whose pair is
# computed directly (over the planetary slots Me .. N).
TRUNCATED = {
    "mercury": (("Me", "V", "E", "J"), ("Me - 2S",)),
    "venus": (("Me", "V", "E", "Ma", "J"), ("S",)),
    "earth": (("V", "E", "Ma", "J", "S"), ()),
    "mars": (("V", "E", "Ma", "J", "S"), ()),
    "jupiter": (("J", "S", "U", "N"), ("E - J", "V - J")),
    "saturn": (("J", "S", "U", "N"), ("E - S", "V - S")),
    "uranus": (("J", "S", "U", "N"), ("E - U", "V - U")),
    "neptune": (("J", "S", "U", "N"), ("E - N", "V - N")),
}


def parse_combination(text):
    """'2J - 5S' -> {argument: multiplier}."""
    out = {}
    sign = 1
    for tok in text.replace("-", " - ").replace("+", " + ").split():
        if tok in "+-":
            sign = 1 if tok == "+" else -1
            continue
        i = 0
        while i < len(tok) and tok[i].isdigit():
            i += 1
        k = int(tok[:i]) if i else 1
        arg = tok[i:]
        if arg not in IDX:
            raise SystemExit(f"unknown argument {arg!r} in {text!r}")
        out[arg] = out.get(arg, 0) + sign * k
        sign = 1
    return out


def as_slots(comb_map, slots):
    return tuple(comb_map.get(a, 0) for a in slots)


class Truncated:
    def __init__(self, full):
        self.name = full.name
        rows, patched = TRUNCATED[full.name]
        self.rows = rows
        thr = THRESHOLDS_EARTH if full.name == "earth" else THRESHOLDS
        patched_slots = {as_slots(parse_combination(p), PLANETARY): p for p in patched}
        row_slots = [PLANETARY.index(a) for a in rows]
        self.combs = [(0,) * len(rows)]
        self.patches = []          # (pair index, [(multiplier, argument)])
        index = {}
        lunar_index = {}
        lunar_order = []
        self.terms = {}
        planetary = full.groups["planetary"]
        lunar = full.groups.get("lunar")
        for coord in (1, 2, 3):
            for power in range(6):
                sel_p = [t for t in planetary["terms"].get((coord, power), [])
                         if math.sqrt(t[0] * t[0] + t[1] * t[1]) > thr[power]]
                sel_l = [] if lunar is None else [
                    t for t in lunar["terms"].get((coord, power), [])
                    if math.sqrt(t[0] * t[0] + t[1] * t[1]) > thr[power]]
                out = []
                for ca, sa, ci in sel_p:
                    comb = planetary["combs"][ci]
                    if comb not in index:
                        index[comb] = len(self.combs)
                        if comb in patched_slots:
                            self.combs.append((0,) * len(rows))
                            self.patches.append(
                                (index[comb], [(m, a) for m, a in zip(comb, PLANETARY) if m]))
                        elif all(m == 0 for s, m in enumerate(comb) if s not in row_slots):
                            self.combs.append(tuple(comb[s] for s in row_slots))
                        else:
                            raise SystemExit(f"{self.name}: selected combination {comb} "
                                             "is neither in the rows nor patched")
                    out.append((ca, sa, ("p", index[comb])))
                for ca, sa, ci in sel_l:
                    comb = lunar["combs"][ci]
                    if comb not in lunar_index:
                        lunar_index[comb] = len(lunar_order)
                        lunar_order.append(comb)
                    out.append((ca, sa, ("l", lunar_index[comb])))
                if out:
                    self.terms[(coord, power)] = out
        n = len(self.combs)
        for i, comb in enumerate(lunar_order):
            self.patches.append((n + i, [(m, a) for m, a in zip(comb, LUNAR_ROWS) if m]))
        for key, out in self.terms.items():
            self.terms[key] = [(ca, sa, ci if kind == "p" else n + ci)
                               for ca, sa, (kind, ci) in out]
        for pair, parts in self.patches:
            if len(parts) > 2:
                raise SystemExit(f"{self.name}: patched pair {pair} has more than two parts")
        self.npairs = n + len(lunar_order)
        if self.npairs > MAX_PAIRS:
            raise SystemExit(f"{self.name}: more pairs than the evaluator's room")
        self.kmax = [max(abs(c[r]) for c in self.combs) for r in range(len(rows))]
        self.poly = {c: full.poly_list(c) for c in (1, 2, 3)}


# Per planet: decimals of the coefficients, base arguments (sine and cosine
# evaluated directly; each other argument is built from them), the polynomial
# degree kept per coordinate (R, L, B), and the term lists per (coordinate, power).
SHORT = {
    "mercury": (11, ["Me"], {3: 1, 1: 2, 2: 2}, {
        (3, 0): "Me, 2Me, 3Me, 4Me", (3, 1): "Me, 2Me",
        (1, 0): "Me, 2Me, 3Me, 4Me, 5Me, 6Me", (1, 1): "Me, 2Me, 3Me, 4Me",
        (2, 0): "Me, 2Me, 3Me, 4Me, 5Me, 6Me", (2, 1): "Me, 2Me"}),
    "venus": (11, ["V"], {3: 1, 1: 2, 2: 1}, {
        (3, 0): "V", (3, 1): "V", (1, 0): "V, 2V", (1, 1): "V",
        (2, 0): "V, 2V", (2, 1): "V"}),
    "earth": (11, ["E", ("4E - 8Ma + 3J", -3.52311834899956), ("E - J", 5753.3848848968), "D",
               ("V - E", 3930.2096962196)], {3: 1, 1: 3, 2: 0}, {
        (3, 0): "E, 2E, E - J, D, 2V - 2E", (3, 1): "E",
        (1, 0): "E, 2E, 4E - 8Ma + 3J, E - J, D, V - E, 2V - 2E", (1, 1): "E, 2E"}),
    "mars": (11, ["Ma", ("Ma - J", 2810.9214616052), ("4E - 8Ma + 3J", -3.52311834899956),
              ("2V - 7Ma + 8J - 6S", 0.017253652201816294)], {3: 1, 1: 2, 2: 1}, {
        (3, 0): "Ma, 2Ma, 3Ma, Ma - J, 2Ma - 2J", (3, 1): "Ma, 2Ma",
        (1, 0): "Ma, 2Ma, 3Ma, 4Ma, Ma - J, 2Ma - 2J, Ma - 2J, 4E - 8Ma + 3J, "
                "2V - 7Ma + 8J - 6S",
        (1, 1): "Ma, 2Ma, 3Ma", (2, 0): "Ma, 2Ma, 3Ma", (2, 1): "Ma"}),
    "jupiter": (12, ["J", ("-S", -213.299095438)], {3: 2, 1: 2, 2: 1}, {
        (3, 0): "J, 2J, 3J, J - S, J - 2S, 2J - 2S, 2J - 3S, 3J - 3S, 3J - 4S, 3J - 5S, "
                "2J - 5S, J - 5S",
        (3, 1): "J, 2J, 3J - 5S",
        (1, 0): "J, 2J, J - S, J - 2S, 2J - 2S, 2J - 3S, 3J - 5S, 2J - 5S, J - 5S",
        (1, 1): "J, 2J - 5S", (2, 0): "J, 2J", (2, 1): "J"}),
    "saturn": (12, ["S", "J", "U"], {3: 2, 1: 2, 2: 1}, {
        (3, 0): "S, 2S, 3S, J - 3S, J - S, J - 2S, 2J - 2S, 2J - 3S, 3J - 3S, 2J - 4S, "
                "2J - 5S, 2J - 6S, 2S - 2U, 2S - 3U",
        (3, 1): "S, 2S, 2J - 4S, 2J - 5S, 2J - 6S",
        (1, 0): "S, 2S, J - 3S, J - 2S, 2J - 4S, 2J - 5S, 2J - 6S",
        (1, 1): "S, 2S, 2J - 4S, 2J - 5S", (2, 0): "S, 2S, 2J - 4S, 2J - 6S", (2, 1): "S"}),
    "uranus": (12, ["U", "N", ("S - U", 138.5174968707), ("J - U", 454.9093665273),
                ("2J - 6S + 2U", -70.84944530420006)], {3: 1, 1: 2, 2: 1}, {
        (3, 0): "U, 2U, 3U, 2N, U + 2N, U - N, U - 2N, 2U - 2N, 2U - 3N, U - 4N, 3U - 4N, "
                "4U - 4N, 3U - 3N, 3U - 2N, S - U, 2S - 2U, S - 2U, S - 3U, S - 4U, J - U, "
                "J - 2U, J, 2J - 6S + 2U",
        (3, 1): "U, 2U, S - 2U",
        (1, 0): "U, 2U, 2N, U - 2N, 2U - 2N, 2U - 4N, 3U - 4N, S - 2U, S - 3U, J - U",
        (1, 1): "U", (2, 0): "U, 2U", (2, 1): "U"}),
    "neptune": (12, ["N", "U", ("J - N", 491.5579294568), ("S - N", 175.1660598002)], {3: 1, 1: 2, 2: 1}, {
        (3, 0): "N, 2N, U - N, 2U - 2N, U - 2N, U - 3N, 2U - 3N, 3U - 3N, 2U - 4N, 3U - 4N, "
                "3U - 5N, J - N, S - N",
        (3, 1): "N",
        (1, 0): "N, 2N, U - N, U - 2N, 2U - 3N, 2U - 4N, J - N",
        (2, 0): "N, 2N, U - N, U - 3N", (2, 1): "N"}),
}

# Room of the library's evaluators (series/planet_tables.hpp).
MAX_PAIRS = 1504
SHORT_MAX_MULTIPLE = 8
SHORT_MAX_BASES = 5

# Stored values that differ by one unit in the last place from the rounding
# rule: (planet, coordinate, power, combination) -> (a, b).
SHORT_STORED = {
    ("earth", 3, 1, "E"): (0.000460399, -0.00092158349),
}
# The Earth's coefficient of tau in L as the short series store it.
SHORT_POLY_STORED = {("earth", 1, 1): 6283.3196674749}


def rate_of(comb_map):
    """Rate of a combination, summed left to right in its written order."""
    total = 0.0
    for a, m in comb_map.items():
        total = total + m * vf.RATES[a]
    return total


def solve_integer(all_bases, target):
    """Integer k with sum k_b base_b = target (vectors over the 12 arguments).

    An argument that is itself a base is taken from it; others are solved over
    the bases that are independent of the earlier ones.
    """
    if target in all_bases:
        return [1 if b == target else 0 for b in all_bases]
    use = []
    for i, b in enumerate(all_bases):
        if _independent([all_bases[j] for j in use] + [b]):
            use.append(i)
    k = _solve([all_bases[i] for i in use], target)
    if k is None:
        return None
    full = [0] * len(all_bases)
    for i, v in zip(use, k):
        full[i] = v
    return full


def _independent(vecs):
    try:
        _solve(vecs, [0] * 12)
        return True
    except ArithmeticError:
        return False


def _solve(bases, target):
    nb = len(bases)
    rows = [[Fraction(bases[b][i]) for b in range(nb)] + [Fraction(target[i])]
            for i in range(12)]
    piv_cols = []
    r = 0
    for c in range(nb):
        p = next((i for i in range(r, 12) if rows[i][c] != 0), None)
        if p is None:
            raise ArithmeticError("dependent base arguments")
        rows[r], rows[p] = rows[p], rows[r]
        rows[r] = [v / rows[r][c] for v in rows[r]]
        for i in range(12):
            if i != r and rows[i][c] != 0:
                f = rows[i][c]
                rows[i] = [a - f * b for a, b in zip(rows[i], rows[r])]
        piv_cols.append(c)
        r += 1
    if any(rows[i][nb] != 0 for i in range(r, 12)):
        return None
    k = [rows[i][nb] for i in range(nb)]
    if any(v.denominator != 1 for v in k):
        return None
    return [int(v) for v in k]


class Short:
    def __init__(self, full):
        self.name = full.name
        decimals, bases, degree, lists = SHORT[full.name]
        self.decimals = decimals
        # A base is an argument (rate from the notice) or (combination, its rate
        # as stored, which must agree with the rate sum to rounding).
        bases = [b if isinstance(b, tuple) else (b, None) for b in bases]
        base_maps = [parse_combination(b) for b, _ in bases]
        self.base_rates = []
        for (text, stored), m in zip(bases, base_maps):
            rate = rate_of(m)
            if stored is not None:
                if abs(stored - rate) > 1e-9:
                    raise SystemExit(f"{self.name}: stored rate of {text} is not its rate sum")
                rate = stored
            self.base_rates.append(rate)
        base_vecs = [[m.get(a, 0) for a in vf.ARGUMENTS] for m in base_maps]
        self.poly = {}
        for c in (1, 2, 3):
            full_poly = full.poly_list(c)
            if degree[c] > len(full_poly):
                raise SystemExit(f"{self.name}: short polynomial longer than the full one")
            self.poly[c] = [SHORT_POLY_STORED.get((self.name, c, p), full_poly[p])
                            for p in range(degree[c])]
        self.terms = []            # (coord, power, k list, a, b, text)
        for (coord, power) in sorted(lists, key=lambda cp: (OUT_INDEX[cp[0]], cp[1])):
            for text in (s.strip() for s in lists[(coord, power)].split(",")):
                cmap = parse_combination(text)
                vec = [cmap.get(a, 0) for a in vf.ARGUMENTS]
                a, b = self._coefficients(full, coord, power, cmap, text)
                k = solve_integer(base_vecs, vec)
                if k is None:
                    raise SystemExit(f"{self.name}: {text} is not built from the bases")
                stored = SHORT_STORED.get((self.name, coord, power, text))
                if stored is not None:
                    a, b = stored
                self.terms.append((coord, power, k, a, b, text))
        self.kmax = max(abs(v) for t in self.terms for v in t[2])
        if self.kmax > SHORT_MAX_MULTIPLE or len(bases) > SHORT_MAX_BASES:
            raise SystemExit(f"{self.name}: short series exceeds the evaluator's room")

    def _coefficients(self, full, coord, power, cmap, text):
        if any(cmap.get(a, 0) for a in ("D", "F", "l", "Lm")):
            group, slots = "lunar", LUNAR_ROWS
        else:
            group, slots = "planetary", PLANETARY
        comb = as_slots(cmap, slots)
        g = full.groups[group]
        ci = g["index"].get(comb)
        found = [t for t in g["terms"].get((coord, power), []) if t[2] == ci]
        if len(found) != 1:
            raise SystemExit(f"{self.name}: {COORD_NAMES[coord]}{power} {text}: "
                             f"{len(found)} terms in the full series")
        ca, sa, _ = found[0]
        return round(ca, self.decimals), round(sa, self.decimals)


def header(data, sources, rule_lines):
    return generated_header(THEORY, data, sources, "\n".join(rule_lines)) + "\n"


FULL_RULE = [
    "Rule: terms with all multipliers zero form the polynomial (A cos B per power);",
    "terms with a multiplier of D, F, l or the Moon's longitude form the lunar group",
    "(rows Lm, V, E, Ma, J, D, F, l), the others the planetary group (rows Me .. N).",
    "Phase phi with respect to theta = sum m_i rate_i tau: B, or -B where the rate",
    "sum is negative (the files give C = |rate sum|); a combination starting with a",
    "negative multiplier is negated with its phase. cos_amp = A cos phi, sin_amp =",
    "-A sin phi, rounded to 15 decimals. Terms with A = 0 are dropped. Combinations",
    "numbered by first use over L, B, R, powers 0..5, published term order.",
]


def emit_poly(lines, name, values):
    if values:
        lines.append(f"constexpr double {name}[] = {{{', '.join(fmt(v) for v in values)}}};")
        return f"{{{name}, std::size({name})}}"
    return "{nullptr, 0}"


def emit_terms(lines, name, terms):
    if not terms:
        return "{nullptr, 0}"
    lines.append(f"constexpr psum_term {name}[] = {{")
    for ca, sa, ci in terms:
        lines.append(f"    {{{fmt(ca)}, {fmt(sa)}, {ci}}},")
    lines.append("};")
    return f"{{{name}, std::size({name})}}"


def emit_combs(lines, name, combs):
    lines.append(f"constexpr peval_comb {name}[] = {{")
    for c in combs:
        lines.append(f"    {{{{{', '.join(str(m) for m in c)}}}}},")
    lines.append("};")


def emit_fills(lines, name, fills):
    lines.append(f"constexpr row_fill {name}[] = {{")
    for row, rate, kmax in fills:
        lines.append(f"    {{{row}, {fmt(rate)}, {kmax}}},")
    lines.append("};")


def term_grid(lines, prefix, suffix, terms):
    """terms: {(coord, power): list} -> initializer of term_array[3][6] ({R, L, B})."""
    grid = []
    for c in (3, 1, 2):
        cells = [emit_terms(lines, f"{prefix}{COORD_NAMES[c]}{p}{suffix}",
                            terms.get((c, p), []))
                 for p in range(6)]
        grid.append("{" + ", ".join(cells) + "}")
    return "{" + ", ".join(grid) + "}"


def emit_full(full, data, src):
    lines = []
    polys = [emit_poly(lines, f"poly_{COORD_NAMES[c]}", full.poly_list(c)) for c in (3, 1, 2)]
    groups = []
    for gname, slots in (("planetary", PLANETARY), ("lunar", LUNAR_ROWS)):
        if gname not in full.groups:
            continue
        g = full.groups[gname]
        kmax = full.kmax(gname)
        emit_combs(lines, f"combs_{gname}", g["combs"])
        if gname == "planetary":
            fills = [(r, vf.RATES[a], kmax[r]) for r, a in enumerate(slots)]
        else:
            pk = full.kmax("planetary")
            for r in range(1, 5):
                if kmax[r] > pk[r]:
                    raise SystemExit("earth: lunar group needs more multiples than the "
                                     "planetary fill of rows 1..4")
            fills = [(r, vf.RATES[slots[r]], kmax[r]) for r in (0, 5, 6, 7)]
        emit_fills(lines, f"fills_{gname}", fills)
        suffix = "" if gname == "planetary" else "_lunar"
        grid = term_grid(lines, "", suffix, g["terms"])
        groups.append(f"{{fills_{gname}, std::size(fills_{gname}), combs_{gname}, "
                      f"std::size(combs_{gname}),\n     {grid}}}")
    if len(groups) == 1:
        groups.append("{}")
    text = header(data, src, FULL_RULE)
    text += '\n#include <iterator>\n\n#include "series/planet_tables.hpp"\n\n'
    text += "namespace skyvane {\nnamespace {\n\n"
    text += "\n".join(lines) + "\n\n}  // namespace\n\n"
    text += (f"extern const full_theory vsop87d_{full.name}{{\n"
             f"    {{{', '.join(polys)}}},\n    {{{groups[0]},\n    {groups[1]}}},\n"
             f"    {len(full.groups)}}};\n\n}}  // namespace skyvane\n")
    return text


TRUNC_RULE = [
    "Rule: the complete series' periodic terms (both groups for the Earth) whose",
    "amplitude sqrt(cos_amp^2 + sin_amp^2) exceeds the threshold of their power,",
    "coefficients unchanged, in their order (the Earth's lunar terms after the",
    "planetary ones); thresholds per power 0..5: 0.2, 0.05, 0.02, 0.005, 0.002,",
    "0.0005 arcsec (rad, and AU for R), a quarter of these for the Earth. Rows and",
    "patched combinations per planet as listed in the generator; combinations",
    "numbered by first use (L, B, R, powers 0..5), the Earth's lunar pairs after",
    "the table. Polynomials are the complete series' ones.",
]


def emit_truncated(truncs, data, src):
    out = header(data, src, TRUNC_RULE)
    out += '\n#include <iterator>\n\n#include "series/planet_tables.hpp"\n\nnamespace skyvane {\n'
    for tr in truncs:
        p = tr.name + "_"
        lines = []
        polys = [emit_poly(lines, f"{p}poly_{COORD_NAMES[c]}", tr.poly[c]) for c in (3, 1, 2)]
        emit_combs(lines, f"{p}combs", tr.combs)
        emit_fills(lines, f"{p}fills", [(r, vf.RATES[a], k)
                                        for r, (a, k) in enumerate(zip(tr.rows, tr.kmax))])
        if tr.patches:
            lines.append(f"constexpr patched_pair {p}patches[] = {{")
            for pair, parts in tr.patches:
                rates = [m * vf.RATES[a] for m, a in parts] + [0.0]
                what = " ".join(f"{'+' if m > 0 else '-'} {abs(m) if abs(m) != 1 else ''}{a}"
                                for m, a in parts).lstrip("+ ")
                lines.append(f"    {{{pair}, {fmt(rates[0])}, {fmt(rates[1])}}},  // {what}")
            lines.append("};")
            patches = f"{p}patches, std::size({p}patches)"
        else:
            patches = "nullptr, 0"
        grid = term_grid(lines, p, "", tr.terms)
        out += "\nnamespace {\n\n" + "\n".join(lines) + "\n\n}  // namespace\n\n"
        out += (f"extern const truncated_theory truncated_{tr.name}{{\n"
                f"    {{{', '.join(polys)}}},\n"
                f"    {{{p}fills, std::size({p}fills), {p}combs, std::size({p}combs),\n"
                f"     {grid}}},\n"
                f"    {patches},\n"
                f"    {tr.npairs}}};\n")
    out += "\n}  // namespace skyvane\n"
    return out


SHORT_RULE = [
    "Rule: the listed terms of the complete series (argument in the orientation of",
    "the complete series, first non-zero multiplier positive), a = cos_amp and",
    "b = sin_amp of the same coordinate, power and combination, rounded to 11",
    "decimals (Mercury .. Mars) or 12 (Jupiter .. Neptune), except the Earth's R",
    "term of power 1 in E (a = 0.000460399, b = -0.00092158349, one unit off the",
    "rounding) and the Earth's L rate 6283.3196674749. Polynomials: the complete",
    "series' leading coefficients. Each argument is an integer combination of the",
    "base arguments (multiples k per base).",
]


def emit_short(shorts, data, src):
    out = header(data, src, SHORT_RULE)
    out += '\n#include <iterator>\n\n#include "series/planet_tables.hpp"\n\nnamespace skyvane {\n'
    for sh in shorts:
        p = sh.name + "_"
        lines = []
        polys = [emit_poly(lines, f"{p}poly_{COORD_NAMES[c]}", sh.poly[c]) for c in (3, 1, 2)]
        rates = ", ".join(fmt(r) for r in sh.base_rates)
        lines.append(f"constexpr double {p}base_rates[] = {{{rates}}};")
        lines.append(f"constexpr short_term {p}terms[] = {{")
        for coord, power, k, a, b, text in sh.terms:
            ks = ", ".join(str(v) for v in k)
            lines.append(f"    {{{OUT_INDEX[coord]}, {power}, {{{ks}}}, {fmt(a)}, {fmt(b)}}},"
                         f"  // {COORD_NAMES[coord]}{power} {text}")
        lines.append("};")
        out += "\nnamespace {\n\n" + "\n".join(lines) + "\n\n}  // namespace\n\n"
        out += (f"extern const short_theory short_{sh.name}{{\n"
                f"    {{{', '.join(polys)}}},\n"
                f"    {p}base_rates, std::size({p}base_rates),\n"
                f"    {p}terms, std::size({p}terms), {sh.kmax}}};\n")
    out += "\n}  // namespace skyvane\n"
    return out


def write(out_root, rel, text):
    path = os.path.join(out_root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="ascii", newline="\n") as f:
        f.write(text)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--data", required=True, help="folder holding vsop87/")
    ap.add_argument("--out", required=True, help="root of the source tree to write")
    args = ap.parse_args(argv)
    fulls, truncs, shorts, sources = [], [], [], []
    for name, ext in PLANETS:
        path = os.path.join(args.data, "vsop87", f"VSOP87D.{ext}")
        src = [f"vsop87/VSOP87D.{ext}"]
        sources += src
        full = Full(name, vf.read_file(path))
        fulls.append(full)
        write(args.out, f"series/generated/vsop87d_{name}.cpp", emit_full(full, args.data, src))
        truncs.append(Truncated(full))
        shorts.append(Short(full))
    write(args.out, "series/generated/vsop87d_truncated.cpp", emit_truncated(truncs, args.data, sources))
    write(args.out, "series/generated/vsop87d_short.cpp", emit_short(shorts, args.data, sources))
    return 0


if __name__ == "__main__":
    sys.exit(main())
