#!/usr/bin/env bash
# Prints how evenly the game's steps come on a busy machine, seen from
# outside: the game runs under Xvfb at level 4 (no poison, so the snake lives
# on), the first snake heads up the empty board, and step_timing.py stamps
# the board's repaints with the X DAMAGE extension. Busy loops, one per core
# unless LOAD says otherwise, keep the machine busy meanwhile. The X server
# and the listener run at a higher priority where that is allowed (as root),
# so that they stamp promptly; the game and the busy loops at the usual one.
# GAME_NICE=N runs the game at niceness N instead; REALTIME=1 (as root) runs
# the X server and the listener, then the game, in the real-time class above
# the load: what is left is the timer's own precision, not the wait for a
# processor.
# Usage: bench/step_timing.sh [BUILD_DIR] [SECONDS]   (default build/app, 65)
set -euo pipefail

inside() {
    local game=$1 seconds=$2 load=$3 here=$4 window=''
    # shellcheck disable=SC2317  # run at exit
    cleanup() {
        for pid in "${pids[@]}"; do
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        done
    }
    trap cleanup EXIT
    # Back to the usual priority (from the raised one this runs at), or to
    # the one asked for.
    if [[ ${REALTIME:-0} == 1 ]]; then
        chrt -f 10 "$game" 2>/dev/null &
    else
        nice -n "$((raised + ${GAME_NICE:-0}))" "$game" 2>/dev/null &
    fi
    pids+=($!)
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name '^Quillbar By Venmaro$' 2>/dev/null |
            head -n 1) || true
        [[ -n $window ]] && break
        sleep 0.1
    done
    [[ -n $window ]] || { echo "no main window" >&2; exit 1; }
    sleep 0.5
    eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y
    # The level track bar takes the focus; Home, then three steps right: level 4.
    xdotool mousemove --sync $((X + 940)) $((Y + 20 + 455)) click 1
    xdotool key Home Right Right Right
    xdotool mousemove --sync $((X + 621)) $((Y + 20 + 44)) click 1  # Start
    xdotool key Up
    for ((i = 0; i < load; ++i)); do
        chrt -o 0 nice -n "$raised" bash -c 'while :; do :; done' &
        pids+=($!)
    done
    sleep 1
    echo "busy loops: $load; the game's niceness: $(ps -o ni=,cls=,rtprio= -p "${pids[0]}")"
    echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
    /usr/bin/python3 "$here/step_timing.py" "$window" "$seconds"
    echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
}

pids=()
raised=0
if [[ $(id -u) -eq 0 ]]; then
    raised=10
fi

if [[ ${1:-} == --inside ]]; then
    shift
    inside "$@"
    exit
fi

here=$(realpath "$(dirname "$0")")
build=$(realpath "${1:-build/app}")
seconds=${2:-65}
load=${LOAD:-$(nproc)}
cd "$here/../media"
realtime=()
if [[ ${REALTIME:-0} == 1 ]]; then
    realtime=(chrt -f 20)
fi
"${realtime[@]}" nice -n "-$raised" xvfb-run -a -s "-screen 0 1280x1024x24" bash "$here/step_timing.sh" \
    --inside "$build/app/quillbar" "$seconds" "$load" "$here"
