"""A headless LibreOffice Calc with skyvane.oxt installed into a private profile
(made by scripts/calc --setup), driven through python3-uno over a named pipe of its own,
and how a computed cell compares with the direct call of the add-in
(tools/direct_calls.py, which the sheet tests import beside this module).
"""
import math
import os
import shutil
import subprocess
import sys
import tempfile
import time

import uno  # Debian python3-uno
from com.sun.star.beans import PropertyValue

TOP = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(TOP, "tools"))
from direct_calls import INVALID, OVERFLOW  # noqa: E402


def properties(**values):
    out = []
    for name, value in values.items():
        p = PropertyValue()
        p.Name, p.Value = name, value
        out.append(p)
    return tuple(out)


def file_url(path):
    return uno.systemPathToFileUrl(os.path.abspath(path))


class Office:
    """One LibreOffice process in the English or German interface, with the
    extension or (extension=False) on a new profile without it. The locale
    setting is English (decimal point in formulas) unless locale="de-DE"
    (decimal comma)."""

    def __init__(self, build, lang, extension=True, locale="en-US"):
        self.lang = lang
        self.work = tempfile.mkdtemp(prefix="skyvane-calc-")
        if extension:
            subprocess.run([os.path.join(TOP, "scripts", "calc"), "--lang", lang, "--locale", locale,
                            "--build", build, "--setup", self.work], check=True)
            # What `unopkg list` showed of the new profile.
            with open(os.path.join(self.work, "unopkg-list.txt"), encoding="utf-8") as f:
                self.listed = f.read()
        else:
            self.listed = None
        # A pipe named after the office's own work folder: no other process
        # (another test run on the same machine) can answer in its place, as
        # one that took a probed TCP port could.
        self.pipe = "skyvane-" + os.path.basename(self.work)
        self.process = subprocess.Popen(
            ["soffice", f"-env:UserInstallation=file://{self.work}/profile", "--headless", "--invisible",
             "--norestore", "--nologo", f"--accept=pipe,name={self.pipe};urp;"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", local)
        for _ in range(240):
            try:
                self.ctx = resolver.resolve(
                    f"uno:pipe,name={self.pipe};urp;StarOffice.ComponentContext")
                break
            except Exception:
                if self.process.poll() is not None:
                    raise RuntimeError("LibreOffice ended before it answered")
                time.sleep(0.25)
        else:
            self.close()
            raise RuntimeError("LibreOffice did not answer")
        self.smgr = self.ctx.ServiceManager
        self.desktop = self.smgr.createInstanceWithContext("com.sun.star.frame.Desktop", self.ctx)

    def service(self, name):
        return self.smgr.createInstanceWithContext(name, self.ctx)

    def load(self, path, **filter_properties):
        return self.desktop.loadComponentFromURL(file_url(path), "_blank", 0,
                                                 properties(Hidden=True, **filter_properties))

    def load_csv(self, path):
        """A sheet of formulas in CSV (or TSV), UTF-8, as the user's CSV import
        reads it. A copy is loaded, so no lock file is left beside the original."""
        copy = os.path.join(self.work, os.path.basename(path))
        shutil.copyfile(path, copy)
        separator = 9 if path.endswith(".tsv") else 44
        doc = self.load(copy, FilterName="Text - txt - csv (StarCalc)", FilterOptions=f"{separator},34,76,1")
        if doc is None:
            raise RuntimeError(f"LibreOffice could not load {path}")
        return doc

    def new_sheet(self):
        return self.desktop.loadComponentFromURL("private:factory/scalc", "_blank", 0, properties(Hidden=True))

    def close(self):
        try:
            self.desktop.terminate()
        except Exception:
            pass
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def save(doc, path, filter_name):
    doc.storeToURL(file_url(path), properties(FilterName=filter_name))


# Calc shows its error 513, string overflow, for a text argument that does not
# fit the host's buffer, as a host of the classic interface does.
STRING_OVERFLOW_ERROR = 513
# Its error 502, invalid argument, for a text argument that holds a NUL
# character (the extension refuses it).
INVALID_ARGUMENT_ERROR = 502

# What Calc shows for a number result that is not a number (its error 503), in
# the English and the German interface.
NOT_A_NUMBER_SHOWN = ("#NUM!", "#ZAHL!")


def text_result(cell):
    """Whether a formula cell's result is a text (com.sun.star.sheet.FormulaResult.STRING)."""
    return cell.getPropertyValue("FormulaResultType2") == 2


def cell_matches(cell, direct):
    """A computed cell against the direct call: the same text, the very same
    number, or an error shown as #NUM! where the direct call gives no number."""
    if direct is OVERFLOW:
        return cell.getError() == STRING_OVERFLOW_ERROR
    if direct is INVALID:
        return cell.getError() == INVALID_ARGUMENT_ERROR
    if isinstance(direct, str):
        return cell.getError() == 0 and text_result(cell) and cell.getString() == direct
    if math.isnan(direct) or math.isinf(direct):
        return cell.getError() != 0 and cell.getString() in NOT_A_NUMBER_SHOWN
    return cell.getError() == 0 and not text_result(cell) and cell.getValue() == direct
