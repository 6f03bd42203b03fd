#!/usr/bin/env bash
# Regenerates every compiled-in table from the published theory files and fails
# on any difference from the committed sources.
#
# Every generator is tools/gen_*.py and is run exactly as the header of its
# files records it, from the top of a scratch tree whose tools/ is this one's
# and whose ../shared/data is the data folder:
#   python3 tools/gen_X.py --data ../shared/data --out .
# It writes its files at their paths in the source tree (for example
# series/generated/vsop87d_mercury.cpp).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
data=${1:-$top/../shared/data}
if [ ! -d "$data" ]; then
  echo "check_generated: $data not found, tables not regenerated"
  exit 0
fi
data=$(cd "$data" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
out=$scratch/top
mkdir -p "$out" "$scratch/shared"
ln -s "$top/tools" "$out/tools"
ln -s "$data" "$scratch/shared/data"
status=0
cd "$out"
for gen in tools/gen_*.py; do
  echo "check_generated: $(basename "$gen")"
  python3 "$gen" --data ../shared/data --out .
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
