#!/usr/bin/env bash
# The tree's one layout: every C++ file as clang-format writes it (the generated
# tables opt out through their own .clang-format), the shell scripts clean
# under shellcheck and the Python clean under pyflakes.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
if ! git ls-files -z '*.cpp' '*.hpp' | xargs -0 clang-format --dry-run --Werror; then
  echo "layout: run 'git ls-files -z \"*.cpp\" \"*.hpp\" | xargs -0 clang-format -i' and commit the result" >&2
  status=1
fi
# shellcheck disable=SC2046
shellcheck -x .ci/run $(git ls-files '.ci/*.sh' 'scripts/*' 'tools/*.sh') || status=1
git ls-files -z '*.py' | xargs -0 pyflakes3 || status=1
exit $status
