/*
 * Checks how math errors are reported. __matherr turns floating-point flags into errno, while
 * __cor_red leaves errno and the flags alone; either way ercnt counts the report, and the first
 * one sets funno and calls onerr. The tests prepare flags or errno, trigger a report and then look
 * at which of these values changed. _popup takes funno and errno as they stand and writes its text
 * to fd 2.
 */
#include "numeric/matherr.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cfenv>
#include <cmath>
#include <string>
#include <unistd.h>

#include "matherr_state.hpp"
#include "numeric/constants.hpp"
#include "numeric/vectors.hpp"

namespace {

class MathErr : public MathErrState {};

TEST_F(MathErr, OnlyTheFirstErrorIsRecordedAndShown) {
  const double zero[3] = {0, 0, 0};
  double out[3];
  univec(zero, out);
  EXPECT_EQ(funno, 9236);
  EXPECT_EQ(errno_in_hook, ERANGE);
  EXPECT_EQ(hook_calls, 1);

  // From here errno must stay 0: a later error is counted but does not touch errno or funno, nor
  // call the hook.
  errno = 0;
  const double inf[3] = {HUGE_VAL, 0, 0};
  cart(inf, out);  // inf * cos(0) * sin(0) is invalid
  EXPECT_EQ(funno, 9236);
  EXPECT_EQ(hook_calls, 1);
  EXPECT_EQ(errno, 0);
  EXPECT_EQ(ercnt, 2);
}

TEST_F(MathErr, WithoutHookTheErrorIsStillRecorded) {
  onerr = nullptr;
  __matherr(FE_INVALID, 6692);
  EXPECT_EQ(funno, 6692);
  EXPECT_EQ(errno, EDOM);
  EXPECT_EQ(ercnt, 1);
}

TEST_F(MathErr, HookRunsInAFreshEnvironmentThatIsRestoredAfterIt) {
  // Static because only a lambda that captures nothing converts to the plain function pointer
  // onerr.
  static int rounding_in_hook;
  onerr = [] {
    rounding_in_hook = fegetround();
    counting_hook();
  };
  fesetround(FE_DOWNWARD);
  feraiseexcept(FE_OVERFLOW | FE_INEXACT);
  __matherr(fetestexcept(FE_ALL_EXCEPT), 1300);
  const int rounding_after = fegetround();
  fesetround(FE_TONEAREST);
  EXPECT_EQ(rounding_in_hook, FE_TONEAREST);
  EXPECT_EQ(flags_in_hook, 0);
  EXPECT_EQ(errno_in_hook, ERANGE);
  EXPECT_EQ(rounding_after, FE_DOWNWARD);
  EXPECT_EQ(fetestexcept(FE_ALL_EXCEPT), 0);  // the report clears the flags
}

TEST_F(MathErr, IncompleteReductionReportsWithoutErrnoOrClearingFlags) {
  errno = 0;
  feraiseexcept(FE_INEXACT);
  __cor_red(1316);
  EXPECT_EQ(funno, 1316);
  EXPECT_EQ(hook_calls, 1);
  EXPECT_EQ(errno, 0);
  EXPECT_NE(fetestexcept(FE_INEXACT), 0);

  const long double r = __cor_arg(-1e25L, 1300);
  EXPECT_EQ(r, std::fmod(-1e25L, _twopil));
  EXPECT_EQ(ercnt, 2);
  EXPECT_EQ(hook_calls, 1);
}

int *other_errno_location() {
  static int value;
  return &value;
}

TEST_F(MathErr, ErrnoLocationHookIgnoresNull) {
  int *(*const saved)(void) = errno_location_hook;
  _seterrno(nullptr);
  EXPECT_EQ(errno_location_hook, saved);
  EXPECT_EQ(_geterrno(), &errno);

  _seterrno(other_errno_location);
  errno = 0;
  __matherr(FE_DIVBYZERO, 6708);
  EXPECT_EQ(*other_errno_location(), ERANGE);
  EXPECT_EQ(errno, 0);
  // The fixture does not reset this hook, so it has to be put back here for later tests.
  _seterrno(saved);
}

// Runs _popup with fd 2 on a pipe and returns what it wrote.
std::string popup_output(int code, int err) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  const int saved = dup(2);
  dup2(fds[1], 2);
  funno = code;
  errno = err;
  _popup();
  dup2(saved, 2);
  close(saved);
  // Fd 2 is already restored, so this closes the last write end; with one left open, read would
  // wait for ever instead of returning 0.
  close(fds[1]);
  std::string text;
  char buf[256];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  return text;
}

TEST_F(MathErr, PopupWritesTheGermanMessage) {
  struct Case {
    int code, err;
    std::string expected;
  };
  // errno picks the sentence, 0 giving the one on the permitted range, and the code is padded to
  // five digits.
  const Case cases[] = {
      {6692, EDOM, "\r\nZELIB06692: Ein Argument ist ungueltig.\r\n\r\n"},
      {9236, ERANGE, "\r\nZELIB09236: Das Ergebnis ueberschreitet den darstellbaren Bereich.\r\n\r\n"},
      {1316, 0, "\r\nZELIB01316: Ein Argument ueberschreitet den zulaessigen Bereich.\r\n\r\n"},
      {1234567, EDOM, "\r\nZELIB34567: Ein Argument ist ungueltig.\r\n\r\n"},  // the last five digits
  };
  for (const Case &c : cases) EXPECT_EQ(popup_output(c.code, c.err), c.expected) << c.code;
}

}  // namespace
