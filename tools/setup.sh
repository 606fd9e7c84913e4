#!/usr/bin/env bash
# Installs whatever is missing from packages.txt, and configures a build folder.
#
# Usage: tools/setup.sh BUILD_FOLDER [CMAKE_OPTION...]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)

is_installed() {
  [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_missing_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: see that the likes of the packages in packages.txt are installed." >&2
    return
  fi
  local package missing=()
  while read -r package; do
    is_installed "$package" || missing+=("$package")
  done < <(grep -Ev '^(#|$)' "$root/packages.txt")
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

build=${1:?usage: tools/setup.sh BUILD_FOLDER [CMAKE_OPTION...]}
shift

install_missing_packages
# Once it is configured, a build folder keeps itself up to date.
if [[ ! -f $build/build.ninja || $# -gt 0 ]]; then
  cmake -S "$root" -B "$build" -G Ninja --log-level=WARNING "$@"
fi
