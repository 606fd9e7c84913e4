#!/usr/bin/env bash
# Installs whatever is missing from packages.txt, and configures a build folder. With --play, only the packages of
# the section [play]: enough to build the game and run it, but not the tests.
#
# Usage: tools/setup.sh [--play] BUILD_FOLDER [CMAKE_OPTION...]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

is_installed() {
  [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# The packages of these sections of packages.txt, one a line.
packages_of() {
  awk -v wanted=" $* " '/^\[.*\]$/ { section = substr($0, 2, length - 2); next }
                        /^[^#]/ && index(wanted, " " section " ") { print }' "$root/packages.txt"
}

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: see that the likes of the packages in packages.txt are installed." >&2
    return
  fi
  local package missing=()
  while read -r package; do
    is_installed "$package" || missing+=("$package")
  done < <(packages_of "$@")
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
  installed_some=true
}

sections=(play test)
if [[ ${1-} == --play ]]; then
  sections=(play)
  shift
fi
build=${1:?usage: tools/setup.sh [--play] BUILD_FOLDER [CMAKE_OPTION...]}
shift

installed_some=false
install_missing_packages "${sections[@]}"
# Once it is configured, a build folder keeps itself up to date; but new packages may let it build more, such as the
# tests in a folder that ./run.sh configured.
if [[ ! -f $build/build.ninja || $# -gt 0 ]] || $installed_some; then
  cmake -S "$root" -B "$build" -G Ninja --log-level=WARNING "$@"
fi
