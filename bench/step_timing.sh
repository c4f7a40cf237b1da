#!/usr/bin/env bash
# Prints how evenly the game's steps come, seen from outside, as a player
# meets them: the game's window (rhythm_driver) runs under Xvfb at level 4
# with its sounds on a PulseAudio server of its own and one of SDL's virtual
# game controllers plugged in, which steers the snake round the whole board
# so that it lives on and eats (an eat sound each time) for the whole run.
# step_timing.py stamps the board's repaints with the X DAMAGE extension and
# prints the rhythm and how many steps came more than one 60 Hz frame off
# their due time. Busy loops, one per core unless LOAD says otherwise, keep
# the machine busy meanwhile. The X server and the listener run at a higher
# priority where that is allowed (as root), so that they stamp promptly; the
# game, the sound server and the busy loops at the usual one.
# GAME_NICE=N runs the game at niceness N instead; REALTIME=1 (as root) runs
# the X server and the listener, then the game, in the real-time class above
# the load: what is left is the timer's own precision, not the wait for a
# processor.
# Usage: bench/step_timing.sh [BUILD_DIR] [SECONDS]   (default build/app, 65)
set -euo pipefail

inside() {
    local driver=$1 seconds=$2 load=$3 here=$4 window game status=0
    # The temporary folder `work`, `pids` stopped at exit, window_named; a
    # PulseAudio server with a null sink on a socket of its own.
    # shellcheck source=tests/e2e/common.sh
    source "$here/../tests/e2e/common.sh"
    # shellcheck source=tests/e2e/sound_servers.sh
    source "$here/../tests/e2e/sound_servers.sh"
    start_pulseaudio
    renice -n "$raised" -p "${pids[-1]}" >/dev/null  # the usual priority
    # Back to the usual priority (from the raised one this runs at), or to
    # the one asked for.
    export STEP_TRACE="$work/ticks.trace"
    if [[ ${REALTIME:-0} == 1 ]]; then
        chrt -f 10 "$driver" >"$work/driver.log" 2>"$work/driver.err" &
    else
        nice -n "$((raised + ${GAME_NICE:-0}))" "$driver" >"$work/driver.log" 2>"$work/driver.err" &
    fi
    game=$!
    pids+=("$game")
    window=$(window_named 'Quillbar By Venmaro') || fail "no main window"
    for ((i = 0; i < load; ++i)); do
        chrt -o 0 nice -n "$raised" bash -c 'while :; do :; done' &
        pids+=($!)
    done
    # The game starts half a second after its window shows; the listener
    # begins once the snake is on its way.
    sleep 2
    echo "busy loops: $load; the game's niceness: $(ps -o ni=,cls=,rtprio= -p "$game")"
    echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
    /usr/bin/python3 "$here/step_timing.py" "$window" "$seconds" "$STEP_TRACE" || status=$?
    echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "rabbits eaten (eat sounds played): $(grep -c '^ate:' "$work/driver.log" || true)"
    echo "the game's stream on the sound server: $(pactl list short sink-inputs | wc -l)"
    kill -0 "$game" 2>/dev/null || fail "the game ended during the run: $(cat "$work/driver.err")"
    return "$status"
}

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
    --inside "$build/bench/rhythm_driver" "$seconds" "$load" "$here"
