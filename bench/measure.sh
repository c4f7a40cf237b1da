#!/usr/bin/env bash
# Prints the game's performance figures: engine steps, board drawings (also
# over every kind of picture file), start-up time and memory of the built
# program under Xvfb, beside a bare Qt window of the same size started in the
# same X session, the delay and memory of the sound path against a private
# PulseAudio server, and how evenly the steps come on a busy machine.
# Usage: bench/measure.sh [BUILD_DIR [PART...]]
#   BUILD_DIR defaults to build/app (built by scripts/test.sh); PART is any of
#   steps, drawings, pictures, controllers, sounds, startup, rhythm (default:
#   all of them).
# RUNS (default 9) sets how many rounds of start-ups are timed.
set -euo pipefail

# Inside one X server: the bare window and the game start in turn, one
# start-up each per round, so that a slower spell of the machine falls on
# both alike. Each line printed: NAME MILLISECONDS MEGABYTES PROCESSOR_MS.
startups() {
    local probe=$1 bare=$2 game=$3 runs=$4 round name program line
    for ((round = 1; round <= runs; ++round)); do
        for name in bare game; do
            program=$bare
            [[ $name == game ]] && program=$game
            line=$("$probe" "$program" 1 | grep '^run 1:')
            # "run 1: window mapped after 63.2 ms, resident 29.8 MB 3 s later,
            #  41.0 ms on a processor until mapped"
            awk -v name="$name" '{print name, $6, $9, $14}' <<<"$line"
        done
    done
}

median() {  # NAME COLUMN < lines
    awk -v name="$1" -v column="$2" '$1 == name {print $column}' | sort -g |
        awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

# Run by this script itself inside the X server.
if [[ ${1:-} == --startups ]]; then
    shift
    startups "$@"
    exit
fi

script=$(realpath "$0")
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build/app}")
parts=("${@:2}")
((${#parts[@]})) || parts=(steps drawings pictures controllers sounds startup rhythm)
runs=${RUNS:-9}
wanted() {
    [[ " ${parts[*]} " == *" $1 "* ]]
}

if wanted steps; then
    echo "== game steps (ns per step)"
    "$build/bench/bench_engine"
    echo
fi
if wanted drawings; then
    echo "== board drawings (us per drawing)"
    "$build/bench/bench_board"
    echo
fi
if wanted pictures; then
    echo "== one drawing with each kind of file as the food picture (us, peak memory growth)"
    "$build/bench/bench_pictures"
    echo
fi
if wanted controllers; then
    echo "== game controllers (SDL's virtual controllers)"
    "$build/bench/bench_controllers"
    echo
fi
if wanted sounds; then
    echo "== sounds (eat.wav from media/, private PulseAudio server)"
    bash bench/sound_latency.sh "$build/bench/sound_latency" media
fi
if wanted startup; then (
    echo "== start-up (from media/, under Xvfb): start to visible window, resident memory 3 s later"
    cd media
    results=$(xvfb-run -a -s "-screen 0 1280x1024x24" bash "$script" --startups \
        "$build/bench/startup_probe" "$build/bench/bare_window" "$build/app/quillbar" "$runs")
    awk '{printf "%-5s %8.1f ms %7.1f MB %8.1f ms on a processor\n", $1, $2, $3, $4}' <<<"$results"

    bare_ms=$(median bare 2 <<<"$results")
    bare_mb=$(median bare 3 <<<"$results")
    game_ms=$(median game 2 <<<"$results")
    game_mb=$(median game 3 <<<"$results")
    echo
    echo "medians of $runs runs each, taken in turn:"
    printf '  %-32s %8.1f ms %7.1f MB\n' "bare Qt window (1025 x 670)" "$bare_ms" "$bare_mb" \
        "Quillbar" "$game_ms" "$game_mb"
    # Round by round: steady when the machine's speed drifts between rounds.
    round_ms=$(awk '$1 == "bare" {b = $2} $1 == "game" {print "round", $2 - b}' <<<"$results" |
        median round 2)
    # The processor time until the window was mapped: what the program itself
    # spent, without the waits for a processor that a busy machine adds.
    round_cpu=$(awk '$1 == "bare" {b = $4} $1 == "game" {print "round", $4 - b}' <<<"$results" |
        median round 2)
    awk -v d="$round_ms" -v c="$round_cpu" -v bm="$bare_mb" -v gm="$game_mb" 'BEGIN {
        printf "  Quillbar against the bare window: %+.1f ms to the visible window (median of the\n", d
        printf "  differences within each round), %+.1f ms on a processor, %.2fx the resident memory\n",
            c, gm / bm
    }'
) fi

if wanted rhythm; then
    echo
    echo "== the steps' rhythm (under Xvfb, busy loops on every core, 65 s)"
    bash "$(dirname "$script")/step_timing.sh" "$build" 65
fi
