#!/usr/bin/env bash
# Builds (if needed) and runs every test in the given build folder (default: build).
# Tests that need a display run against the offscreen/dummy SDL drivers, so no X server is needed.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
if [ ! -f "$dir/CMakeCache.txt" ]; then
    cmake -S . -B "$dir" >/dev/null
fi
cmake --build "$dir" -j"$(nproc)"
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
