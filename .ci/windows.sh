#!/usr/bin/env bash
# CI: the Windows DLL. Cross-builds skyvane.dll for x86-64 and i686 with
# MinGW-w64, checks that each exports exactly the host's 26 names and imports
# nothing beyond the system's C runtime, and runs the Windows test program
# under wine against the record of the Linux build (the x86-64 DLL always, the
# i686 DLL when a 32-bit wine installs).
set -euo pipefail
cd "$(dirname "$0")/.."

SUDO=
[ "$(id -u)" -ne 0 ] && SUDO=sudo
packages="cmake g++ make libgtest-dev g++-mingw-w64-x86-64-win32 g++-mingw-w64-i686-win32 wine64"
# shellcheck disable=SC2086
if ! dpkg -s $packages >/dev/null 2>&1; then
  $SUDO apt-get update -q
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $packages
fi
# 32-bit wine needs the i386 architecture; without it the i686 DLL is only
# built and its exports checked.
if ! dpkg -s wine32:i386 >/dev/null 2>&1; then
  if { $SUDO dpkg --add-architecture i386 && $SUDO apt-get update -q &&
       DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends wine32:i386; } >/dev/null 2>&1; then
    echo "32-bit wine installed"
  else
    echo "32-bit wine did not install: the i686 DLL is built and its exports checked, not run"
  fi
fi
jobs=$(nproc)

wine64=$(command -v wine64 || echo /usr/lib/wine/wine64)
wine32=/usr/lib/wine/wine
[ -x "$wine32" ] || wine32=$(command -v wine || true)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)

# The Linux build's record of the shared host-level cases, in a zone with
# daylight saving (summer time there in January) and the C numeric locale.
export TZ=Australia/Sydney LC_ALL=C
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs" --target skyvane skyvane_addin_tests
record=$PWD/build/host_cases_linux.txt
SKYVANE_HOST_CASES_OUT=$record build/tests/skyvane_addin_tests --gtest_filter='HostCases.*'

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
