#!/usr/bin/env bash
# CI: the Windows DLL. Cross-builds skyvane.dll for x86-64 and i686 with
# MinGW-w64, checks that each exports exactly the host's 26 names and imports
# nothing beyond the system's C runtime, and runs the Windows test program
# under wine against the record of the Linux build (the x86-64 DLL always, the
# i686 DLL when 32-bit wine is there, which .ci/install.sh tries for).
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=.ci/need.sh
. .ci/need.sh
need cmake g++ x86_64-w64-mingw32-g++ i686-w64-mingw32-g++
jobs=$(nproc)

wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
wine32=/usr/lib/wine/wine
[ -x "$wine32" ] || wine32=$(command -v wine || true)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

# The Linux build's record of the shared host-level cases, in a zone with
# daylight saving (summer time there in January) and the C numeric locale.
export TZ=Australia/Sydney LC_ALL=C
# The Linux build of the record has a folder of its own, so that build/ stays
# as the tests built it.
linux=build-win-record
cmake -S . -B "$linux" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSKYVANE_BENCH=OFF
cmake --build "$linux" -j "$jobs" --target skyvane skyvane_addin_tests
record=$PWD/$linux/host_cases_linux.txt
SKYVANE_HOST_CASES_OUT=$record "$linux/tests/skyvane_addin_tests" --gtest_filter='HostCases.*'

expected_exports=$(printf '%s\n' GetFunctionCount GetFunctionData GetParameterDescription SetLanguage \
  EP_date2 EP_easter EP_dms EP_hms EP_datime EP_timezone EP_position EP_visible EP_physical EP_rotation \
  EP_besseldn EP_lunation EP_moonphase EP_apside EP_moonapside EP_node EP_moonnode EP_tropic \
  EP_moonmaxdecl EP_eclipse EP_ecltype EP_season | sort)

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

status=0
for arch in x86_64 i686; do
  dir=build-win-$arch
  cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE="cmake/mingw-$arch.cmake" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSKYVANE_BENCH=OFF
  cmake --build "$dir" -j "$jobs"
  dll=$dir/skyvane.dll

  exports=$("$arch-w64-mingw32-objdump" -p "$dll" |
    sed -n '/\[Ordinal\/Name Pointer\] Table/,/^$/p' | sed -n 's/^\s*\[ *[0-9]*\] //p' | sort)
  if [ "$exports" != "$expected_exports" ]; then
    echo "$dll: the export list is not the host's 26 names:"
    diff <(echo "$expected_exports") <(echo "$exports") || true
    status=1
  fi
  imports=$("$arch-w64-mingw32-objdump" -p "$dll" | sed -n 's/^\s*DLL Name: //p' | sort -u | tr '\n' ' ')
  if [ "$imports" != "KERNEL32.dll msvcrt.dll " ]; then
    echo "$dll: imports $imports(expected KERNEL32.dll and msvcrt.dll only)"
    status=1
  fi
  # No math-error message writer in the Windows build.
  if "$arch-w64-mingw32-nm" "$dll" | grep -qE ' _{1,2}popup$'; then
    echo "$dll: contains the math-error message writer"
    status=1
  fi
  echo "$dll: exports and imports checked"

  loader=$wine64
  [ "$arch" = i686 ] && loader=$wine32
  if [ -n "$loader" ] && [ -x "$loader" ]; then
    WINEPREFIX=$prefix/$arch WINEDEBUG=-all "$loader" "$dir/skyvane_windows_tests.exe" "$record" || status=1
    WINEPREFIX=$prefix/$arch "$wineserver" -w || true
  else
    echo "$dir: no wine for $arch, the test program is not run"
    [ "$arch" = x86_64 ] && status=1
  fi
done
exit $status
