#!/usr/bin/env python3
"""Generates the tables of the complete lunar theory from ELP-2000/82B.

python3 tools/gen_elp2000.py --data DATA_DIR --out OUT_ROOT writes
series/generated/elp2000.hpp, elp2000_main.cpp and elp2000_pert.cpp.
"""
import argparse
import math
import os
import struct
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import elp2000_files as E  # noqa: E402
from generated_header import header as generated_header  # noqa: E402

THEORY = 'ELP-2000/82B, Chapront-Touze & Chapront, CDS VI/79'

MAIN_RULE = """\
Rule: main problem ELP1 (longitude), ELP2 (latitude), ELP3 (distance) with
the amplitudes adjusted to the constants fitted to DE200/LE200:
  angles   A' = A + (B1 + 2 alpha/(3 m) B5)(dn' - m dnu)/nu + (B2 dG + B3 dE + B4 de')/rho
  distance A' = A (1 - 2 dnu/(3 nu)) + (B2 dG + B3 dE + B4 de')/rho, km -> m
nu = 1732559343.73604"/cy, dnu = 0.55604"/cy, dn' = -0.06424"/cy, dG = -0.08066",
dE = 0.01789", de' = -0.12879", m = 0.074801329518, alpha = 0.002571881335.
Longitude-and-distance records: the union of the arguments of ELP1 and ELP3;
first those with a longitude amplitude by decreasing |longitude|, then those
with a distance amplitude only (ELP3 arguments missing from ELP1, and ELP1
arguments published with amplitude 0 that stand in ELP3) by decreasing
|distance|. The constant distance term is the starting distance. Latitude
records by decreasing |amplitude|; ties keep the published order."""

PERT_RULE = """\
Rule: ELP4..ELP36 merged by power of t and coordinate (files in increasing
number, published order within a file), each array sorted by decreasing
amplitude (stable). A sin(phi + nu t) is stored as |A| cos(phi' + |nu| t) with
phi' = phi - pi/2 (nu >= 0) or pi/2 - phi (nu < 0), plus pi when A < 0, reduced
to 0..2pi; amplitudes in rad (arcsec * pi/648000) or m; all three rounded to
float. Arguments linear in t: zeta = W1 of date, D, l', l, F of ELP 2000-85;
the planetary mean longitudes Me..N are those of VSOP87."""

# File numbers by [power][coordinate distance, longitude, latitude].
PERT_FILES = [
    [[6, 12, 18, 24, 30, 33], [4, 10, 16, 22, 28, 31], [5, 11, 17, 23, 29, 32]],
    [[9, 15, 21, 27], [7, 13, 19, 25], [8, 14, 20, 26]],
    [[36], [34], [35]],
]
COORD = ['dist', 'lon', 'lat']


def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def ffmt(x):
    s = '%.9g' % f32(x)
    if 'e' not in s and '.' not in s:
        s += '.0'
    return s + 'f'


def dfmt(x):
    return repr(float(x))


def header(data, files, rule):
    return generated_header(THEORY, data, ['elp2000-82b/ELP%d' % n for n in files], rule) + '\n'


def main_tables(data):
    lon = {m: (a, b) for m, a, b in E.read_main(data, 1)}
    lon_order = [m for m, _, _ in E.read_main(data, 1)]
    dist = {m: (a, b) for m, a, b in E.read_main(data, 3)}
    dist_order = [m for m, _, _ in E.read_main(data, 3)]
    const = E.adjust_distance(*dist[(0, 0, 0, 0)]) * 1000.0
    with_lon, dist_only = [], []
    for i, m in enumerate(lon_order):
        a, b = lon[m]
        d = E.adjust_distance(*dist[m]) * 1000.0 if m in dist else 0.0
        if a == 0.0 and m in dist:
            dist_only.append((m, 0.0, d, i))
        else:
            with_lon.append((m, E.adjust_angle(a, b) * E.ARCSEC, d, i))
    for i, m in enumerate(dist_order):
        if m != (0, 0, 0, 0) and m not in lon:
            dist_only.append((m, 0.0, E.adjust_distance(*dist[m]) * 1000.0, len(lon_order) + i))
    with_lon.sort(key=lambda r: (-abs(r[1]), r[3]))
    dist_only.sort(key=lambda r: (-abs(r[2]), r[3]))
    lat = [(m, E.adjust_angle(a, b) * E.ARCSEC, i) for i, (m, a, b) in enumerate(E.read_main(data, 2))]
    lat.sort(key=lambda r: (-abs(r[1]), r[2]))
    return const, with_lon + dist_only, lat


def pert_tables(data):
    out = []
    for p in range(3):
        row = []
        for c in range(3):
            terms = []
            for n in PERT_FILES[p][c]:
                args = E.linear_args(E.file_kind(n))
                for mult, phi_deg, amp, _ in E.read_pert(data, n):
                    phi = math.radians(phi_deg) + sum(i * a[0] for i, a in zip(mult, args))
                    nu = sum(i * a[1] for i, a in zip(mult, args))
                    ph = phi - math.pi / 2 if nu >= 0 else math.pi / 2 - phi
                    if amp < 0:
                        ph += math.pi
                    a = abs(amp) * (1000.0 if c == 0 else E.ARCSEC)
                    terms.append((a, E.reduce_2pi(ph), abs(nu)))
            terms = sorted(terms, key=lambda r: -r[0])
            row.append(terms)
        out.append(row)
    return out


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', newline='\n') as f:
        f.write(text)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--data', required=True)
    ap.add_argument('--out', required=True)
    a = ap.parse_args()
    gen = os.path.join(a.out, 'series', 'generated')

    const, lonr, lat = main_tables(a.data)
    pert = pert_tables(a.data)
    n_dist = sum(1 for r in lonr if r[2] != 0.0)

    h = [header(a.data, range(1, 37), 'Rule: declarations of the tables of elp2000_main.cpp and elp2000_pert.cpp,\n'
                'whose headers give the rules.'), '#pragma once', '',
         '#include "series/moon.hpp"', '', 'namespace elp2000 {', '',
         '// Starting distance: the adjusted constant term of the distance series, m.',
         'inline constexpr double distance0_m = %s;' % dfmt(const), '',
         '// Longitude-and-distance records (%d with a distance amplitude).' % n_dist,
         'extern const moon_main_term main_lon_dist[%d];' % len(lonr),
         'extern const moon_lat_term main_lat[%d];' % len(lat), '',
         '// Perturbations by [power of t][distance, longitude, latitude].',
         'extern const moon_pert_series pert[3][3];', '', '}  // namespace elp2000', '']
    write(os.path.join(gen, 'elp2000.hpp'), '\n'.join(h))

    s = [header(a.data, [1, 2, 3], MAIN_RULE), '#include "series/generated/elp2000.hpp"', '',
         'namespace elp2000 {', '',
         '// {D, l\', l, F, longitude rad, distance m}',
         'const moon_main_term main_lon_dist[%d] = {' % len(lonr)]
    for m, lo, d, _ in lonr:
        s.append('    {%d, %d, %d, %d, %s, %s},' % (m + (dfmt(lo), dfmt(d))))
    s += ['};', '', '// {D, l\', l, F, latitude rad}', 'const moon_lat_term main_lat[%d] = {' % len(lat)]
    for m, la, _ in lat:
        s.append('    {%d, %d, %d, %d, %s},' % (m + (dfmt(la),)))
    s += ['};', '', '}  // namespace elp2000', '']
    write(os.path.join(gen, 'elp2000_main.cpp'), '\n'.join(s))

    s = [header(a.data, range(4, 37), PERT_RULE), '#include "series/generated/elp2000.hpp"', '',
         'namespace elp2000 {', 'namespace {', '']
    for p in range(3):
        for c in range(3):
            s.append('// t^%d %s: {amplitude, phase rad, frequency rad/cy}' % (p, COORD[c]))
            s.append('const moon_pert_term %s_t%d[%d] = {' % (COORD[c], p, len(pert[p][c])))
            for am, ph, nu in pert[p][c]:
                s.append('    {%s, %s, %s},' % (ffmt(am), ffmt(ph), ffmt(nu)))
            s += ['};', '']
    s += ['}  // namespace', '', 'const moon_pert_series pert[3][3] = {']
    for p in range(3):
        s.append('    {' + ', '.join('{%s_t%d, %d}' % (COORD[c], p, len(pert[p][c])) for c in range(3)) + '},')
    s += ['};', '', '}  // namespace elp2000', '']
    write(os.path.join(gen, 'elp2000_pert.cpp'), '\n'.join(s))


if __name__ == '__main__':
    main()
