#!/usr/bin/env bash
# Measures the game's speed and memory, and prints each figure beside its budget. It fails if one is missed.
#
# Usage: tools/bench.sh [logic] [headless] [frames] [memory] [start] [minimised]
#
# Without names it takes them all, in about six minutes. It draws with software OpenGL on a display of its own and plays
# sound to nowhere. Leave the machine alone meanwhile. The variable BUILD names another build folder.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD:-build}
(($# > 0)) || set -- logic headless frames memory start minimised

tools/setup.sh "$build"
cmake --build "$build" --target cookplay-bench game >&2

# The server prints the number of a free display once it is ready.
exec {server_output}< <(exec Xvfb -displayfd 1 -screen 0 1024x768x24 -br -noreset -nolisten tcp 2>/dev/null)
if ! read -r -u "$server_output" display; then
  echo "Xvfb does not start." >&2
  exit 1
fi
trap 'kill "$!"' EXIT
export DISPLAY=":$display" SDL_VIDEODRIVER=x11 LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy

echo "$(nproc) cores, load $(cut -d ' ' -f 1 /proc/loadavg), 1024 x 768, software OpenGL"
status=0
for name in "$@"; do
  "$build/cookplay-bench" "$name" || status=1
done
exit "$status"
