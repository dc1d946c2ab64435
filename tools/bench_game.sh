#!/usr/bin/env bash
# Builds Release and measures the game as a player's machine would feel it, headless:
#   1. process start to the first frame of the loading scene, and to the main scene loaded behind the
#      loading picture (wall time of the whole process, exit included, median of RUNS fresh starts);
#   2. the largest resident memory over 10 minutes of play (36,000 frames at 1/60 s) with taps on the
#      sneaker and the shop opened and closed every 10 seconds;
#   3. GameStartBench: the same start-up timed inside the process, and one main-screen frame, headless and
#      software-rendered, as a share of a 16.7 ms frame.
#   tools/bench_game.sh [BUILD_DIR]      (RUNS=N to change the number of starts, 9 by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-gamebench}
runs=${RUNS:-9}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTAPSTRIDE_WERROR=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target tapstride GameStartBench >/dev/null

export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
work=$(mktemp -d -t tapstride-bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
game=$(realpath "$build/tapstride")

# Runs a script in a fresh data folder; the exit status is the script's.
play() {
    rm -rf "$work/data"
    "$game" --headless --data-dir "$work/data" --script "$1" >/dev/null 2>&1
}

# Median wall time, in milliseconds, of `runs` fresh starts playing the script.
median_start_ms() {
    local times=() start end
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        play "$1"
        end=$(date +%s%N)
        times+=($(((end - start) / 1000000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'
}

# The main scene is built one step per frame; find the first frame after which it is there, so the timed
# run stops right then whatever the number of steps becomes.
ready_frames=0
for frames in $(seq 1 120); do
    printf 'frames %d\nexpect exists CanvasMain true\n' "$frames" >"$work/ready.txt"
    if play "$work/ready.txt"; then
        ready_frames=$frames
        break
    fi
done
if [ "$ready_frames" = 0 ]; then
    echo "$0: the main scene never appeared within 120 frames" >&2
    exit 1
fi

printf 'frames 1\n' >"$work/first.txt"
first_ms=$(median_start_ms "$work/first.txt")
ready_ms=$(median_start_ms "$work/ready.txt")

# Ten minutes of play after the loading screen: every 600 frames, 30 taps on the sneaker, the shop opened
# for 2 seconds and closed, the rest idle.
{
    echo "seconds 4"
    echo "expect active CanvasMain/Toolbar true"
    for _ in $(seq 60); do
        echo "frames 240"
        for _ in $(seq 30); do echo "tap CanvasMain/Sneaker"; done
        echo "tap CanvasMain/Toolbar/Shop/Button"
        echo "frames 120"
        echo "expect active CanvasMain/Popup_Shop true"
        echo "tap CanvasMain/Popup_Shop/Panel/Close"
        echo "frames 176"
    done
    echo "expect active CanvasMain/Popup_Shop false"
} >"$work/play.txt"
rm -rf "$work/data"
/usr/bin/time -v "$game" --headless --data-dir "$work/data" --script "$work/play.txt" >/dev/null 2>"$work/time.txt" || {
    echo "$0: the 10-minute run failed:" >&2
    grep -v '^\[' "$work/time.txt" >&2
    exit 1
}
max_rss_kb=$(awk -F': ' '/Maximum resident set size/ { print $2 }' "$work/time.txt")
play_seconds=$(awk -F': ' '/Elapsed \(wall clock\)/ { print $2 }' "$work/time.txt")

echo "== start-up (whole process, wall time, fresh data folder, median of $runs) =="
printf 'start to first loading frame, then exit:      %5d ms  (aim <= 300)\n' "$first_ms"
printf 'start to main scene loaded (%d frames), exit:  %5d ms  (aim <= 1000)\n' "$ready_frames" "$ready_ms"
echo "== memory after 10 minutes of play (36,000 frames + 4 s of loading; wall time $play_seconds) =="
printf 'max resident set size:                        %5d MB  (aim <= 150)\n' "$((max_rss_kb / 1024))"
echo "== GameStartBench =="
"$build/bench/GameStartBench" --benchmark_counters_tabular=true
