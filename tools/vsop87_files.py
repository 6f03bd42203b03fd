"""Reader of the published VSOP87 files (Bretagnon & Francou 1988, data set VI/81).

Every file holds, per coordinate and power of tau, a header record followed by its
term records. Both are read by fixed columns as the authors' notice gives them
(fields run together, so splitting on white space is wrong):

  header  17x,i1,4x,a7,12x,i1,17x,i1,i7         version, body, coordinate, power, count
  term    1x,4i1,i5,12i3,f15.11,2f18.11,f14.11,f20.11
          version, body, coordinate, power, rank, 12 multipliers, S, K, A, B, C

The multipliers belong to the mean longitudes of Mercury ... Neptune, then the
Moon's D, F, l and mean longitude; a term is A cos(B + C tau) with tau in Julian
millennia. Standard library only, so that other generators can import it.
"""

import os
from dataclasses import dataclass, field

# Order of the twelve multipliers in a term record.
ARGUMENTS = ("Me", "V", "E", "Ma", "J", "S", "U", "N", "D", "F", "l", "Lm")

# Rates of the twelve mean longitudes, radians per Julian millennium (authors' notice).
RATES = {
    "Me": 26087.9031415742,
    "V": 10213.285546211,
    "E": 6283.0758499914,
    "Ma": 3340.6124266998,
    "J": 529.6909650946,
    "S": 213.299095438,
    "U": 74.7815985673,
    "N": 38.1330356378,
    "D": 77713.7714681205,
    "F": 84334.6615813083,
    "l": 83286.9142695536,
    "Lm": 83997.0911355954,
}


@dataclass(frozen=True)
class Term:
    rank: int          # term number within its series, as published
    mult: tuple        # twelve integer multipliers in ARGUMENTS order
    S: float
    K: float
    A: float           # amplitude (AU or rad, per millennium^power)
    B: float           # phase, rad
    C: float           # frequency, rad per Julian millennium
    text: dict = field(compare=False, hash=False, repr=False)  # fields as printed


@dataclass
class Series:
    version: int       # 0 main, 1 A, 2 B, 3 C, 4 D, 5 E
    body: str          # as in the header, e.g. "EARTH", "EMB"
    coord: int         # 1, 2, 3 (L, B, R for D; X, Y, Z for A, C, E)
    power: int         # power of tau, 0..5
    terms: list


class FormatError(ValueError):
    pass


def _header(line, where):
    try:
        version = int(line[17])
        body = line[22:29].strip()
        coord = int(line[41])
        power = int(line[59])
        count = int(line[60:67])
    except (ValueError, IndexError) as exc:
        raise FormatError(f"{where}: bad header record") from exc
    if not line.startswith(" VSOP87"):
        raise FormatError(f"{where}: header record expected")
    return version, body, coord, power, count


def _term(line, where):
    try:
        head = (int(line[1]), int(line[2]), int(line[3]), int(line[4]))
        rank = int(line[5:10])
        mult = tuple(int(line[10 + 3 * i:13 + 3 * i]) for i in range(12))
        text = {
            "S": line[46:61].strip(),
            "K": line[61:79].strip(),
            "A": line[79:97].strip(),
            "B": line[97:111].strip(),
            "C": line[111:131].strip(),
        }
        values = {k: float(v) for k, v in text.items()}
    except (ValueError, IndexError) as exc:
        raise FormatError(f"{where}: bad term record") from exc
    return head, Term(rank, mult, values["S"], values["K"], values["A"],
                      values["B"], values["C"], text)


def read_file(path):
    """Reads one VSOP87 file into a list of Series in file order."""
    series = []
    with open(path, encoding="ascii") as f:
        lines = f.read().splitlines()
    i = 0
    name = os.path.basename(path)
    while i < len(lines):
        if not lines[i].strip():
            i += 1
            continue
        version, body, coord, power, count = _header(lines[i], f"{name}:{i + 1}")
        terms = []
        for k in range(count):
            where = f"{name}:{i + 2 + k}"
            if i + 1 + k >= len(lines):
                raise FormatError(f"{where}: file ends inside a series")
            head, term = _term(lines[i + 1 + k], where)
            if head[0] != version or head[2] != coord or head[3] != power:
                raise FormatError(f"{where}: record does not belong to its series")
            if term.rank != k + 1:
                raise FormatError(f"{where}: term rank {term.rank}, expected {k + 1}")
            terms.append(term)
        series.append(Series(version, body, coord, power, terms))
        i += 1 + count
    return series


def rate_sum(mult):
    """Sum of multiplier times rate over the twelve arguments, rad per millennium."""
    return sum(m * RATES[a] for m, a in zip(mult, ARGUMENTS))


def phase_of_theta(term):
    """Phase phi with A cos(B + C tau) = A cos(phi + theta), theta = sum m_i x_i.

    The files give C = |sum m_i rate_i| >= 0; where the rate sum is negative,
    C tau = -theta and the term is A cos(B - theta) = A cos(-B + theta).
    """
    return -term.B if rate_sum(term.mult) < 0 else term.B
