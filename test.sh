#!/usr/bin/env bash
# Builds everything and runs every test. It needs no display and no sound card.
# Options go to ctest: `./test.sh -R noodles` runs the noodles' tests only.
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh build
cmake --build build
exec ctest --test-dir build --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
