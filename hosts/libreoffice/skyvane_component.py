"""The skyvane worksheet functions as a LibreOffice Calc add-in (a UNO
component of the service com.sun.star.sheet.AddIn).

Calc learns the functions from the interface org.skyvane.calc.XFunctions (the
type library skyvane.rdb of this extension, written from the add-in's own
catalogue) and asks this component for their display names, descriptions and
argument texts in its interface language; every text comes from the add-in's
catalogue calls, English or German. A worksheet call goes straight to the
add-in, loaded with ctypes from the extension's folder (libskyvane.so, or the
64-bit skyvane.dll on Windows).

The component is Python rather than C++ against the SDK so that one
extension serves LibreOffice on Linux and on Windows (which ships its own
Python): only the add-in library differs, and ctypes loads either.

A cell stores the programmatic name org.skyvane.calc.Functions.<method>,
<method> being the function's export name without "EP_" (easter, visible ...),
so a saved sheet opens in any interface language.
"""
import os

import unohelper
from com.sun.star.lang import Locale, XLocalizable, XServiceInfo, XServiceName
from com.sun.star.sheet import XAddIn
from org.skyvane.calc import XFunctions

import skyvane_library

IMPLEMENTATION = "org.skyvane.calc.Functions"
SERVICES = ("com.sun.star.sheet.AddIn", IMPLEMENTATION)
CATEGORY = "Add-In"

LIBRARY = skyvane_library.bundled_library(os.path.dirname(os.path.abspath(__file__)))
FUNCTIONS = {f.method: f for f in LIBRARY.functions}


def catalogue_language(locale):
    return skyvane_library.GERMAN if locale.Language == "de" else skyvane_library.ENGLISH


class Functions(unohelper.Base, XAddIn, XServiceName, XServiceInfo, XLocalizable, XFunctions):
    def __init__(self, ctx):
        self.ctx = ctx
        self.locale = Locale("en", "US", "")
        self.language = skyvane_library.ENGLISH

    # XLocalizable: the language of the catalogue texts. Calc gives its
    # interface language first, then en-US to learn the English names; the
    # worksheet calls keep the first, as a host of the classic interface gives
    # its interface language to SetLanguage once.
    def setLocale(self, locale):
        self.locale = locale
        self.language = catalogue_language(locale)
        if LIBRARY.language is None:
            LIBRARY.set_language(self.language)

    def getLocale(self):
        return self.locale

    # XServiceName
    def getServiceName(self):
        return IMPLEMENTATION

    # XServiceInfo
    def getImplementationName(self):
        return IMPLEMENTATION

    def supportsService(self, name):
        return name in SERVICES

    def getSupportedServiceNames(self):
        return SERVICES

    # XAddIn
    def _texts(self, programmatic):
        function = FUNCTIONS.get(programmatic)
        return function.texts[self.language] if function else None

    def getProgrammaticFuntionName(self, display):
        wanted = display.upper()
        for function in LIBRARY.functions:
            if function.texts[self.language].display.upper() == wanted:
                return function.method
        return ""

    def getDisplayFunctionName(self, programmatic):
        texts = self._texts(programmatic)
        return texts.display if texts else ""

    def getFunctionDescription(self, programmatic):
        texts = self._texts(programmatic)
        return texts.description if texts else ""

    def _argument(self, programmatic, number):
        texts = self._texts(programmatic)
        if texts and 0 <= number < len(texts.arguments):
            return texts.arguments[number]
        return ("", "")

    def getDisplayArgumentName(self, programmatic, number):
        return self._argument(programmatic, number)[0]

    def getArgumentDescription(self, programmatic, number):
        return self._argument(programmatic, number)[1]

    def getProgrammaticCategoryName(self, programmatic):
        return CATEGORY

    def getDisplayCategoryName(self, programmatic):
        return CATEGORY


# The worksheet functions of XFunctions, one method each.
for _function in LIBRARY.functions:
    setattr(Functions, _function.method, staticmethod(LIBRARY.caller(_function)))

g_ImplementationHelper = unohelper.ImplementationHelper()
g_ImplementationHelper.addImplementation(Functions, IMPLEMENTATION, SERVICES)
