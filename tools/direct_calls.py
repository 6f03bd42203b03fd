"""The add-in called directly, as a host of its classic interface calls it, and
formulas of its functions evaluated with those calls: the reference that the
reference's examples (check_docs.py), the LibreOffice tests (tests/calc/) and
the benchmarks compare against.

It is a second ctypes driver beside the extension's own
(hosts/libreoffice/pythonpath/skyvane_library.py), written apart on purpose:
the LibreOffice tests check that driver's answers against these, and a
reference that shared its code would repeat any fault of it (a wrong type list,
a text not converted, a result buffer read wrongly) in both and hide it. It also
pre-fills every number result (UNWRITTEN), so a function that writes nothing is
caught, which the extension need not do.

    addin = AddIn("build/libskyvane.so", ENGLISH)
    evaluate('=FORMATDATE(EASTER(2027);"DMY")', addin)
"""
import ctypes
import math
import re

ENGLISH, GERMAN = 0x0409, 0x0407
# The name under which a LibreOffice cell stores a skyvane function: PREFIX +
# the export name without "EP_".
PROGRAMMATIC_PREFIX = "org.skyvane.calc.Functions."
# A call a host refuses: a text argument of 256 bytes or more (LibreOffice
# shows its error 513, string overflow).
OVERFLOW = "<string overflow>"
# A call the extension refuses: a text argument that holds a NUL character,
# which the add-in's C strings cannot carry (LibreOffice shows its error 502,
# invalid argument).
INVALID = "<invalid argument>"
# What a number result cell holds before the call: a finite value that no
# worksheet function answers, so a function that writes nothing is caught.
UNWRITTEN = -7.7777777777777777e-277


class AddIn:
    """The add-in as a host of its classic interface sees it: SetLanguage, the
    catalogue, then calls by display name (any case) or by stored name."""

    def __init__(self, path, language):
        self.lib = ctypes.CDLL(path)
        self.lib.SetLanguage(ctypes.byref(ctypes.c_uint16(language)))
        count = ctypes.c_uint16(0)
        self.lib.GetFunctionCount(ctypes.byref(count))
        self.functions = {}  # upper-case display name -> (export name, types, display name, argument texts)
        for no in range(count.value):
            n = ctypes.c_uint16(no)
            export = ctypes.create_string_buffer(256)
            display = ctypes.create_string_buffer(256)
            types = (ctypes.c_int32 * 16)(*([5] * 16))
            nparams = ctypes.c_uint16(0)
            self.lib.GetFunctionData(ctypes.byref(n), export, ctypes.byref(nparams), types, display)
            texts = []
            for p in range(nparams.value):
                a, b = ctypes.create_string_buffer(256), ctypes.create_string_buffer(256)
                self.lib.GetParameterDescription(ctypes.byref(n), ctypes.byref(ctypes.c_uint16(p)), a, b)
                texts.append((a.value.decode("latin-1"), b.value.decode("latin-1")))
            name = display.value.decode("latin-1")
            self.functions[name.upper()] = (export.value.decode("latin-1"), list(types[: nparams.value]), name, texts)

    def export_name(self, name):
        """The export name of a function called by its display name (any case)
        or by the name a cell stores (PROGRAMMATIC_PREFIX + method)."""
        upper = name.upper()
        if upper in self.functions:
            return self.functions[upper][0]
        for export, _, _, _ in self.functions.values():
            if upper == (PROGRAMMATIC_PREFIX + export[3:]).upper():
                return export
        raise ValueError(f"no function {name} in this language")

    def call(self, name, args):
        """The result of a direct call: a number, a text, OVERFLOW where a
        text argument does not fit the host's 256-byte buffer, or INVALID
        where one holds a NUL character."""
        export = self.export_name(name)
        types = next(f[1] for f in self.functions.values() if f[0] == export)
        if len(args) != len(types) - 1:
            raise ValueError(f"{name}: {len(args)} arguments, {len(types) - 1} expected")
        keep, pointers = [], []
        for value, code in zip(args, types[1:]):
            if code == 0:
                if isinstance(value, str):
                    raise ValueError(f"{name}: a text where a number belongs")
                cell = ctypes.c_double(float(value))
                pointers.append(ctypes.byref(cell))
            else:
                if not isinstance(value, str):
                    raise ValueError(f"{name}: a number where a text belongs")
                text = value.encode("latin-1", "replace")
                if len(text) >= 256:
                    return OVERFLOW
                if b"\0" in text:
                    return INVALID
                cell = ctypes.create_string_buffer(text, 256)
                pointers.append(cell)
            keep.append(cell)
        if types[0] == 0:
            result = ctypes.c_double(UNWRITTEN)
            getattr(self.lib, export)(ctypes.byref(result), *pointers)
            if result.value == UNWRITTEN:
                raise ValueError(f"{name} wrote no result")
            return result.value
        result = ctypes.create_string_buffer(b"\xAA" * 256, 256)
        getattr(self.lib, export)(result, *pointers)
        return result.value.decode("latin-1")


# A function name as typed (any case, German umlauts) or as stored (with dots).
NAME = re.compile(r"([A-Za-zÄÖÜäöü][A-Za-zÄÖÜäöü0-9.]*)\(")
NUMBERS = {
    ".": re.compile(r"[0-9]+(?:\.[0-9]*)?(?:[eE][-+]?[0-9]+)?"),
    ",": re.compile(r"[0-9]+(?:,[0-9]*)?(?:[eE][-+]?[0-9]+)?"),
}
COMPARISON = re.compile(r"<=|>=|<>|<|>|=")


def is_error(value):
    """Whether a value is one that a spreadsheet holds as an error: a number
    result that is not finite (Calc shows NaN and infinity as #NUM!)."""
    return isinstance(value, float) and not math.isfinite(value)


def evaluate(formula, addin, decimal="."):
    """Evaluates =formula as a spreadsheet does: add-in calls, numbers, quoted
    texts, + - * /, & between texts, comparisons, parentheses, IF (WENN),
    ISERROR (ISTFEHLER) and CHAR (ZEICHEN). Numbers are written with the
    decimal separator given, "." or "," as the locale setting has it. An add-in
    call given an error (a NaN or infinite number) is not made and gives NaN, as
    the spreadsheet passes the error on without calling the function."""
    if not formula.startswith("="):
        raise ValueError("a formula starts with =")
    text, pos = formula[1:], 0
    number = NUMBERS[decimal]

    def fail():
        raise ValueError(f"cannot read {formula!r} at {text[pos:]!r}")

    def skip():
        nonlocal pos
        while pos < len(text) and text[pos] == " ":
            pos += 1

    def comparison():
        nonlocal pos
        value = concatenation()
        skip()
        m = COMPARISON.match(text, pos)
        if not m:
            return value
        pos = m.end()
        right = concatenation()
        return {"<": value < right, ">": value > right, "<=": value <= right, ">=": value >= right,
                "=": value == right, "<>": value != right}[m.group(0)]

    def concatenation():
        nonlocal pos
        value = expression()
        skip()
        while pos < len(text) and text[pos] == "&":
            pos += 1
            right = expression()
            if not isinstance(value, str) or not isinstance(right, str):
                fail()
            value += right
            skip()
        return value

    def expression():
        nonlocal pos
        value = term()
        skip()
        while pos < len(text) and text[pos] in "+-":
            sign = 1 if text[pos] == "+" else -1
            pos += 1
            value = value + sign * term()
            skip()
        return value

    def term():
        nonlocal pos
        value = primary()
        skip()
        while pos < len(text) and text[pos] in "*/":
            op = text[pos]
            pos += 1
            right = primary()
            value = value * right if op == "*" else value / right
            skip()
        return value

    def primary():
        nonlocal pos
        skip()
        if pos >= len(text):
            fail()
        if text[pos] == '"':
            pos += 1
            s = ""
            while True:
                if pos >= len(text):
                    fail()
                if text[pos] == '"' and text[pos + 1 : pos + 2] == '"':
                    s, pos = s + '"', pos + 2
                elif text[pos] == '"':
                    pos += 1
                    return s
                else:
                    s, pos = s + text[pos], pos + 1
        if text[pos] == "-":
            pos += 1
            return -primary()
        if text[pos] == "(":
            pos += 1
            value = comparison()
            skip()
            if pos >= len(text) or text[pos] != ")":
                fail()
            pos += 1
            return value
        m = NAME.match(text, pos)
        if m:
            pos = m.end()
            args = []
            skip()
            if pos < len(text) and text[pos] != ")":
                while True:
                    args.append(comparison())
                    skip()
                    if pos < len(text) and text[pos] == ";":
                        pos += 1
                        continue
                    break
            if pos >= len(text) or text[pos] != ")":
                fail()
            pos += 1
            name = m.group(1)
            if name.upper() in ("IF", "WENN"):
                if len(args) != 3:
                    fail()
                if is_error(args[0]):
                    return math.nan
                return args[1] if args[0] else args[2]
            if name.upper() in ("ISERROR", "ISTFEHLER"):
                if len(args) != 1:
                    fail()
                return is_error(args[0])
            if any(is_error(a) for a in args):
                return math.nan
            if name.upper() in ("CHAR", "ZEICHEN"):
                if len(args) != 1 or isinstance(args[0], str):
                    fail()
                return chr(int(args[0]))
            return addin.call(name, args)
        m = number.match(text, pos)
        if not m:
            fail()
        pos = m.end()
        return float(m.group(0).replace(",", "."))

    value = comparison()
    skip()
    if pos != len(text):
        fail()
    return value
