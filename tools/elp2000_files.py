"""Reader of the ELP-2000/82B series files and the arguments of the theory.

Shared by the generators of the complete and the abridged lunar theory.
Fixed-column parsing after the authors' record formats (see the data ReadMe).
"""
import math
import os

RHO = 648000.0 / math.pi  # arcseconds per radian
ARCSEC = math.pi / 648000.0

# Mean arguments referred to the mean equinox of date (arcseconds, t^0..t^4).
W1 = (785939.95571, 1732564372.83264, -4.7763, 0.006681, -0.00005522)
D = (1072260.73512, 1602961601.46024, -5.8681, 0.006595, -0.00003184)
LP = (-8895.20694, 129596581.0475, -0.5529, 0.000147, 0.00000015)
L = (485868.28096, 1717915923.47284, 32.3893, 0.051651, -0.0002447)
F = (335779.55755, 1739527263.09824, -12.2505, -0.001021, 0.00000417)

# Planetary mean longitudes Me, V, T, Ma, J, S, U, N of the VSOP87 notice
# (rad and rad per Julian millennium); the perturbation tables take these.
VSOP_LAMBDA = (
    (4.40260884240, 26087.9031415742),
    (3.17614669689, 10213.2855462110),
    (1.75347045953, 6283.0758499914),
    (6.20347611291, 3340.6124266998),
    (0.59954649739, 529.6909650946),
    (0.87401675650, 213.2990954380),
    (5.48129387159, 74.7815985673),
    (5.31188628676, 38.1330356378),
)

# Corrections of the lunar constants fitted to DE200/LE200 (authors' notice,
# section 7), arcseconds and arcseconds per century.
NU = 1732559343.73604
DNU = 0.55604
DNP = -0.06424
DGAM = -0.08066
DE = 0.01789
DEP = -0.12879
M_RATIO = 0.074801329518
ALPHA = 0.002571881335


def _lines(path):
    with open(path) as f:
        return [ln.rstrip('\n') for ln in f][1:]  # first record is a title


def read_main(data, n):
    """ELP1..ELP3: list of ((iD, il', il, iF), A, (B1..B6)) in file order."""
    out = []
    for ln in _lines(os.path.join(data, 'elp2000-82b', 'ELP%d' % n)):
        if not ln.strip():
            continue
        mult = tuple(int(ln[3 * i:3 * i + 3]) for i in range(4))
        a = float(ln[14:27])
        b = tuple(float(ln[27 + 12 * i + 2:27 + 12 * i + 12]) for i in range(6))
        out.append((mult, a, b))
    return out


def read_pert(data, n):
    """ELP4..ELP36: list of (multipliers, phase_deg, amp, period_yr)."""
    nm = 11 if 10 <= n <= 21 else 5
    out = []
    for ln in _lines(os.path.join(data, 'elp2000-82b', 'ELP%d' % n)):
        if not ln.strip():
            continue
        mult = tuple(int(ln[3 * i:3 * i + 3]) for i in range(nm))
        p = 3 * nm
        phi = float(ln[p + 1:p + 10])
        amp = float(ln[p + 11:p + 20])
        per = float(ln[p + 21:p + 30])
        out.append((mult, phi, amp, per))
    return out


def adjust_angle(a, b):
    """Main-problem longitude or latitude amplitude with the fitted constants."""
    return (a + (b[0] + 2.0 * ALPHA / (3.0 * M_RATIO) * b[4]) * (DNP - M_RATIO * DNU) / NU
            + (b[1] * DGAM + b[2] * DE + b[3] * DEP) / RHO)


def adjust_distance(a, b):
    """Main-problem distance amplitude (km) with the fitted constants."""
    return a * (1.0 - 2.0 * DNU / (3.0 * NU)) + (b[1] * DGAM + b[2] * DE + b[3] * DEP) / RHO


def linear_args(kind):
    """(phase0 rad, rate rad/cy) of each multiplier of a perturbation file.

    kind 'fig': zeta, D, l', l, F; 'pl1': Me V T Ma J S U N D l F;
    'pl2': Me V T Ma J S U D l' l F.
    """
    def el(p):
        return (p[0] * ARCSEC, p[1] * ARCSEC)
    pl = [(l0, rate / 10.0) for l0, rate in VSOP_LAMBDA]
    if kind == 'fig':
        return [el(W1), el(D), el(LP), el(L), el(F)]
    if kind == 'pl1':
        return pl + [el(D), el(L), el(F)]
    return pl[:7] + [el(D), el(LP), el(L), el(F)]


def file_kind(n):
    if 10 <= n <= 15:
        return 'pl1'
    if 16 <= n <= 21:
        return 'pl2'
    return 'fig'


def reduce_2pi(x):
    x = math.fmod(x, 2.0 * math.pi)
    return x + 2.0 * math.pi if x < 0.0 else x
