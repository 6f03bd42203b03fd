#!/usr/bin/env python3
"""Measures the add-in's theories against the Swiss Ephemeris, whose data files
(Debian's swe-basic-data: sepl_18, semo_18, seas_18) reproduce the JPL
ephemeris DE431 for 1800 to 2400.

    python3 tools/accuracy.py [BUILD_DIR] [--dates N]

Needs Debian's libswe2.0 and swe-basic-data. Prints markdown tables of:

  1. the theory: the geometric place, equator and equinox J2000, heliocentric
     for the planets and Pluto, geocentric for the Sun and the Moon
     (POSITION(...;"heliocentric"|"geocentric";"equatorial";"mean";"J2000")
     against swe_calc with SEFLG_TRUEPOS|SEFLG_J2000|SEFLG_NONUT|
     SEFLG_ASTROMETRIC): the angle between the two directions, as seen from
     the centre, and the difference of the distances;
  2. the place a user sees: the geocentric apparent ecliptic longitude and
     latitude of the date (POSITION(...;"geocentric";"ecliptical";"apparent";
     "date") against swe_calc's default apparent place) with the Swiss
     Ephemeris' own precession and nutation models (Vondrák 2011, IAU 2000B):
     this includes the IAU 1976 precession and IAU 1980 nutation of the add-in;
  3. the instants of the Moon's phases (MOONPHASE, zone "TD") and of the
     equinoxes and solstices (SEASON, zone "TD") against the instants at which
     the Swiss Ephemeris' apparent longitudes reach the same values, found by
     iteration; in dynamical time, so that Delta T takes no part;
  4. the Moon's perigees and apogees (MOONAPSIDE), nodes (MOONNODE) and
     greatest declinations (MOONMAXDECL), zone "TD", time and value, against
     the instants at which the Swiss Ephemeris' geometric distance, apparent
     ecliptic latitude and apparent declination of the date reach their
     extremes or 0, found by iteration;
  5. rise, transit and set (VISIBLE) against swe_rise_trans, in dynamical
     time on both sides, for three places over 2000-2049; in universal time
     for Berlin through 2027, each side with its own Delta T; and the Sun's
     and the Moon's rise and set at latitudes from 0 to 64 degrees north;
  6. the horizontal and topocentric places of the Sun and the Moon at a
     clock time (universal time) in Berlin through 2027, POSITION given that
     time plus the add-in's Delta T or plus the Swiss Ephemeris' (observed)
     Delta T, against swe_calc_ut (topocentric) and swe_azalt;
  7. Delta T: the add-in's model beside the Swiss Ephemeris' values (its
     table of observed values, then its extrapolation).

The dates are spread evenly (seeded, so every run gives the same figures) over
1900-2100 and over 1800-2400; the figures are the largest difference and the
root mean square.
"""
import ctypes
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from check_docs import TOP  # noqa: E402
from direct_calls import AddIn  # noqa: E402

EPHEMERIS_FILES = "/usr/share/libswe/ephe"
SERIAL_TO_JD = 2415018.5
ARCSEC = 3600.0
AU_KM = 149597870.7

SE_FLAGS_SWIEPH = 2
SE_HELCTR, SE_TRUEPOS, SE_J2000, SE_NONUT = 8, 16, 32, 64
SE_NOGDEFL, SE_NOABERR, SE_EQUATORIAL, SE_XYZ = 512, 1024, 2048, 4096
SE_SPEED, SE_TOPOCTR = 256, 32768
SE_SUN, SE_MOON = 0, 1
SE_EQU2HOR = 1
BODIES = [  # name, Swiss Ephemeris number, centre of the theory
    ("Sun", 0, "geocentric"), ("Moon", 1, "geocentric"), ("Mercury", 2, "heliocentric"),
    ("Venus", 3, "heliocentric"), ("Mars", 4, "heliocentric"), ("Jupiter", 5, "heliocentric"),
    ("Saturn", 6, "heliocentric"), ("Uranus", 7, "heliocentric"), ("Neptune", 8, "heliocentric"),
    ("Pluto", 9, "heliocentric")]
PLUTO_LAST_YEAR = 2099  # the Pluto theory is a fit that ends in 2100 January
RANGES = [("1900-2100", 1900, 2100), ("1800-2400", 1800, 2399)]


class Swiss:
    def __init__(self):
        if not os.path.exists(EPHEMERIS_FILES + "/sepl_18.se1"):
            sys.exit(f"accuracy: {EPHEMERIS_FILES}/sepl_18.se1 missing (apt-get install libswe2.0 swe-basic-data)")
        self.lib = ctypes.CDLL("libswe.so.2")
        self.lib.swe_set_ephe_path(EPHEMERIS_FILES.encode())
        self.lib.swe_version.restype = ctypes.c_char_p
        self.version = self.lib.swe_version(ctypes.create_string_buffer(256)).decode()

    def calc(self, jd_tt, body, flags):
        xx = (ctypes.c_double * 6)()
        err = ctypes.create_string_buffer(256)
        used = self.lib.swe_calc(ctypes.c_double(jd_tt), body, flags | SE_FLAGS_SWIEPH, xx, err)
        if used < 0 or not used & SE_FLAGS_SWIEPH:
            raise RuntimeError(f"swe_calc({jd_tt}, {body}): not from the ephemeris files: {err.value!r}")
        return list(xx[:3])

    def calc6(self, jd_tt, body, flags):
        """Place and speed (swe_calc with SEFLG_SPEED)."""
        xx = (ctypes.c_double * 6)()
        err = ctypes.create_string_buffer(256)
        used = self.lib.swe_calc(ctypes.c_double(jd_tt), body, flags | SE_FLAGS_SWIEPH | SE_SPEED, xx, err)
        if used < 0 or not used & SE_FLAGS_SWIEPH:
            raise RuntimeError(f"swe_calc({jd_tt}, {body}): not from the ephemeris files: {err.value!r}")
        return list(xx)

    def delta_t(self, jd_ut):
        """The Swiss Ephemeris' Delta T (seconds) at the universal time jd_ut."""
        self.lib.swe_deltat_ex.restype = ctypes.c_double
        err = ctypes.create_string_buffer(256)
        return self.lib.swe_deltat_ex(ctypes.c_double(jd_ut), SE_FLAGS_SWIEPH, err) * 86400.0

    def horizontal(self, jd_ut, body, east, north):
        """Topocentric apparent right ascension and declination of the date and
        azimuth (from the south through the west) and altitude without
        refraction, degrees, at the universal time jd_ut."""
        self.lib.swe_set_topo(ctypes.c_double(east), ctypes.c_double(north), ctypes.c_double(0.0))
        xx = (ctypes.c_double * 6)()
        err = ctypes.create_string_buffer(256)
        used = self.lib.swe_calc_ut(ctypes.c_double(jd_ut), body, SE_FLAGS_SWIEPH | SE_TOPOCTR | SE_EQUATORIAL, xx, err)
        if used < 0 or not used & SE_FLAGS_SWIEPH:
            raise RuntimeError(f"swe_calc_ut({jd_ut}, {body}): not from the ephemeris files: {err.value!r}")
        geopos = (ctypes.c_double * 3)(east, north, 0.0)
        xin = (ctypes.c_double * 3)(xx[0], xx[1], xx[2])
        xaz = (ctypes.c_double * 3)()
        self.lib.swe_azalt(ctypes.c_double(jd_ut), SE_EQU2HOR, geopos, ctypes.c_double(0.0), ctypes.c_double(10.0),
                           xin, xaz)
        return xx[0], xx[1], xaz[0], xaz[1]


def serial_of_year(year):
    return (year - 2000.0) * 365.25 + 36526.5


def dates(n, first, last, seed):
    rng = random.Random(seed)
    a, b = serial_of_year(first), serial_of_year(last + 1)
    step = (b - a) / n
    return [a + (i + rng.random()) * step for i in range(n)]


def angle(u, v):
    cross = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
    return math.degrees(math.atan2(math.sqrt(sum(c * c for c in cross)), sum(a * b for a, b in zip(u, v)))) * ARCSEC


def stats(values):
    return max(abs(v) for v in values), math.sqrt(sum(v * v for v in values) / len(values))


def position(addin, serial, body, sub, centre, plane, kind, equinox):
    return addin.call("POSITION", [serial, body, sub, centre, plane, kind, equinox, 0.0, 0.0])


def body_dates(name, n, first, last, seed):
    if name == "Pluto":
        last = min(last, PLUTO_LAST_YEAR)
    return dates(n, first, last, seed)


def theory_rows(addin, swiss, n):
    rows = []
    for name, number, centre in BODIES:
        flags = SE_TRUEPOS | SE_J2000 | SE_NONUT | SE_NOABERR | SE_NOGDEFL | SE_EQUATORIAL | SE_XYZ
        if centre == "heliocentric":
            flags |= SE_HELCTR
        row = [name, centre]
        for _, first, last in RANGES:
            ang, dist = [], []
            for s in body_dates(name, n, first, last, 1):
                ours = [position(addin, s, name, c, centre, "equatorial", "mean", "J2000") for c in "xyz"]
                ref = swiss.calc(s + SERIAL_TO_JD, number, flags)
                ang.append(angle(ours, ref))
                dist.append((math.sqrt(sum(c * c for c in ours)) - math.sqrt(sum(c * c for c in ref))) * AU_KM)
            row += [stats(ang), stats(dist)]
        rows.append(row)
    return rows


def apparent_rows(addin, swiss, n):
    rows = []
    for name, number, _ in BODIES:
        row = [name]
        for _, first, last in RANGES:
            lon, lat = [], []
            for s in body_dates(name, n, first, last, 2):
                ref = swiss.calc(s + SERIAL_TO_JD, number, 0)
                l = position(addin, s, name, "l", "geocentric", "ecliptical", "apparent", "date")
                b = position(addin, s, name, "b", "geocentric", "ecliptical", "apparent", "date")
                lon.append(math.remainder(l - ref[0], 360.0) * ARCSEC * math.cos(math.radians(b)))
                lat.append((b - ref[1]) * ARCSEC)
            row += [stats(lon), stats(lat)]
        rows.append(row)
    return rows


def swiss_instant(swiss, jd, target, elongation):
    """The instant near jd (dynamical time) at which the Swiss Ephemeris' apparent
    longitude of the Sun, or the Moon's elongation from it, equals target degrees."""
    rate = 12.19 if elongation else 0.9856
    for _ in range(20):
        sun = swiss.calc(jd, SE_SUN, 0)[0]
        value = swiss.calc(jd, SE_MOON, 0)[0] - sun if elongation else sun
        step = math.remainder(target - value, 360.0) / rate
        jd += step
        if abs(step) < 1e-9:
            break
    return jd


def event_rows(addin, swiss):
    rows = []
    phases = [("new moon", "newmoon", 0.0), ("first quarter", "firstquarter", 90.0),
              ("full moon", "fullmoon", 180.0), ("last quarter", "lastquarter", 270.0)]
    for label, key, target in phases:
        row = [label]
        for _, first, last in RANGES:
            k0 = math.ceil((serial_of_year(first) - 36526.5) / 29.530588853)
            k1 = math.floor((serial_of_year(last + 1) - 36526.5) / 29.530588853) - 1
            diffs = []
            for k in range(k0, k1 + 1, 7):
                serial = addin.call("MOONPHASE", [float(k), key, "TD"])
                jd = serial + SERIAL_TO_JD
                diffs.append((jd - swiss_instant(swiss, jd, target, True)) * 86400.0)
            row.append(stats(diffs))
        rows.append(row)
    seasons = [("March equinox", "spring", 0.0), ("June solstice", "summer", 90.0),
               ("September equinox", "autumn", 180.0), ("December solstice", "winter", 270.0)]
    for label, key, target in seasons:
        row = [label]
        for _, first, last in RANGES:
            diffs = []
            for year in range(first, last + 1):
                jd = addin.call("SEASON", [float(year), key, "TD"]) + SERIAL_TO_JD
                diffs.append((jd - swiss_instant(swiss, jd, target, False)) * 86400.0)
            row.append(stats(diffs))
        rows.append(row)
    return rows


def swiss_root(f, jd, derivative=None):
    """The instant near jd (dynamical time) at which f is 0, by Newton's method;
    the derivative numerically unless given."""
    h = 0.001
    for _ in range(30):
        slope = derivative(jd) if derivative else (f(jd + h) - f(jd - h)) / (2 * h)
        step = -f(jd) / slope
        jd += step
        if abs(step) < 1e-9:
            break
    return jd


# MOONAPSIDE, MOONNODE and MOONMAXDECL: label, function, time key, value key
# (None: no value), the counting function, what the Swiss Ephemeris' place
# does at the event (flags, the component that is 0 there, a value component
# and its scale to the add-in's unit, the scale of the difference printed).
LUNAR_EVENTS = [
    ("perigee", "MOONAPSIDE", "ptime", "perigee", "APSIDE", (SE_TRUEPOS, 5, 2, AU_KM * 1000.0, 0.001)),
    ("apogee", "MOONAPSIDE", "atime", "apogee", "APSIDE", (SE_TRUEPOS, 5, 2, AU_KM * 1000.0, 0.001)),
    ("ascending node", "MOONNODE", "ascending", None, "NODE", (0, 1, None, None, None)),
    ("descending node", "MOONNODE", "descending", None, "NODE", (0, 1, None, None, None)),
    ("greatest northern declination", "MOONMAXDECL", "ntime", "north", "TROPIC",
     (SE_EQUATORIAL, 4, 1, 1.0, ARCSEC)),
    ("greatest southern declination", "MOONMAXDECL", "stime", "south", "TROPIC",
     (SE_EQUATORIAL, 4, 1, 1.0, ARCSEC)),
]


def swiss_moon_event(swiss, jd, flags, zero):
    """The instant near jd at which component zero of the Swiss Ephemeris'
    place and speed of the Moon (swe_calc with flags) is 0: the latitude (1)
    with its speed as the derivative, or a speed (an extreme)."""
    def component(index):
        return lambda x: swiss.calc6(x, SE_MOON, flags)[index]
    if zero == 1:
        return swiss_root(component(1), jd, component(4))
    return swiss_root(component(zero), jd)


# The lunar events' series are most accurate near 2000.
LUNAR_RANGES = [("1980-2020", 1980, 2019)] + RANGES


def lunar_event_rows(addin, swiss):
    """The Moon's apsides, nodes and greatest declinations (zone "TD") against
    the Swiss Ephemeris' extremes of its geometric distance and apparent
    declination and its apparent ecliptic latitude's zeros: the time in
    seconds and the value (km, arcseconds), every seventh cycle."""
    rows = []
    for label, function, time_key, value_key, counter, (flags, zero, component, scale, shown) in LUNAR_EVENTS:
        row = [label]
        for _, first, last in LUNAR_RANGES:
            k0 = int(addin.call(counter, [serial_of_year(first)])) + 1
            k1 = int(addin.call(counter, [serial_of_year(last + 1)])) - 1
            times, values = [], []
            for k in range(k0, k1 + 1, 7):
                jd = addin.call(function, [float(k), time_key, "TD"]) + SERIAL_TO_JD
                ref = swiss_moon_event(swiss, jd, flags, zero)
                times.append((jd - ref) * 86400.0)
                if value_key:
                    ours = addin.call(function, [float(k), value_key, "TD"])
                    values.append((ours - swiss.calc6(ref, SE_MOON, flags)[component] * scale) * shown)
            row += [stats(times), stats(values) if values else None]
        rows.append(row)
    return rows


def riset_difference(addin, swiss, serial, body, label, number, code, zone, east, north):
    """VISIBLE's event of the day against swe_rise_trans's next event from 0h of
    that day (zone "TD" or "UT", the Swiss Ephemeris in the same scale), in
    seconds; None where either finds none or they are more than an hour apart."""
    frac = addin.call("VISIBLE", [float(serial), body, label, zone, -east, north])
    if not math.isfinite(frac):
        return None
    geopos = (ctypes.c_double * 3)(east, north, 0.0)
    tret = ctypes.c_double(0.0)
    err = ctypes.create_string_buffer(256)
    jd0 = serial + SERIAL_TO_JD
    if swiss.lib.swe_rise_trans(ctypes.c_double(jd0), number, None, SE_FLAGS_SWIEPH, code, geopos,
                                ctypes.c_double(1010.0), ctypes.c_double(10.0), ctypes.byref(tret), err) != 0:
        return None
    d = (jd0 + frac - tret.value) * 86400.0
    return d if abs(d) < 3600.0 else None


def riset_rows(addin, swiss):
    """Rise, transit and set against swe_rise_trans, both in dynamical time (the
    add-in's zone "TD", the Swiss Ephemeris with a Delta T of 0), with the
    add-in's refraction setting (1010 mbar, 10 degrees C)."""
    swiss.lib.swe_set_delta_t_userdef(ctypes.c_double(0.0))
    places = [("Berlin", 13.405, 52.52), ("Quito", -78.5, -0.2), ("Cape Town", 18.42, -33.92)]
    events = [("rise", 1), ("transit", 4), ("set", 2)]
    rows = []
    # The Sun and the Moon rise with the upper limb, the planets with the centre.
    for body, number, disc in (("Sun", SE_SUN, 0), ("Moon", SE_MOON, 0), ("Jupiter", 5, 256)):
        for label, code in events:
            if code != 4:
                code |= disc
            diffs = []
            for _, east, north in places:
                for day in range(0, 365 * 50, 23):
                    d = riset_difference(addin, swiss, 36526.0 + day, body, label, number, code, "TD", east, north)
                    if d is not None:
                        diffs.append(d)
            rows.append([f"{body} {label}", stats(diffs), len(diffs)])
    swiss.lib.swe_set_delta_t_userdef(ctypes.c_double(-1e-10))
    return rows


def riset_today_rows(addin, swiss):
    """Rise and set in Berlin through 2027 in universal time: the add-in with its
    own Delta T model, the Swiss Ephemeris with its Delta T from observations.
    Shows what the model's error of Delta T does to VISIBLE."""
    rows = []
    for body, number in (("Sun", SE_SUN), ("Moon", SE_MOON)):
        for label, code in (("rise", 1), ("transit", 4), ("set", 2)):
            diffs = []
            for day in range(0, 365):
                d = riset_difference(addin, swiss, 46388.0 + day, body, label, number, code, "UT", 13.405, 52.52)
                if d is not None:
                    diffs.append(d)
            rows.append([f"{body} {label}", stats(diffs), len(diffs)])
    return rows


RISET_LATITUDES = [0.0, 30.0, 45.0, 52.5, 60.0, 64.0]


def riset_latitude_rows(addin, swiss):
    """The Sun's rise and set on every day of June and of December and the
    Moon's on every day, 2020-2029, at longitude 0 and latitudes from 0 to 64
    degrees north, in dynamical time on both sides, as riset_rows."""
    swiss.lib.swe_set_delta_t_userdef(ctypes.c_double(0.0))
    first, last = serial_of_year(2020) - 0.5, serial_of_year(2030) - 0.5
    days = range(int(first), int(last))
    june = [d for d in days if int(addin.call("FORMATDATE", [float(d), "M"])) == 6]
    december = [d for d in days if int(addin.call("FORMATDATE", [float(d), "M"])) == 12]
    rows = []
    for north in RISET_LATITUDES:
        row = [north]
        for body, number, chosen in (("Sun", SE_SUN, june), ("Sun", SE_SUN, december), ("Moon", SE_MOON, days)):
            diffs = []
            for day in chosen:
                for label, code in (("rise", 1), ("set", 2)):
                    d = riset_difference(addin, swiss, float(day), body, label, number, code, "TD", 0.0, north)
                    if d is not None:
                        diffs.append(d)
            row.append(stats(diffs))
        rows.append(row)
    swiss.lib.swe_set_delta_t_userdef(ctypes.c_double(-1e-10))
    return rows


def separation(lon1, lat1, lon2, lat2):
    """The angle between two directions given in degrees, arcseconds."""
    u = [math.cos(math.radians(lat1)) * math.cos(math.radians(lon1)),
         math.cos(math.radians(lat1)) * math.sin(math.radians(lon1)), math.sin(math.radians(lat1))]
    v = [math.cos(math.radians(lat2)) * math.cos(math.radians(lon2)),
         math.cos(math.radians(lat2)) * math.sin(math.radians(lon2)), math.sin(math.radians(lat2))]
    return angle(u, v)


def clock_time_rows(addin, swiss, n):
    """The Sun's and the Moon's places seen from Berlin at those of 2n instants
    of universal time spread over 2027 when the body is above the horizon:
    POSITION given that instant plus the add-in's model Delta T, or plus the
    Swiss Ephemeris' Delta T, against the Swiss Ephemeris' topocentric place at
    that universal time. Arcseconds: the altitude, the azimuth, the angle on
    the sky of the horizontal place, and that of the topocentric equatorial
    place."""
    east, north = 13.405, 52.52
    rows = []
    for body, number in (("Sun", SE_SUN), ("Moon", SE_MOON)):
        cases = {"the model's Delta T": [], "the observed Delta T": []}
        for serial in dates(2 * n, 2027, 2027, 3):
            jd_ut = serial + SERIAL_TO_JD
            ra, dec, az, alt = swiss.horizontal(jd_ut, number, east, north)
            if alt < 0:
                continue
            # The reference's formula for the model's Delta T (days) from 1988 on.
            model = (66.0 + 83.0 * (serial - 36526.5) / 36525.0) / 86400.0
            for label, added in (("the model's Delta T", model), ("the observed Delta T",
                                                                    swiss.delta_t(jd_ut) / 86400.0)):
                td = serial + added
                horizontal = [position_at(addin, td, body, c, "horizontal", east, north) for c in "lb"]
                equatorial = [position_at(addin, td, body, c, "equatorial", east, north) for c in "lb"]
                cases[label].append((
                    (horizontal[1] - alt) * ARCSEC, math.remainder(horizontal[0] - az, 360.0) * ARCSEC,
                    separation(horizontal[0], horizontal[1], az, alt),
                    separation(equatorial[0], equatorial[1], ra, dec)))
        for label, found in cases.items():
            rows.append([body, label] + [stats([f[i] for f in found]) for i in range(4)] + [len(found)])
    return rows


def position_at(addin, td, body, sub, plane, east, north):
    return addin.call("POSITION", [td, body, sub, "topocentric", plane, "apparent", "date", -east, north])


DELTA_T_YEARS = [1900, 1925, 1950, 1975, 2000, 2010, 2020, 2027, 2050, 2100, 2150]


def espenak_meeus(year):
    """Delta T (seconds) predicted by the polynomials of Espenak and Meeus,
    Five Millennium Canon of Solar Eclipses (NASA/TP-2006-214141), for
    2005-2150; None before."""
    if year < 2005:
        return None
    if year < 2050:
        t = year - 2000.0
        return 62.92 + 0.32217 * t + 0.005589 * t * t
    return -20.0 + 32.0 * ((year - 1820.0) / 100.0) ** 2 - 0.5628 * (2150.0 - year)


def delta_t_rows(addin, swiss):
    """Delta T (seconds) on January 1 of some years: the add-in's model (its
    dt, the function every date function uses), the Swiss Ephemeris' and
    Espenak and Meeus' prediction."""
    addin.lib.dt.restype = ctypes.c_longdouble
    rows = []
    for year in DELTA_T_YEARS:
        serial = serial_of_year(year) - 0.5
        model = addin.lib.dt(ctypes.c_double((serial - 36526.5) / 36525.0)) * 36525.0 * 86400.0
        rows.append([year, model, swiss.delta_t(serial + SERIAL_TO_JD), espenak_meeus(year)])
    return rows


def fmt(pair, digits):
    return f"{pair[0]:.{digits}f} / {pair[1]:.{digits}f}"


def main(argv):
    args = [a for a in argv[1:] if not a.startswith("--")]
    n = 400
    if "--dates" in argv:
        n = int(argv[argv.index("--dates") + 1])
        args = [a for a in args if a != str(n)]
    build = args[0] if args else os.path.join(TOP, "build")
    os.environ["LC_ALL"] = "C.UTF-8"
    addin = AddIn(os.path.join(build, "libskyvane.so"), 0x0409)
    swiss = Swiss()
    print(f"Reference: Swiss Ephemeris {swiss.version}, files sepl_18/semo_18 (DE431); {n} dates per range")
    print("largest / root mean square difference")
    print()
    head = " | ".join(f"{r} angle (\u2033) | {r} distance (km)" for r, _, _ in RANGES)
    print(f"| body | centre | {head} |")
    print("|---|---|" + "---|" * (2 * len(RANGES)))
    for row in theory_rows(addin, swiss, n):
        cells = []
        for i in range(len(RANGES)):
            cells += [fmt(row[2 + 2 * i], 3), fmt(row[3 + 2 * i], 1)]
        print(f"| {row[0]} | {row[1]} | " + " | ".join(cells) + " |")
    print()
    head = " | ".join(f"{r} longitude (\u2033) | {r} latitude (\u2033)" for r, _, _ in RANGES)
    print(f"| body | {head} |")
    print("|---|" + "---|" * (2 * len(RANGES)))
    for row in apparent_rows(addin, swiss, n):
        print(f"| {row[0]} | " + " | ".join(fmt(c, 3) for c in row[1:]) + " |")
    print()
    print("| event | " + " | ".join(f"{r} (s)" for r, _, _ in RANGES) + " |")
    print("|---|" + "---|" * len(RANGES))
    for row in event_rows(addin, swiss):
        print(f"| {row[0]} | " + " | ".join(fmt(c, 1) for c in row[1:]) + " |")
    print()
    units = {"MOONAPSIDE": "km", "MOONMAXDECL": "\u2033"}
    head = " | ".join(f"{r} time (s) | {r} value" for r, _, _ in LUNAR_RANGES)
    print(f"| event | {head} |")
    print("|---|" + "---|" * (2 * len(LUNAR_RANGES)))
    for row, event in zip(lunar_event_rows(addin, swiss), LUNAR_EVENTS):
        cells = []
        for i in range(len(LUNAR_RANGES)):
            value = row[2 + 2 * i]
            cells += [fmt(row[1 + 2 * i], 0), f"{fmt(value, 1)} {units[event[1]]}" if value else "-"]
        print(f"| {row[0]} | " + " | ".join(cells) + " |")
    print()
    print("| event, 2000-2049, Berlin, Quito, Cape Town | difference (s) | days compared |")
    print("|---|---|---|")
    for row in riset_rows(addin, swiss):
        print(f"| {row[0]} | {fmt(row[1], 1)} | {row[2]} |")
    print()
    print("| event, every day of 2027, Berlin, universal time | difference (s) | days compared |")
    print("|---|---|---|")
    for row in riset_today_rows(addin, swiss):
        print(f"| {row[0]} | {fmt(row[1], 1)} | {row[2]} |")
    print()
    print("| latitude, 2020-2029 | Sun, every day of June (s) | Sun, every day of December (s) | Moon, every day (s) |")
    print("|---|---|---|---|")
    for row in riset_latitude_rows(addin, swiss):
        print(f"| {row[0]:g}\u00b0 N | " + " | ".join(fmt(c, 1) for c in row[1:]) + " |")
    print()
    print("| body, Berlin, 2027 | date given as UT plus | altitude (\u2033) | azimuth (\u2033) | "
          "horizontal place (\u2033) | topocentric equatorial place (\u2033) | instants |")
    print("|---|---|---|---|---|---|---|")
    for row in clock_time_rows(addin, swiss, n):
        print(f"| {row[0]} | {row[1]} | " + " | ".join(fmt(c, 1) for c in row[2:6]) + f" | {row[6]} |")
    print()
    print("| January 1 of | the add-in's model (s) | Swiss Ephemeris (s) | Espenak and Meeus 2006 (s) |")
    print("|---|---|---|---|")
    for year, model, swiss_dt, predicted in delta_t_rows(addin, swiss):
        print(f"| {year} | {model:.1f} | {swiss_dt:.1f} | " + (f"{predicted:.1f}" if predicted else "-") + " |")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
