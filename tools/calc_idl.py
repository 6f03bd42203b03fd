#!/usr/bin/env python3
"""Writes the UNO interface of the LibreOffice extension from the add-in's own
catalogue: one method per worksheet function, named by its export name without
"EP_", a double or string per argument as the catalogue's type codes say. The
result is declared any, so a call can also answer with one of LibreOffice's
error codes (a number) where the function's result is a text.

python3 tools/calc_idl.py LIBSKYVANE.so OUT.idl
"""
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "hosts", "libreoffice", "pythonpath"))
import skyvane_library as S  # noqa: E402

# Words the IDL compiler reserves that an argument name could become.
RESERVED = {"any", "attribute", "boolean", "byte", "char", "const", "constants", "double", "enum", "exception",
            "float", "get", "hyper", "in", "inout", "interface", "long", "module", "oneway", "out", "property",
            "published", "raises", "readonly", "sequence", "service", "set", "short", "singleton", "string",
            "struct", "type", "typedef", "union", "unsigned", "void"}


def argument_names(arguments):
    """IDL identifiers (letters and digits) from the English argument names,
    made unique: "center of coordinates" -> centerOfCoordinates."""
    names = []
    for k, (name, _) in enumerate(arguments):
        words = re.findall(r"[a-z0-9]+", name.lower())
        word = "".join([words[0]] + [w.capitalize() for w in words[1:]]) if words else "argument"
        if word[0].isdigit() or word in RESERVED or word in names:
            word = f"{word}{k + 1}"
        names.append(word)
    return names


def interface(library):
    lines = [
        "// Written by tools/calc_idl.py from the add-in's catalogue; do not edit.",
        "#include <com/sun/star/uno/XInterface.idl>",
        "",
        "module org { module skyvane { module calc {",
        "",
        "interface XFunctions : com::sun::star::uno::XInterface",
        "{",
    ]
    for f in library.functions:
        english = f.texts[S.ENGLISH]
        kinds = ["double" if t == S.NUMBER else "string" for t in f.types[1:]]
        args = ", ".join(f"[in] {kind} {name}" for kind, name in zip(kinds, argument_names(english.arguments)))
        lines.append(f"    // {english.display}")
        lines.append(f"    any {f.method}({args});")
    lines += ["};", "", "}; }; };", ""]
    return "\n".join(lines)


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    text = interface(S.Library(sys.argv[1]))
    with open(sys.argv[2], "w", encoding="utf-8") as out:
        out.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
