#!/usr/bin/env bash
# Checks C++ with clang-format and clang-tidy, and Python with black and pyflakes. It changes nothing.
#
# Usage: tools/lint.sh BUILD_FOLDER [FILE_OR_FOLDER...]
#
# The build folder need only be configured. Without files, the whole project is checked. Tidying sees a header through
# the sources that include it.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: tools/lint.sh BUILD_FOLDER [FILE_OR_FOLDER...]}
shift
(($# > 0)) || set -- "$root"/{src,tests,tools,assets}

mapfile -t sources < <(find "$@" -name '*.cpp')
mapfile -t headers < <(find "$@" -name '*.h')
mapfile -t scripts < <(find "$@" -name '*.py')
if ((${#sources[@]} + ${#headers[@]} + ${#scripts[@]} == 0)); then
  echo "There is no C++ or Python in: $*" >&2
  exit 1
fi

# Prints a file's findings in one piece, so that parallel runs do not mix, and nothing for a clean file.
tidy() {
  local findings
  findings=$(clang-tidy -p "$1" --quiet "$2" 2>&1) && return
  grep -Ev '^[0-9]+ (warning|error).* generated' <<<"$findings"
  return 1
}
export -f tidy

tidy_in_parallel() {
  printf '%s\0' "$@" | xargs --null --max-args=1 --max-procs="${JOBS:-$(nproc)}" bash -c 'tidy "$@"' tidy "$build"
}

# Runs a command on the files that follow it, if there are any. A failure is kept for the end, so that one run shows all.
failed=()
check() {
  local name=$1 command=$2
  shift 2
  (($# > 0)) || return 0
  echo "$name: $# files"
  $command "$@" || failed+=("$name")
}

check clang-format "clang-format --dry-run --Werror" "${sources[@]}" "${headers[@]}"
check black "black --check --diff --quiet" "${scripts[@]}"
check pyflakes pyflakes3 "${scripts[@]}"
check clang-tidy tidy_in_parallel "${sources[@]}"

if ((${#failed[@]} > 0)); then
  echo "Failed: ${failed[*]}" >&2
  exit 1
fi
