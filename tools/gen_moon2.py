#!/usr/bin/env python3
"""Derives the tables of the abridged lunar theory from ELP-2000/82B.

python3 tools/gen_moon2.py --data DATA_DIR --out OUT_ROOT writes
series/generated/moon2_tables.hpp and series/generated/moon2_tables.cpp.
"""
import argparse
import math
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import elp2000_files as E  # noqa: E402
from generated_header import header  # noqa: E402

THEORY = 'ELP-2000/82B, Chapront-Touze & Chapront, CDS VI/79'
SOURCES = ['elp2000-82b/ELP%d' % n for n in range(1, 37)]

RULE = """\
Rule (every table in decreasing order of size, ties in the order found):
- main longitude-and-distance table: the main-problem records of the
  complete theory (amplitudes adjusted as there) within the multiples
  |D| <= 6, |M| <= 3, |M'| <= 5, |F| <= 4, the 118 largest by
  max(|longitude|, |distance| / 385000 km in arcseconds);
- its t and t^2 parts: the Poisson terms of ELP4..ELP36 in t and t^2 whose
  arguments are combinations of D, l', l, F alone, merged by argument;
  longitude keeps the sine part, distance the cosine part; 38 and 25 largest;
- t^3 and t^4 parts: ELP-2000/82B has no such series; the rows are the
  theory's own published rows (below 1e-5" per century cubed);
- latitude table: the 60 largest main-problem latitude records; its t and
  t^2 parts as for longitude (16 and 12 largest);
- planetary longitude table (V, E, M', Ma, J, D) and its t part: the terms of
  ELP10..ELP21 free of Mercury, Saturn, Uranus, Neptune, F and l', with at
  least one planetary multiple; 43 and 19 largest by hypot(sine, cosine);
  ELP-2000/82B has no planetary series in t^2 and above, so those parts are
  empty; the terms in F and in Saturn are written out in the code;
- planetary latitude table (V, E, M', D, L, F) and its t part: the terms of
  ELP10..ELP21 free of Mercury, Mars..Neptune and l' with a Venus or Earth
  multiple, and the Earth-figure terms in zeta (L, ELP5 and ELP8) free of
  l'; 8 and 4 largest.
Phases as published: the abridged theory's mean arguments take the values of
ELP-2000/82B's own arguments at J2000 (l' within 0.03"); multiples are
signed so that the first non-zero one is positive. Units: 1e-4" and 1e-4 km for the periodic tables, 10^-(4+k) of them per century^k."""

NAMES = {'fig': ['zeta', 'D', 'lp', 'l', 'F'],
         'pl1': ['Me', 'V', 'T', 'Ma', 'J', 'S', 'U', 'N', 'D', 'l', 'F'],
         'pl2': ['Me', 'V', 'T', 'Ma', 'J', 'S', 'U', 'D', 'lp', 'l', 'F']}

# Rows of each kind of table.
MAIN_ROWS = ['D', 'lp', 'l', 'F']
PLON_ROWS = ['V', 'T', 'l', 'Ma', 'J', 'D']
PLAT_ROWS = ['V', 'T', 'l', 'D', 'zeta', 'F']
LIMITS = {'main': (6, 3, 5, 4), 'plon': (26, 29, 2, 8, 3, 2), 'plat': (18, 16, 1, 2, 1, 2)}

# Files by coordinate and power.
LON_FILES = {0: [4, 10, 16, 22, 28, 31], 1: [7, 13, 19, 25], 2: [34]}
LAT_FILES = {0: [5, 11, 17, 23, 29, 32], 1: [8, 14, 20, 26], 2: [35]}
DIST_FILES = {0: [6, 12, 18, 24, 30, 33], 1: [9, 15, 21, 27], 2: [36]}

KM_ARCSEC = E.RHO / 385000.0


def convert(kind, mult, phi_deg, rows):
    """Multiples in the rows of a table and the phase referred to its arguments,
    or None when the term's argument is not a combination of those rows."""
    out = [0] * len(rows)
    phi = math.radians(phi_deg)
    for name, m in zip(NAMES[kind], mult):
        if m == 0:
            continue
        if name not in rows:
            return None
        out[rows.index(name)] = m
    return out, phi


def normalise(mult, s, c):
    for m in mult:
        if m:
            if m < 0:
                return tuple(-x for x in mult), -s, c
            break
    return tuple(mult), s, c


def within(mult, lim):
    return all(abs(m) <= l for m, l in zip(mult, lim))


def gather(data, files, rows, lim, want, scale):
    """{multiples: [sine, cosine]} of the terms of the files expressible in rows."""
    acc = {}
    order = []
    for n in files:
        kind = E.file_kind(n)
        for mult, phi, amp, _ in E.read_pert(data, n):
            r = convert(kind, mult, phi, rows)
            if r is None or not want(r[0]):
                continue
            m, s, c = normalise(r[0], amp * math.cos(r[1]) * scale, amp * math.sin(r[1]) * scale)
            if not within(m, lim):
                continue
            if m not in acc:
                acc[m] = [0.0, 0.0]
                order.append(m)
            acc[m][0] += s
            acc[m][1] += c
    return acc, order


def pick(acc, order, n, size):
    idx = {m: i for i, m in enumerate(order)}
    ranked = sorted(order, key=lambda m: (-size(acc[m]), idx[m]))
    return [(m, acc[m]) for m in ranked[:n]]


def rnd(x):
    return int(math.floor(x + 0.5))


def lunar_only(mult):
    return True


def planetary(idx):
    return lambda mult: any(mult[i] for i in idx)


def main_tables(data):
    lon = {m: E.adjust_angle(a, b) for m, a, b in E.read_main(data, 1)}
    dist = {m: E.adjust_distance(a, b) for m, a, b in E.read_main(data, 3)}
    order = [m for m, _, _ in E.read_main(data, 1)] + [m for m, _, _ in E.read_main(data, 3)]
    acc, seen = {}, []
    for m in order:
        if m == (0, 0, 0, 0) or m in acc or not within(m, LIMITS['main']):
            continue
        acc[m] = [lon.get(m, 0.0) * 1e4, dist.get(m, 0.0) * 1e4]
        seen.append(m)
    main = pick(acc, seen, 118, lambda v: max(abs(v[0]), abs(v[1]) * KM_ARCSEC))
    lat = {m: E.adjust_angle(a, b) * 1e4 for m, a, b in E.read_main(data, 2)}
    lat_order = [m for m, _, _ in E.read_main(data, 2) if within(m, LIMITS['main'])]
    lat_main = pick({m: [lat[m], 0.0] for m in lat_order}, lat_order, 60, lambda v: abs(v[0]))
    return main, lat_main


def poisson_main(data, power, n_lon, n_lat):
    scale = 10.0 ** (4 + power)
    lim = LIMITS['main']
    lo, lo_order = gather(data, LON_FILES[power], MAIN_ROWS, lim, lunar_only, scale)
    di, di_order = gather(data, DIST_FILES[power], MAIN_ROWS, lim, lunar_only, scale)
    acc, order = {}, []
    for m in lo_order + di_order:
        if m not in acc:
            acc[m] = [lo.get(m, [0.0, 0.0])[0], di.get(m, [0.0, 0.0])[1]]
            order.append(m)
    ld = pick(acc, order, n_lon, lambda v: max(abs(v[0]), abs(v[1]) * KM_ARCSEC))
    la, la_order = gather(data, LAT_FILES[power], MAIN_ROWS, lim, lunar_only, scale)
    lat = pick({m: [la[m][0], 0.0] for m in la_order}, la_order, n_lat, lambda v: abs(v[0]))
    return ld, lat


def planetary_tables(data):
    out = {}
    for power, n_lon, n_lat in ((0, 43, 8), (1, 19, 4)):
        scale = 10.0 ** (4 + power)
        acc, order = gather(data, LON_FILES[power], PLON_ROWS, LIMITS['plon'], planetary((0, 1, 3, 4)), scale)
        out[('lon', power)] = pick(acc, order, n_lon, lambda v: math.hypot(v[0], v[1]))
        acc, order = gather(data, LAT_FILES[power], PLAT_ROWS, LIMITS['plat'], planetary((0, 1, 4)), scale)
        out[('lat', power)] = pick(acc, order, n_lat, lambda v: math.hypot(v[0], v[1]))
    return out


# Rows of the t^3 and t^4 parts of the main longitude-and-distance table, which
# ELP-2000/82B does not hold: {D, M, M'} and {longitude, distance}.
T3_ROWS = [((0, 1, 0), (-68, 0))]
T4_ROWS = [((0, 1, 0), (2, 0)), ((2, -1, -1), (-1, 0))]

# Telling rows every derivation must reproduce.
TELLING = {
    'main': {(0, 0, 1, 0): (226395858, -209053550), (2, 0, -1, 0): (45864383, -36991109)},
    'main_t1': {(0, 1, 0, 0): (167680, -12302)},
    'main_t2': {(0, 1, 0, 0): (4870, -360)},
    'lat': {(0, 0, 0, 1): (184612387,), (0, 0, 1, 1): (10101671,)},
    'lat_t1': {(2, -1, 0, -1): (-7430,)},
    'plon': {(18, -16, -1, 0, 0, 0): (127470, 63673), (10, -3, -1, 0, 0, 0): (5034, -2531)},
    'plon_t1': {(18, -16, -1, 0, 0, 0): (-10570, 23124)},
    'plat': {(0, 0, 0, 0, 1, 0): (-80451, -1), (0, 1, 0, 1, 0, 0): (1757, -15000)},
}


def emit(name, comment, rows, namp):
    s = ['// ' + comment, 'const eval_term %s[%d] = {' % (name, len(rows))]
    for m, amps in rows:
        a = [rnd(x) for x in amps[:namp]]
        s.append('    {{%s}, {%s}},' % (', '.join(str(x) for x in m), ', '.join(str(x) for x in a)))
    return s + ['};', '']


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--data', required=True)
    ap.add_argument('--out', required=True)
    a = ap.parse_args()

    main_t0, lat_t0 = main_tables(a.data)
    main_t1, lat_t1 = poisson_main(a.data, 1, 38, 16)
    main_t2, lat_t2 = poisson_main(a.data, 2, 25, 12)
    pl = planetary_tables(a.data)
    tables = [
        ('main', 'main: D, M, M\', F; longitude sine 1e-4", distance cosine 1e-4 km', main_t0, 2),
        ('main_t1', 't part: 1e-5" and 1e-5 km per century', main_t1, 2),
        ('main_t2', 't^2 part: 1e-6" and 1e-6 km per century^2', main_t2, 2),
        ('main_t3', 't^3 part: D, M, M\'; 1e-7" and 1e-7 km per century^3', T3_ROWS, 2),
        ('main_t4', 't^4 part, longitude: D, M, M\'; 1e-8" per century^4', T4_ROWS, 1),
        ('lat', 'latitude: D, M, M\', F; sine 1e-4"', lat_t0, 1),
        ('lat_t1', 'latitude t part: 1e-5" per century', lat_t1, 1),
        ('lat_t2', 'latitude t^2 part: 1e-6" per century^2', lat_t2, 1),
        ('plon', 'planetary longitude: V, E, M\', Ma, J, D; sine and cosine 1e-4"', pl[('lon', 0)], 2),
        ('plon_t1', 'its t part: 1e-5" per century', pl[('lon', 1)], 2),
        ('plat', 'planetary latitude: V, E, M\', D, L, F; sine and cosine 1e-4"', pl[('lat', 0)], 2),
        ('plat_t1', 'its t part: 1e-5" per century', pl[('lat', 1)], 2),
    ]
    for name, _, rows, namp in tables:
        got = {tuple(m): tuple(rnd(x) for x in v[:namp]) for m, v in rows}
        for m, want in TELLING.get(name, {}).items():
            if got.get(m) != want:
                sys.exit('gen_moon2: %s row %s is %s, expected %s' % (name, m, got.get(m), want))

    gen = os.path.join(a.out, 'series', 'generated')
    os.makedirs(gen, exist_ok=True)
    h = [header(THEORY, a.data, SOURCES, 'Rule: declarations of the tables of moon2_tables.cpp, whose header gives the rule.'),
         '#pragma once', '',
               '#include "series/series_terms.hpp"', '', 'namespace moon2 {', '']
    for name, _, rows, _ in tables:
        h.append('extern const eval_term %s[%d];' % (name, len(rows)))
    h += ['', '}  // namespace moon2', '']
    with open(os.path.join(gen, 'moon2_tables.hpp'), 'w', newline='\n') as f:
        f.write('\n'.join(h))
    c = [header(THEORY, a.data, SOURCES, RULE), '', '#include "series/generated/moon2_tables.hpp"', '', 'namespace moon2 {', '']
    for name, comment, rows, namp in tables:
        c += emit(name, comment, rows, namp)
    c += ['}  // namespace moon2', '']
    with open(os.path.join(gen, 'moon2_tables.cpp'), 'w', newline='\n') as f:
        f.write('\n'.join(c))


if __name__ == '__main__':
    main()
