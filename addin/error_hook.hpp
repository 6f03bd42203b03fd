// The math-error hook that the start-up installs.
#pragma once

// Linux build: installs the library's message writer _popup as onerr. The
// Windows build installs nothing, so math errors are counted but not shown.
void install_error_hook();
