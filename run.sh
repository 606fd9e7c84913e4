#!/usr/bin/env bash
# Builds the game and opens it in a window. The first run installs the packages that are missing.
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh --play build
cmake --build build --target game
exec build/cookplay.sh
