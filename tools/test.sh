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
# The promo server's tests run against SQLite and PostgreSQL: a throw-away PostgreSQL server on a Unix
# socket is started for them unless one is named already (they say they skip when there is none).
if [ -z "${TAPSTRIDE_TEST_POSTGRES:-}" ] && pg_folder=$(bash tools/test_postgres.sh start); then
    trap 'bash tools/test_postgres.sh stop "$pg_folder"' EXIT
    pg_user=$(if [ "$(id -u)" -eq 0 ]; then echo nobody; else id -un; fi)
    export TAPSTRIDE_TEST_POSTGRES="host=$pg_folder user=$pg_user"
fi
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
