#!/usr/bin/env bash
# CI: builds the libFuzzer targets (clang, AddressSanitizer, UBSan), replays
# the committed corpus of every target, then fuzzes every target for a short
# fixed time (FUZZ_SECONDS, 30 by default). Any sanitizer report, broken rule
# or call that runs past the time bound fails the run; the input that caused
# it is left in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck source=.ci/need.sh
. .ci/need.sh
need cmake clang++

seconds=${FUZZ_SECONDS:-30}
bash fuzz/build.sh

# A call that takes longer than this many seconds is a hang.
bound=10
mkdir -p build-fuzz/artifacts
for target in build-fuzz/*_fuzzer; do
  name=$(basename "$target" _fuzzer)
  corpus=fuzz/corpus/$name
  work=build-fuzz/work/$name
  mkdir -p "$work"
  echo "== $name: corpus replay"
  "$target" -runs=0 -timeout=$bound -artifact_prefix="build-fuzz/artifacts/$name-" "$corpus"
  echo "== $name: $seconds s of fuzzing"
  "$target" -max_total_time="$seconds" -timeout=$bound -max_len=2048 -dict=fuzz/worksheet.dict \
    -print_final_stats=1 -artifact_prefix="build-fuzz/artifacts/$name-" "$work" "$corpus"
done
