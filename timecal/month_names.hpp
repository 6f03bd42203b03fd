// Month abbreviations of the date scanner and the date formatter.
#pragma once

#include "numeric/export.hpp"

extern "C" {

// German month abbreviations, January first: "Jan", "Feb", "Mrz", ... "Dez".
SKYVANE_API extern const char *const mname[12];
// English month abbreviations, January first: "Jan", "Feb", "Mar", ... "Dec";
// a name equal in both languages is the same text as in mname.
SKYVANE_API extern const char *const m2name[12];
}
