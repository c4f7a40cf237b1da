#!/usr/bin/env bash
# What a minute of play costs the machine: processor time and wake-ups of the
# game's process, idle (its window open, no game) and playing, and the
# processor time of the sound server it plays through, for Quillbar and the
# two snake games Debian ships (KSnakeDuel, GNOME Nibbles), in interleaved
# rounds, with the medians at the end.
#
# Every game runs on the same desktop parts: Xvfb, the openbox window
# manager, a session bus and a PulseAudio server of its own (a null sink, and
# suspend-on-idle as a desktop loads it), started afresh for each game and
# stopped after it. Software rendering, as on a machine without a GPU.
#
# The game's figures come from `perf stat -p` over the whole process (every
# thread, those it starts meanwhile included): task-clock (processor time)
# and context-switches (each time one of its threads went to sleep or was
# put aside: every wake-up ends in one). The sound server's processor time
# is read from /proc before and after. Each is scaled to a minute.
#
# How each game is started and steered is printed with its figures. A
# screenshot taken half-way through each game's play goes to SHOTS (default
# build/play_cost) and proves the game ran; the script checks that the board
# changed between two pictures.
#
# Usage: bench/play_cost.sh [BUILD_DIR] [SECONDS] [ROUNDS]
#   (default build/app, 60, 3). GAMES="quillbar ksnakeduel nibbles" picks
#   the games; LOAD=N adds N busy loops for the whole run; A11Y=1 adds a
#   round of Quillbar with accessibility on (the accessibility bus running
#   and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1).
# The peers are Debian's packages ksnakeduel and gnome-nibbles:
# `bash bench/play_cost.sh --install` installs them (and linux-perf).
set -euo pipefail

here=$(realpath "$(dirname "$0")")

if [[ ${1:-} == --install ]]; then
    apt-get install -y --no-install-recommends ksnakeduel gnome-nibbles linux-perf
    exit
fi

# --- Inside the X server ------------------------------------------------------

inside() {
    local build=$1 seconds=$2 rounds=$3 shots=$4
    # shellcheck source=tests/e2e/common.sh
    source "$here/../tests/e2e/common.sh"
    start_openbox
    start_session_bus
    for ((i = 0; i < ${LOAD:-0}; ++i)); do
        bash -c 'while :; do :; done' &
        pids+=($!)
    done
    local games=(${GAMES:-quillbar ksnakeduel nibbles})
    if [[ ${A11Y:-0} == 1 ]]; then
        games+=(quillbar-a11y)
    fi
    local round game
    for ((round = 1; round <= rounds; ++round)); do
        for game in "${games[@]}"; do
            one_game "$game" "$round" "$build" "$seconds" "$shots"
        done
    done
    summary "${games[@]}"
}

results=$(mktemp)

# measure PID SECONDS SERVER_PID: prints "CPU_MS WAKEUPS SERVER_CPU_MS" per
# minute for the process over the next SECONDS.
measure() {
    local pid=$1 seconds=$2 server=$3 out server_before server_after ticks
    ticks=$(getconf CLK_TCK)
    out=$(mktemp)
    server_before=$(cpu_ticks "$server")
    perf stat -x, -e task-clock,context-switches -p "$pid" -o "$out" -- sleep "$seconds" \
        >/dev/null 2>&1
    server_after=$(cpu_ticks "$server")
    awk -F, -v s="$seconds" -v sb="$server_before" -v sa="$server_after" -v hz="$ticks" '
        /task-clock/ { cpu = $1 }
        /context-switches/ { cs = $1 }
        END { printf "%.0f %.0f %.0f\n", cpu * 60 / s, cs * 60 / s, (sa - sb) * 1000 / hz * 60 / s }
    ' "$out"
    rm -f "$out"
}

# User and system clock ticks of a whole process so far.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# A PulseAudio server of the game's own, as a desktop starts it for one
# user: a null sink in place of a sound card, suspended when nothing plays.
start_sound_server() {
    local dir=$1
    mkdir -p "$dir"
    HOME=$dir XDG_RUNTIME_DIR=$dir pulseaudio --daemonize=no -n --exit-idle-time=-1 \
        --log-target=file:"$dir/pulse.log" -L module-null-sink \
        -L "module-native-protocol-unix socket=$dir/socket auth-anonymous=1" \
        -L module-suspend-on-idle &
    server_pid=$!
    export PULSE_SERVER=unix:$dir/socket
    wait_for pactl info || fail "the sound server did not start"
}

stop_pid() {
    kill "$1" 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# The largest window of the process that shows on the screen, once there is
# one (by _NET_WM_PID; a toolkit's helper windows are small or unmapped).
largest_window_of() {
    local window best="" area best_area=0 WIDTH HEIGHT
    for window in $(xdotool search --pid "$1" 2>/dev/null); do
        xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable' || continue
        eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
        area=$((WIDTH * HEIGHT))
        if ((area > best_area && area > 10000)); then
            best=$window best_area=$area
        fi
    done
    [[ -n $best ]] && echo "$best"
}

# steer_for SECONDS KEYS...: presses the keys in turn, one every 1.5 s, to
# the focused window.
steer_for() {
    local seconds=$1 i=0
    shift
    local keys=("$@") end=$(($(now_us) + seconds * 1000000))
    while (($(now_us) < end)); do
        xdotool key "${keys[i % ${#keys[@]}]}"
        i=$((i + 1))
        sleep 1.5
    done
}

one_game() {
    local game=$1 round=$2 build=$3 seconds=$4 shots=$5 dir pid window how idle playing
    dir=$work/$game-$round
    start_sound_server "$dir/pulse"
    pids+=("$server_pid")
    local bus_pid=""
    if [[ $game == quillbar-a11y ]]; then
        # The accessibility bus on the session's bus, as a desktop with a
        # screen reader runs it.
        /usr/libexec/at-spi-bus-launcher --launch-immediately &
        bus_pid=$!
        wait_for dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress || fail "the accessibility bus did not start"
    fi
    case $game in
        quillbar | quillbar-a11y)
            if [[ $game == quillbar-a11y ]]; then
                export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
            fi
            (cd "$here/../media" && exec "$build/app/quillbar") >"$dir/game.log" 2>&1 &
            pid=$!
            unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
            window=$(window_named "$main_title") || fail "Quillbar showed no window"
            how="started from media/ (its defaults: one player, no maze, level 5); Start clicked; the arrow keys up and right in turn"
            ;;
        ksnakeduel)
            HOME=$dir /usr/games/ksnakeduel >"$dir/game.log" 2>&1 &
            pid=$!
            window=$(poll 30 largest_window_of "$pid") || fail "KSnakeDuel showed no window"
            how="started with a fresh HOME (its defaults: the player against the computer, Easy); a direction key starts each round; the arrow keys up and right in turn, a new round after each crash"
            ;;
        nibbles)
            HOME=$dir /usr/games/gnome-nibbles >"$dir/game.log" 2>&1 &
            pid=$!
            window=$(poll 30 largest_window_of "$pid") || fail "GNOME Nibbles showed no window"
            how="started with a fresh HOME; Let's Play, then Next, Next and Start clicked (its defaults: one player and three computer worms, Medium speed); the arrow keys up and right in turn"
            ;;
    esac
    sleep 3  # the start-up's own work is not the idle's
    idle=$(measure "$pid" "$seconds" "$server_pid")
    start_play "$game" "$window"
    import -window root "$dir/start.png"
    local steer_keys=(Up Right)
    steer_for "$seconds" "${steer_keys[@]}" &
    local steerer=$!
    (sleep "$((seconds / 2))" && import -window root "$shots/$game-round$round.png") &
    local shooter=$!
    playing=$(measure "$pid" "$seconds" "$server_pid")
    wait "$shooter"
    kill "$steerer" 2>/dev/null || true
    wait "$steerer" 2>/dev/null || true
    local moved=yes
    if ! pictures_differ "$dir/start.png" "$shots/$game-round$round.png"; then
        moved=no
    fi
    stop_pid "$pid"
    [[ -n $bus_pid ]] && stop_tree "$bus_pid"
    stop_pid "$server_pid"
    echo "$game round $round: idle $idle; playing $playing; screen changed: $moved"
    echo "  ($how)"
    echo "$game $idle $playing" >>"$results"
}

# Starts a game in the focused window.
start_play() {
    local game=$1 window=$2
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    case $game in
        quillbar | quillbar-a11y)
            client_origin "$window"
            click_in_main "${start_button[@]}"
            ;;
        ksnakeduel)
            xdotool key Up
            ;;
        nibbles)
            nibbles_start
            ;;
    esac
    sleep 1
}

nibbles_start() {
    # Let's Play (Return), then Next on the players' screen, Next on the
    # preferences and Start on the controls: one button at the foot of the
    # window. The game begins after a countdown.
    local window
    window=$(xdotool getactivewindow)
    xdotool key Return
    sleep 2
    for _ in 1 2 3; do
        xdotool mousemove --window "$window" 368 639 click 1
        sleep 2
    done
    sleep 3
}

summary() {
    echo
    echo "medians over the rounds, per minute:"
    printf '%-16s %12s %12s %12s %12s %12s %14s\n' game "idle CPU ms" "idle wakeups" \
        "idle server" "play CPU ms" "play wakeups" "play server ms"
    local game
    for game in "$@"; do
        awk -v g="$game" '$1 == g' "$results" | python3 -c '
import statistics, sys
rows = [list(map(float, line.split()[1:])) for line in sys.stdin]
med = [statistics.median(col) for col in zip(*rows)]
name = sys.argv[1]
print(f"{name:<16} {med[0]:12.0f} {med[1]:12.0f} {med[2]:12.0f} {med[3]:12.0f} {med[4]:12.0f} {med[5]:14.0f}"
      f"   game + server while playing: {med[3] + med[5]:.0f} ms")
' "$game"
    done
}

if [[ ${1:-} == --inside ]]; then
    shift
    inside "$@"
    exit
fi

build=$(realpath "${1:-build/app}")
seconds=${2:-60}
rounds=${3:-3}
shots=$(realpath -m "${SHOTS:-build/play_cost}")
mkdir -p "$shots"
export LIBGL_ALWAYS_SOFTWARE=1
xvfb-run -a -s "-screen 0 1280x1024x24" bash "$here/play_cost.sh" --inside "$build" "$seconds" \
    "$rounds" "$shots"
