#!/usr/bin/env python3
"""Checks every example of the function reference against the built add-in.

    python3 tools/check_docs.py [BUILD_DIR] [DOC.md ...]

BUILD_DIR defaults to build/, the documents to docs/functions.md. An example is
a line of a fenced code block whose info string is `sheet` (English host) or
`sheet-de` (German host):

    =EASTER(2027)                                   → 46488

Left of the arrow stands the formula as a user types it (names in upper case,
arguments separated by ';'), right of it the result the reference prints. The
English examples write numbers with a decimal point, the German ones with a
decimal comma, in the formula and in the result, as a German user types and
sees them (a decimal point there is refused: German Calc reads -13.405 as
-13405 and 52.52 as a name). The printed results:

    a number        the result rounded to as many decimals as are printed
    "text"          a text result, character for character
    #NUM!           the failure value, NaN (#ZAHL! in German Calc)
    +inf            positive infinity (an event that does not happen; Calc
                    shows #NUM! for it)
    TRUE, FALSE     a truth value (WAHR, FALSCH in the German examples)

Every example is computed in a fresh add-in, loaded with ctypes and started as
the host starts it (SetLanguage, GetFunctionCount, the catalogue), under the
time zone CET-1 and the C.UTF-8 locale; nested calls, numbers and quoted
texts, +, -, *, /, & between texts, comparisons, parentheses, IF (WENN),
ISERROR (ISTFEHLER) and CHAR (ZEICHEN) are evaluated as a spreadsheet does,
which passes a NaN or an infinite argument on as an error without calling the
function. tests/calc/docs.py computes the same
examples in LibreOffice Calc. Exit status 1 when any example differs.
"""
import math
import os
import re
import sys

from direct_calls import ENGLISH, GERMAN, AddIn, evaluate

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ARROW = "→"
EXAMPLE_ZONE = "CET-1"
# The host language of each kind of example block and the decimal separator
# of its numbers.
BLOCKS = {"sheet": ENGLISH, "sheet-de": GERMAN}
DECIMAL = {ENGLISH: ".", GERMAN: ","}
TRUTH = {ENGLISH: ("TRUE", "FALSE"), GERMAN: ("WAHR", "FALSCH")}


def shown(value, printed, language=ENGLISH):
    """True when value is what the reference prints as printed in an example
    of the language given."""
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
    if printed in TRUTH[language]:
        return value == (printed == TRUTH[language][0])
    point = DECIMAL[language]
    if not re.fullmatch(r"-?[0-9]+(?:" + re.escape(point) + r"[0-9]+)?", printed):
        raise ValueError(f"unreadable result {printed!r}")
    if not math.isfinite(value):
        return False
    decimals = len(printed.split(point)[1]) if point in printed else 0
    got = f"{value:.{decimals}f}".replace(".", point)
    if got.startswith("-") and float(got.replace(point, ".")) == 0:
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
                    language = BLOCKS.get(info, 0)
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
            answer = (evaluate(formula, AddIn(library, language), DECIMAL[language]), None)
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
            try:
                if error is None and shown(value, printed, language):
                    passed += 1
                    continue
            except ValueError as e:
                error = str(e)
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
