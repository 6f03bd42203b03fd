// The dates and angle unit of the worksheet tests, written out independently
// of the add-in's own constants: host serial day numbers count days since
// 1899 December 30, 0h, Julian day 2415018.5.
#pragma once

namespace skyvane::test {

inline constexpr double jd_of_serial_zero = 2415018.5;
inline constexpr double j2000 = 36526.5;  // 2000 January 1, 12h
inline constexpr double degree = 3.141592653589793 / 180;

constexpr double serial_of_jd(double jd) { return jd - jd_of_serial_zero; }

}  // namespace skyvane::test
