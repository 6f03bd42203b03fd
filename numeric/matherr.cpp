#include "numeric/matherr.hpp"

#include "numeric/constants.hpp"

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstring>

namespace {

int *runtime_errno_location() { return &errno; }

constexpr int kErrorFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

static_assert(sizeof(fenv_t) <= sizeof(_fpustate), "the save area holds the environment");

void count_error() {
  // ercnt only grows and wraps; unsigned arithmetic keeps the wrap defined.
  ercnt = static_cast<int32_t>(static_cast<uint32_t>(ercnt) + 1u);
}

// Saves the floating-point environment (flags, masks, rounding) into
// _fpustate and leaves the unit in its default state: all exceptions masked,
// flags clear.
void save_fp_state() {
  fenv_t env;
  fegetenv(&env);
  std::memcpy(_fpustate, &env, sizeof env);
  fesetenv(FE_DFL_ENV);
}

void restore_fp_state() {
  fenv_t env;
  std::memcpy(&env, _fpustate, sizeof env);
  fesetenv(&env);
}

// The first error of the process: record it and run the hook.
void first_error(int code, bool set_errno, int status) {
  funno = code;
  save_fp_state();
  if (set_errno) *_geterrno() = (status & (FE_DIVBYZERO | FE_OVERFLOW)) ? ERANGE : EDOM;
  if (onerr != nullptr) onerr();
  restore_fp_state();
}

}  // namespace

extern "C" {

void (*onerr)(void) = nullptr;
int32_t funno = 0;
int32_t ercnt = 0;
unsigned char _fpustate[108] = {};
int *(*errno_location_hook)(void) = runtime_errno_location;

void __matherr(int status, int code) {
  count_error();
  if (funno == 0) first_error(code, true, status);
  feclearexcept(FE_ALL_EXCEPT);
}

void __cor_red(int code) {
  count_error();
  if (funno == 0) first_error(code, false, 0);
}

long double __cor_arg(long double x, int code) {
  count_error();
  const long double r = std::fmod(x, _twopil);
  if (funno == 0) first_error(code, false, 0);
  return r;
}

void _seterrno(int *(*fn)(void)) {
  if (fn != nullptr) errno_location_hook = fn;
}

int *_geterrno(void) { return errno_location_hook(); }
}

namespace skyvane {

[[gnu::noinline, gnu::noipa]] void check_fp_status(int code) {
  const int status = fetestexcept(FE_ALL_EXCEPT);
  if (status & kErrorFlags) __matherr(status, code);
}

[[gnu::noinline, gnu::noipa]] bool fp_error_pending() { return fetestexcept(kErrorFlags) != 0; }

}  // namespace skyvane
