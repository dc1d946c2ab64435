#!/usr/bin/env bash
# Runs an automation script headless in a fresh data folder and saves the final frame as a PNG.
#   tools/screenshot.sh SCRIPT OUT.png [BUILD_DIR]
# Without a script ("-"), saves the first screen after 60 frames. The data folder is removed after,
# unless KEEP_DATA=1 (its path is printed).
set -euo pipefail
if [ $# -lt 2 ]; then
    echo "usage: $0 SCRIPT|- OUT.png [BUILD_DIR]" >&2
    exit 2
fi
cd "$(dirname "$0")/.."
script=$1
out=$(realpath -m "$2")
build=${3:-build}
if [ ! -x "$build/tapstride" ]; then
    echo "$0: no $build/tapstride; build it first (cmake --build $build --target tapstride)" >&2
    exit 1
fi
data=$(mktemp -d -t tapstride-shot.XXXXXX)
if [ "${KEEP_DATA:-0}" = 1 ]; then
    echo "data folder: $data"
else
    trap 'rm -rf "$data"' EXIT
fi
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
if [ "$script" = "-" ]; then
    "$build/tapstride" --headless --data-dir "$data" --screenshot "$out"
else
    "$build/tapstride" --headless --data-dir "$data" --script "$script" --screenshot "$out"
fi
echo "$out"
