# shellcheck shell=bash
# Sourced by the CI steps, which also run alone once .ci/install.sh has run:
# need COMMAND... stops the step and names the commands that are not there.
need() {
  local missing=() command
  for command in "$@"; do
    command -v "$command" >/dev/null 2>&1 || missing+=("$command")
  done
  if [ ${#missing[@]} -ne 0 ]; then
    echo "$(basename "$0"): not found: ${missing[*]} (bash .ci/install.sh installs what CI needs)" >&2
    exit 1
  fi
}
