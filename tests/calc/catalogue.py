#!/usr/bin/python3
"""Checks the add-in's catalogue as LibreOffice Calc reads it: every function's
name, description and argument names and descriptions in the host's function list
(UNO FunctionDescriptions) must be what the add-in itself answers, with the
display names upper-cased by the adapter.

    catalogue.py --build DIR --lang en|de

Runs LibreOffice headless on a private profile made by scripts/calc's set-up.
"""
import argparse
import ctypes
import os
import subprocess
import sys
import tempfile
import time

import uno  # Debian python3-uno

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def direct_catalogue(path, language):
    lib = ctypes.CDLL(path)
    lang = ctypes.c_uint16(language)
    lib.SetLanguage(ctypes.byref(lang))
    count = ctypes.c_uint16(0)
    lib.GetFunctionCount(ctypes.byref(count))
    functions = {}
    for no in range(count.value):
        n = ctypes.c_uint16(no)
        export, display = ctypes.create_string_buffer(256), ctypes.create_string_buffer(256)
        types, k = (ctypes.c_int32 * 16)(*([5] * 16)), ctypes.c_uint16(0)
        lib.GetFunctionData(ctypes.byref(n), export, ctypes.byref(k), types, display)
        texts = []
        for p in range(k.value):
            pp = ctypes.c_uint16(p)
            a, b = ctypes.create_string_buffer(256), ctypes.create_string_buffer(256)
            lib.GetParameterDescription(ctypes.byref(n), ctypes.byref(pp), a, b)
            texts.append((a.value.decode("latin-1"), b.value.decode("latin-1")))
        functions[display.value.decode("latin-1").upper()] = texts
    return functions


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", default=os.path.join(TOP, "build"))
    ap.add_argument("--lang", default="en", choices=["en", "de"])
    opts = ap.parse_args()
    expected = direct_catalogue(os.path.join(opts.build, "libskyvane.so"), 0x0407 if opts.lang == "de" else 0x0409)

    work = tempfile.mkdtemp()
    env = dict(os.environ, SKYVANE_CALC_KEEP=work)
    # scripts/calc --setup only prepares the private profile and add-in folder.
    subprocess.run([os.path.join(TOP, "scripts", "calc"), "--lang", opts.lang, "--build", opts.build, "--setup", work],
                   check=True)
    pipe = f"skyvane{os.getpid()}"
    office = subprocess.Popen(["soffice", f"-env:UserInstallation=file://{work}/profile", "--headless", "--norestore",
                               f"--accept=pipe,name={pipe};urp;"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        resolver = uno.getComponentContext().ServiceManager.createInstanceWithContext(
            "com.sun.star.bridge.UnoUrlResolver", uno.getComponentContext())
        for _ in range(120):
            try:
                ctx = resolver.resolve(f"uno:pipe,name={pipe};urp;StarOffice.ComponentContext")
                break
            except Exception:
                time.sleep(0.5)
        else:
            print("catalogue.py: LibreOffice did not answer")
            return 1
        smgr = ctx.ServiceManager
        descriptions = smgr.createInstanceWithContext("com.sun.star.sheet.FunctionDescriptions", ctx)
        seen = {}
        for i in range(descriptions.getCount()):
            props = {p.Name: p.Value for p in descriptions.getByIndex(i)}
            seen[props["Name"]] = props
        failures = 0

        def clean(text):
            # LibreOffice takes each 256-byte buffer whole (the zero bytes after
            # the text included) and appends the add-in's file to the description.
            return text.split("\0", 1)[0].split("\n( AddIn:", 1)[0]

        for name, texts in expected.items():
            got = seen.get(name)
            if got is None:
                print(f"MISSING {name}")
                failures += 1
                continue
            args = [(clean(a.Name), clean(a.Description)) for a in got["Arguments"]]
            if clean(got["Description"]) != texts[0][1] or args != texts[1:]:
                print(f"MISMATCH {name}: {clean(got['Description'])!r} {args!r} != {texts!r}"[:400])
                failures += 1
        print(f"catalogue ({opts.lang}): {len(expected)} functions, {failures} mismatches")
        try:
            smgr.createInstanceWithContext("com.sun.star.frame.Desktop", ctx).terminate()
        except Exception:
            pass
        return 1 if failures else 0
    finally:
        try:
            office.wait(timeout=20)
        except subprocess.TimeoutExpired:
            office.kill()
        subprocess.run(["rm", "-rf", work])


if __name__ == "__main__":
    sys.exit(main())
