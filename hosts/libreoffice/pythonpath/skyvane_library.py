"""The skyvane add-in loaded with ctypes and driven the way a host of its
classic interface drives it: SetLanguage, GetFunctionCount, GetFunctionData and
GetParameterDescription for the catalogue, then the worksheet functions through
plain pointers, the result's first.

The add-in speaks ISO 8859-1 in 256-byte buffers; callers here speak Python
strings. Texts going in are converted with '?' for every character outside
ISO 8859-1; a text argument of 256 bytes or more is refused, as a host of the
classic interface refuses it (the add-in never sees it), and so is a text that
holds a NUL character, which the add-in's C strings would end there (the rest
of the text would go unread).

Used by the LibreOffice component (skyvane_component.py) and by the build's
interface writer (tools/calc_idl.py); it needs nothing but the standard library.
"""
from __future__ import annotations

import ctypes
import os
import struct
import sys
from typing import Callable, Sequence, Union

# A host value: what a cell gives an argument and a worksheet function answers.
Value = Union[float, str]

NUMBER = 0
TEXT = 1
ENGLISH = 0x0409
GERMAN = 0x0407
BUFFER = 256
MAX_PARAMETERS = 16
# What a host pre-fills the type list with: no parameter.
UNSET = 5

# A number result that tells LibreOffice "string overflow" (its error 513):
# a quiet NaN carrying the error code, the form in which LibreOffice passes
# errors as numbers. The classic host shows this for a text argument that does
# not fit the add-in's buffer.
STRING_OVERFLOW = struct.unpack("<d", struct.pack("<Q", 0x7FF8000000000000 | 513))[0]
# The same for LibreOffice's error 502, invalid argument: a text argument that
# holds a NUL character.
INVALID_ARGUMENT = struct.unpack("<d", struct.pack("<Q", 0x7FF8000000000000 | 502))[0]


def method_name(export_name: str) -> str:
    """The stable programmatic name of a worksheet function: its export name
    without the "EP_" prefix ("EP_easter" -> "easter")."""
    return export_name[3:] if export_name.startswith("EP_") else export_name


def library_file() -> str:
    """The add-in's file name on this platform."""
    return "skyvane.dll" if sys.platform == "win32" else "libskyvane.so"


def to_addin(text: object) -> bytes:
    """A host text as the add-in's ISO 8859-1 bytes."""
    return str(text).encode("latin-1", "replace")


def from_addin(data: bytes) -> str:
    return data.decode("latin-1")


class Texts:
    """One function's catalogue texts in one language."""

    def __init__(self, display: str, description: str, arguments: list[tuple[str, str]]) -> None:
        self.display = display
        self.description = description
        self.arguments = arguments  # [(name, description)], one per argument


class Function:
    """One worksheet function: export name, type codes (the result's first) and
    its texts by language."""

    def __init__(self, export_name: str, types: list[int]) -> None:
        self.export_name = export_name
        self.method = method_name(export_name)
        self.types = types
        self.texts: dict[int, Texts] = {}


class Library:
    """The loaded add-in and its catalogue in English and German."""

    def __init__(self, path: str, languages: Sequence[int] = (ENGLISH, GERMAN)) -> None:
        # PyDLL keeps Python's lock during every call: the add-in's state is
        # process-wide, so no two calls may run at once.
        self.lib = ctypes.PyDLL(path)
        self.functions: list[Function] = []
        for language in languages:
            self._read_catalogue(language)
        # The language of the worksheet calls, None until set_language.
        self.language: int | None = None

    def set_language(self, language: int) -> None:
        """The language of the worksheet calls (texts such as the eclipse types
        depend on it)."""
        self.lib.SetLanguage(ctypes.byref(ctypes.c_uint16(language)))
        self.language = language

    def _read_catalogue(self, language: int) -> None:
        self.lib.SetLanguage(ctypes.byref(ctypes.c_uint16(language)))
        count = ctypes.c_uint16(0)
        self.lib.GetFunctionCount(ctypes.byref(count))
        first = not self.functions
        for no in range(count.value):
            number = ctypes.c_uint16(no)
            export_name = ctypes.create_string_buffer(BUFFER)
            display = ctypes.create_string_buffer(BUFFER)
            types = (ctypes.c_int32 * MAX_PARAMETERS)(*([UNSET] * MAX_PARAMETERS))
            params = ctypes.c_uint16(0)
            self.lib.GetFunctionData(ctypes.byref(number), export_name, ctypes.byref(params), types, display)
            if first:
                self.functions.append(Function(from_addin(export_name.value), list(types[: params.value])))
            function = self.functions[no]
            texts = []
            for k in range(params.value):
                parameter = ctypes.c_uint16(k)
                name = ctypes.create_string_buffer(BUFFER)
                description = ctypes.create_string_buffer(BUFFER)
                self.lib.GetParameterDescription(ctypes.byref(number), ctypes.byref(parameter), name, description)
                texts.append((from_addin(name.value), from_addin(description.value)))
            function.texts[language] = Texts(from_addin(display.value), texts[0][1], texts[1:])

    def caller(self, function: Function) -> Callable[..., Value]:
        """A Python function that calls the worksheet function with host values
        (numbers and strings) and returns the result as a float or a str."""
        fn = getattr(self.lib, function.export_name)
        fn.restype = None
        kinds = tuple(function.types[1:])
        count = len(kinds)
        double = ctypes.c_double
        byref = ctypes.byref
        text_buffer = ctypes.create_string_buffer
        text_result = function.types[0] == TEXT

        def call(*args: Value) -> Value:
            if len(args) != count:
                raise TypeError(f"{function.method}: {len(args)} arguments, {count} expected")
            cells = []
            for kind, value in zip(kinds, args):
                if kind == NUMBER:
                    cells.append(byref(double(value)))
                else:
                    data = to_addin(value)
                    if len(data) >= BUFFER:
                        return STRING_OVERFLOW
                    if b"\0" in data:
                        return INVALID_ARGUMENT
                    cells.append(text_buffer(data, BUFFER))
            if text_result:
                result = text_buffer(BUFFER)
                fn(result, *cells)
                return from_addin(result.value)
            result = double(0.0)
            fn(byref(result), *cells)
            return result.value

        call.__name__ = function.method
        return call


def bundled_library(folder: str) -> Library:
    """The add-in shipped beside the component in folder, for this platform."""
    if sys.platform == "win32" and ctypes.sizeof(ctypes.c_void_p) != 8:
        raise OSError("skyvane: the extension carries the 64-bit skyvane.dll only")
    path = os.path.join(folder, library_file())
    if not os.path.exists(path):
        raise OSError(f"skyvane: {path} is not part of this extension")
    return Library(path)
