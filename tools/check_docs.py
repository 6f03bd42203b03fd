#!/usr/bin/env python3
"""Checks every example of the function reference against the built add-in.

    python3 tools/check_docs.py [BUILD_DIR] [DOC.md ...]

BUILD_DIR defaults to build/, the documents to docs/functions.md. An example is
a line of a fenced code block whose info string is `sheet` (English host) or
`sheet-de` (German host):

    =EASTER(2027)                                   → 46488

Left of the arrow stands the formula as a user types it (names in upper case,
arguments separated by ';', decimal point), right of it the result the
reference prints:

    a number        the result rounded to as many decimals as are printed
    "text"          a text result, character for character
    #NUM!           the failure value, NaN
    +inf            positive infinity (an event that does not happen)

Every example is computed in a fresh add-in, loaded with ctypes and started as
the host starts it (SetLanguage, GetFunctionCount, the catalogue), under the
time zone CET-1 and the C.UTF-8 locale; nested calls, + and - between them
+, -, *, /, comparisons, parentheses and IF (WENN) are evaluated as a
spreadsheet does. Exit status 1 when any example differs.
"""
import ctypes
import math
import os
import re
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ARROW = "→"
# What a number result cell holds before the call: a finite value that no
# worksheet function answers, so a function that writes nothing is caught.
UNWRITTEN = -7.7777777777777777e-277
EXAMPLE_ZONE = "CET-1"


class AddIn:
    """The add-in as the host sees it: the catalogue first, then calls by display name."""

    def __init__(self, path, language):
        self.lib = ctypes.CDLL(path)
        lang = ctypes.c_uint16(language)
        self.lib.SetLanguage(ctypes.byref(lang))
        count = ctypes.c_uint16(0)
        self.lib.GetFunctionCount(ctypes.byref(count))
        self.functions = {}
        for no in range(count.value):
            n = ctypes.c_uint16(no)
            export = ctypes.create_string_buffer(256)
            display = ctypes.create_string_buffer(256)
            types = (ctypes.c_int32 * 16)(*([5] * 16))
            nparams = ctypes.c_uint16(0)
            self.lib.GetFunctionData(ctypes.byref(n), export, ctypes.byref(nparams), types, display)
            name = display.value.decode("latin-1").upper()
            self.functions[name] = (export.value.decode("latin-1"), list(types[: nparams.value]))

    def call(self, name, args):
        if name not in self.functions:
            raise ValueError(f"no function {name} in this language")
        export, types = self.functions[name]
        if len(args) != len(types) - 1:
            raise ValueError(f"{name}: {len(args)} arguments, {len(types) - 1} expected")
        keep = []
        for value, code in zip(args, types[1:]):
            if code == 0:
                if isinstance(value, str):
                    raise ValueError(f"{name}: a text where a number belongs")
                keep.append(ctypes.c_double(value))
            else:
                if not isinstance(value, str):
                    raise ValueError(f"{name}: a number where a text belongs")
                keep.append(ctypes.create_string_buffer(value.encode("latin-1"), 256))
        pointers = [ctypes.byref(c) if code == 0 else c for c, code in zip(keep, types[1:])]
        if types[0] == 0:
            result = ctypes.c_double(UNWRITTEN)
            getattr(self.lib, export)(ctypes.byref(result), *pointers)
            if result.value == UNWRITTEN:
                raise ValueError(f"{name} wrote no result")
            return result.value
        result = ctypes.create_string_buffer(b"\xAA" * 256, 256)
        getattr(self.lib, export)(result, *pointers)
        return result.value.decode("latin-1")


def evaluate(formula, addin):
    """Evaluates =formula: add-in calls, numbers, quoted texts, + - * /, comparisons,
    parentheses and IF (WENN)."""
    if not formula.startswith("="):
        raise ValueError("a formula starts with =")
    text, pos = formula[1:], 0

    def skip():
        nonlocal pos
        while pos < len(text) and text[pos] == " ":
            pos += 1

    def fail():
        raise ValueError(f"cannot read {formula!r} at {text[pos:]!r}")

    def comparison():
        nonlocal pos
        value = expression()
        skip()
        m = re.compile(r"<=|>=|<>|<|>|=").match(text, pos)
        if not m:
            return value
        pos = m.end()
        right = expression()
        op = m.group(0)
        return {"<": value < right, ">": value > right, "<=": value <= right, ">=": value >= right,
                "=": value == right, "<>": value != right}[op]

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
        m = re.compile(r"[A-ZÄÖÜ][A-ZÄÖÜ0-9]*\(").match(text, pos)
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
            name = m.group(0)[:-1]
            if name in ("IF", "WENN"):
                if len(args) != 3:
                    fail()
                return args[1] if args[0] else args[2]
            return addin.call(name, args)
        m = re.compile(r"[0-9]+(?:\.[0-9]*)?(?:[eE][-+]?[0-9]+)?").match(text, pos)
        if not m:
            fail()
        pos = m.end()
        return float(m.group(0))

    value = comparison()
    skip()
    if pos != len(text):
        fail()
    return value


def shown(value, printed):
    """True when value is what the reference prints as printed."""
    if printed.startswith('"'):
        if not (len(printed) >= 2 and printed.endswith('"')):
            raise ValueError(f"unterminated text {printed!r}")
        return isinstance(value, str) and value == printed[1:-1]
    if isinstance(value, str):
        return False
    if printed == "#NUM!":
        return math.isnan(value)
    if printed == "+inf":
        return value == math.inf
    if not re.fullmatch(r"-?[0-9]+(?:\.[0-9]+)?", printed):
        raise ValueError(f"unreadable result {printed!r}")
    if not math.isfinite(value):
        return False
    decimals = len(printed.split(".")[1]) if "." in printed else 0
    got = f"{value:.{decimals}f}"
    if got.startswith("-") and float(got) == 0:
        got = got[1:]
    return got == printed


def examples(path):
    """(line number, language, formula, printed result) of every example of a document."""
    found = []
    language = None
    with open(path, encoding="utf-8") as f:
        for no, line in enumerate(f, 1):
            stripped = line.strip()
            if stripped.startswith("```"):
                if language is None:
                    info = stripped[3:].strip()
                    language = {"sheet": 0x0409, "sheet-de": 0x0407}.get(info, 0)
                else:
                    language = None
                continue
            if not language or not stripped:
                continue
            if ARROW not in stripped or not stripped.startswith("="):
                raise ValueError(f"{path}:{no}: an example line is =FORMULA {ARROW} RESULT")
            formula, printed = (part.strip() for part in stripped.split(ARROW, 1))
            found.append((no, language, formula, printed))
    return found


def run_in_child(library, language, formula):
    """Evaluates formula in a forked child with a freshly loaded add-in; returns (value, error)."""
    import pickle
    read_end, write_end = os.pipe()
    pid = os.fork()
    if pid == 0:
        os.close(read_end)
        try:
            answer = (evaluate(formula, AddIn(library, language)), None)
        except Exception as e:  # reported to the parent, which fails the example
            answer = (None, str(e))
        with os.fdopen(write_end, "wb") as w:
            pickle.dump(answer, w)
        os._exit(0)
    os.close(write_end)
    with os.fdopen(read_end, "rb") as r:
        data = r.read()
    _, status = os.waitpid(pid, 0)
    if status != 0 or not data:
        return None, f"the evaluation died (status {status})"
    return pickle.loads(data)


def main(argv):
    build = argv[1] if len(argv) > 1 else os.path.join(TOP, "build")
    docs = argv[2:] or [os.path.join(TOP, "docs", "functions.md")]
    library = os.path.join(build, "libskyvane.so")
    if not os.path.exists(library):
        print(f"check_docs: {library} not built", file=sys.stderr)
        return 1
    os.environ["TZ"] = EXAMPLE_ZONE
    os.environ["LC_ALL"] = "C.UTF-8"
    passed = failed = 0
    for doc in docs:
        try:
            found = examples(doc)
        except (OSError, ValueError) as e:
            print(f"check_docs: {e}", file=sys.stderr)
            return 1
        for no, language, formula, printed in found:
            value, error = run_in_child(library, language, formula)
            if error is None and shown(value, printed):
                passed += 1
                continue
            failed += 1
            got = error if error is not None else repr(value)
            print(f"{doc}:{no}: {formula} printed {printed}, the add-in gives {got}")
    if passed + failed == 0:
        print("check_docs: no examples found", file=sys.stderr)
        return 1
    print(f"check_docs: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
