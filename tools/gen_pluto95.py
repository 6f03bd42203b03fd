#!/usr/bin/env python3
"""Generates the tables of Pluto's complete theory from PLUTO95.

python3 tools/gen_pluto95.py --data DATA_DIR --out OUT_ROOT writes
series/generated/pluto95.hpp and series/generated/pluto95.cpp.
"""
import argparse
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generated_header import header  # noqa: E402

THEORY = 'PLUTO95, Chapront & Francou, CDS VI/88'
SOURCE = 'pluto95/pluto.txt'
SECTIONS = ('periodic', 'poisson1', 'poisson2')
COUNTS = (82, 19, 5)


def parse(path):
    """Frequencies, secular coefficients and (cos, sin) amplitudes per coordinate.

    Rows are taken by position within each section; the column order of every
    amplitude section comes from its header line ("CX SX" or "SX CX").
    """
    freq = {s: [] for s in SECTIONS}
    secular = {c: [] for c in 'XYZ'}
    amps = {c: {s: [] for s in SECTIONS} for c in 'XYZ'}
    table = None
    coord = None
    section = None
    cols = None
    for ln in open(path):
        s = ln.strip()
        m = re.match(r'TABLE (FQ|A([XYZ]))\b', s)
        if m:
            table = 'FQ' if m.group(1) == 'FQ' else 'A'
            coord = m.group(2)
            section = 'periodic'
            continue
        m = re.match(r'TABLES C([XYZ]) ET S[XYZ]', s)
        if m:
            table, coord, section = 'C', m.group(1), 'periodic'
            continue
        if s.startswith('Periodic Terms'):
            section = 'periodic'
        elif s.startswith('Poisson Terms Order 1'):
            section = 'poisson1'
        elif s.startswith('Poisson Terms Order 2'):
            section = 'poisson2'
        elif s.startswith('----------------------------') and table and s == '-' * len(s) and len(s) < 40:
            pass
        if s.startswith('4. PRECISION'):
            table = None
        f = s.split()
        if table == 'C' and len(f) == 3 and f[0] == 'n':
            cols = f[1:]
            continue
        if table == 'FQ' and len(f) == 2 and re.fullmatch(r'\d{3}', f[0]):
            freq[section].append(float(f[1]))
        elif table == 'A' and len(f) == 2 and re.fullmatch(r'\d', f[0]):
            secular[coord].append(int(f[1].rstrip('.')))
        elif table == 'C' and len(f) == 3 and re.fullmatch(r'\d{3}', f[0]):
            v = dict(zip(cols, (int(x.rstrip('.')) for x in f[1:])))
            amps[coord][section].append((v['C' + coord], v['S' + coord]))
    for s, n in zip(SECTIONS, COUNTS):
        assert len(freq[s]) == n, (s, len(freq[s]))
        for c in 'XYZ':
            assert len(amps[c][s]) == n, (c, s, len(amps[c][s]))
    for c in 'XYZ':
        assert len(secular[c]) == 4
    return freq, secular, amps


def au(v):
    return repr(v / 10**10)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('--data', required=True)
    ap.add_argument('--out', required=True)
    a = ap.parse_args()
    freq, secular, amps = parse(os.path.join(a.data, SOURCE))
    gen = os.path.join(a.out, 'series', 'generated')
    os.makedirs(gen, exist_ok=True)
    h = [header(THEORY, a.data, [SOURCE], 'Rule: declarations of the tables of pluto95.cpp, whose header gives the rule.'),
               '#pragma once', '',
               '#include "series/pluto.hpp"', '', 'namespace pluto95 {', '',
               '// Secular cubics of X, Y, Z (AU), coefficients of x^0..x^3.',
               'extern const double secular[3][4];', '',
               '// Poisson terms of degree 0, 1 and 2 in x, by increasing frequency.']
    for s, n in zip(SECTIONS, COUNTS):
        h.append('extern const pluto_term %s[%d];' % (s, n))
    h += ['', '}  // namespace pluto95', '']
    with open(os.path.join(gen, 'pluto95.hpp'), 'w', newline='\n') as f:
        f.write('\n'.join(h))
    c = [header(THEORY, a.data, [SOURCE],
                'Rule: coefficients of 1e-10 AU divided by 1e10; frequencies in rad/day as\n'
                'published; rows by position within each section (the Z labels skip 044);\n'
                'cosine and sine columns read by each section\'s header (the order-1\n'
                'Poisson sections give the sine first). Frame: equator and equinox J2000.'),
         '', '#include "series/generated/pluto95.hpp"', '', 'namespace pluto95 {', '',
               'const double secular[3][4] = {']
    for k in 'XYZ':
        c.append('    {%s},' % ', '.join(au(v) for v in secular[k]))
    c.append('};')
    for s, n in zip(SECTIONS, COUNTS):
        c += ['', '// {frequency rad/day, X cos, X sin, Y cos, Y sin, Z cos, Z sin (AU)}',
              'const pluto_term %s[%d] = {' % (s, n)]
        for i in range(n):
            vals = [repr(freq[s][i])]
            for k in 'XYZ':
                vals += [au(amps[k][s][i][0]), au(amps[k][s][i][1])]
            c.append('    {%s},' % ', '.join(vals))
        c.append('};')
    c += ['', '}  // namespace pluto95', '']
    with open(os.path.join(gen, 'pluto95.cpp'), 'w', newline='\n') as f:
        f.write('\n'.join(c))


if __name__ == '__main__':
    main()
