#!/usr/bin/env python3
"""Generates the rectangular VSOP87 series of the Earth (version E, barycentric)
and of the Earth-Moon barycentre (version A, heliocentric).

python3 tools/gen_vsop87_bary.py --data DATA_DIR --out OUT_ROOT writes
series/generated/vsop87_bary.hpp, vsop87e_earth.cpp and vsop87a_emb.cpp.
"""
import argparse
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import vsop87_files  # noqa: E402
from generated_header import header  # noqa: E402

THEORY = 'VSOP87, Bretagnon & Francou, CDS VI/81'
SETS = (
    ('VSOP87E.ear', 'vsop87e_earth', 'Earth, barycentric, dynamical ecliptic and equinox J2000'),
    ('VSOP87A.emb', 'vsop87a_emb', 'Earth-Moon barycentre, heliocentric, dynamical ecliptic and equinox J2000'),
)


def parse(path):
    """Terms (A, B, C) by [power][coordinate], in the published order."""
    series = [[[] for _ in range(3)] for _ in range(6)]
    for ser in vsop87_files.read_file(path):
        series[ser.power][ser.coord - 1] = [(t.A, t.B, t.C) for t in ser.terms]
    return series


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--data', required=True)
    ap.add_argument('--out', required=True)
    a = ap.parse_args()
    gen = os.path.join(a.out, 'series', 'generated')
    os.makedirs(gen, exist_ok=True)
    h = [header(THEORY, a.data, ['vsop87/' + fname for fname, _, _ in SETS],
                'Rule: declarations of the series sets of vsop87e_earth.cpp and vsop87a_emb.cpp,\n'
                'whose headers give the rule.'), '#pragma once', '', '#include "series/series_terms.hpp"', '', 'namespace vsop87 {', '']
    for fname, name, what in SETS:
        h += ['// %s: [power 0..5][x, y, z].' % what, 'extern const vsop_series %s[6][3];' % name]
    h += ['', '}  // namespace vsop87', '']
    with open(os.path.join(gen, 'vsop87_bary.hpp'), 'w', newline='\n') as f:
        f.write('\n'.join(h))
    for fname, name, what in SETS:
        series = parse(os.path.join(a.data, 'vsop87', fname))
        c = [header(THEORY, a.data, ['vsop87/' + fname],
                    'Rule: every term A cos(B + C tau) as published (A AU, B rad, C rad per\n'
                    'Julian millennium), in the published order; nothing folded or rescaled.\n'
                    + what + '.'), '', '#include "series/generated/vsop87_bary.hpp"', '',
                   'namespace vsop87 {', 'namespace {', '']
        xyz = 'xyz'
        for p in range(6):
            for k in range(3):
                terms = series[p][k]
                if not terms:
                    continue
                c.append('const vsop_term %s_%s%d[%d] = {' % (name, xyz[k], p, len(terms)))
                for A, B, C in terms:
                    c.append('    {%r, %r, %r},' % (A, B, C))
                c += ['};', '']
        c += ['}  // namespace', '', 'const vsop_series %s[6][3] = {' % name]
        for p in range(6):
            row = []
            for k in range(3):
                n = len(series[p][k])
                row.append('{%s_%s%d, %d}' % (name, xyz[k], p, n) if n else '{nullptr, 0}')
            c.append('    {%s},' % ', '.join(row))
        c += ['};', '', '}  // namespace vsop87', '']
        with open(os.path.join(gen, name + '.cpp'), 'w', newline='\n') as f:
            f.write('\n'.join(c))


if __name__ == '__main__':
    main()
