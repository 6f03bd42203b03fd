// Whether the light-time correction is repeated until it settles: the Linux
// build repeats it at full precision, the Windows build makes one step.
#pragma once

namespace skyvane {

bool light_time_repeats();

}  // namespace skyvane
