// Visibility of the library's and the add-in's names.
//
// SKYVANE_API marks every global function and variable of the library and the
// add-in: visible in the Linux shared object, internal in the Windows DLL, whose
// export list holds the host-facing names only. SKYVANE_HOST marks those
// host-facing names (the catalogue and the worksheet functions).
#pragma once

#if defined(_WIN32)
#define SKYVANE_API
#define SKYVANE_HOST __declspec(dllexport)
#else
#define SKYVANE_API __attribute__((visibility("default")))
#define SKYVANE_HOST __attribute__((visibility("default")))
#endif
