// Reporting of floating-point errors: the error routine, its counters, the
// hook and the message writer of the Linux build.
#pragma once

#include <cstdint>

#include "numeric/export.hpp"

extern "C" {

// Hook called for the first math error of the process; null means none.
SKYVANE_API extern void (*onerr)(void);
// Code of the first math error; set once while it is 0, never reset.
SKYVANE_API extern int32_t funno;
// Number of reported errors and incomplete reductions; only grows (wraps).
SKYVANE_API extern int32_t ercnt;
// The floating-point environment saved while the hook runs.
SKYVANE_API extern unsigned char _fpustate[108];
// Where the library finds errno; set by _seterrno, called by _geterrno.
SKYVANE_API extern int *(*errno_location_hook)(void);

// The error routine. status: the floating-point exception flags the helper
// read (FE_* bits); code: the helper's error code. Counts the error; for the
// first error of the process records code in funno, sets errno to ERANGE
// (division by zero or overflow) or EDOM (anything else) and calls onerr with
// the floating-point environment saved around the call. Then clears the
// exception flags.
SKYVANE_API void __matherr(int status, int code);

// Reports one incomplete step of an angle reduction: counts it and, for the
// first error, records code and calls onerr; leaves errno and the flags alone.
SKYVANE_API void __cor_red(int code);

// x reduced completely modulo _twopil (remainder with the sign of x, below
// 2 pi in magnitude), reported as __cor_red does.
SKYVANE_API long double __cor_arg(long double x, int code);

// The Linux build's hook: writes "\r\nZELIB" with funno as five digits, ": "
// and a German message chosen by errno to file descriptor 2.
SKYVANE_API void _popup(void);

// Stores fn in errno_location_hook; a null fn is ignored.
SKYVANE_API void _seterrno(int *(*fn)(void));
// The address of errno, through errno_location_hook.
SKYVANE_API int *_geterrno(void);
}

namespace skyvane {

// The status test every helper with an error code ends with: reads the
// accumulated exception flags and hands invalid operation, division by zero
// and overflow to __matherr under code. Not inlined, so the compiler cannot
// move the helper's floating-point work across the flag read.
[[gnu::noinline, gnu::noipa]] void check_fp_status(int code);

// Whether invalid operation, division by zero or overflow is pending.
[[gnu::noinline, gnu::noipa]] bool fp_error_pending();

// Makes x materialise here: the computation of x cannot sink below a later
// status test.
template <class T>
inline void fp_barrier(T &x) {
  asm volatile("" : "+m"(x));
}

}  // namespace skyvane
