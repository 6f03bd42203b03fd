#!/usr/bin/env bash
# Regenerates every compiled-in table from the published theory files and fails
# on any difference from the committed sources.
#
# Every generator is tools/gen_*.py, called as
#   python3 tools/gen_X.py --data DATA_DIR --out OUT_ROOT
# and writes its files under OUT_ROOT at their paths in the source tree
# (for example OUT_ROOT/series/generated/vsop87d_mercury.cpp).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
data=${1:-$top/../shared/data}
if [ ! -d "$data" ]; then
  echo "check_generated: $data not found, tables not regenerated"
  exit 0
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
shopt -s nullglob
for gen in "$top"/tools/gen_*.py; do
  echo "check_generated: $(basename "$gen")"
  python3 "$gen" --data "$data" --out "$out"
done
while IFS= read -r -d '' f; do
  rel=${f#"$out"/}
  if ! cmp -s "$f" "$top/$rel"; then
    echo "check_generated: $rel differs from its generator's output"
    status=1
  fi
done < <(find "$out" -type f -print0)
[ $status -eq 0 ] && echo "check_generated: all generated tables are up to date"
exit $status
