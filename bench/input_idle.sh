#!/usr/bin/env bash
# Prints what reading the game controllers costs the game at rest and at
# start-up, beside an earlier build of the game (BASELINE, optional):
#  - wake-ups per second at rest (context switches of all the program's
#    threads, from /proc, over SECONDS_AT_REST seconds) in three states:
#    before a game untouched, before a game after one click (the click loads
#    the sound and controller libraries), and paused in a game;
#  - the program's threads in the last state;
#  - start-up to the visible window, and resident memory 3 s later, the two
#    programs started in turn, RUNS rounds (median).
# Usage: bench/input_idle.sh GAME STARTUP_PROBE MEDIA_DIR [BASELINE_GAME]
# RUNS (default 7) and SECONDS_AT_REST (default 5) set the lengths.
set -euo pipefail

switches() {  # switches PID: all context switches of all its threads so far
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^(non)?voluntary_ctxt_switches/ {sum += $2} END {print sum + 0}'
}

# Counts the wake-ups of a program at rest, thread by thread; prints
# "LABEL STATE per-second resident-MB busiest-thread".
at_rest() {  # at_rest LABEL STATE PID
    local before after task
    sleep 1  # what the last click set going settles
    before=$(switches "$3")
    declare -A start=()
    for task in /proc/"$3"/task/*; do
        start[$task]=$(switches_of "$task")
    done
    sleep "$rest"
    after=$(switches "$3")
    local busiest="" most=0 count
    for task in /proc/"$3"/task/*; do
        count=$(($(switches_of "$task") - ${start[$task]:-0}))
        if ((count > most)); then
            most=$count busiest=$(tr ' ' '_' <"$task/comm" 2>/dev/null)
        fi
    done
    awk -v label="$1" -v state="$2" -v n=$((after - before)) -v s="$rest" \
        -v kb="$(awk '/^VmRSS/ {print $2}' /proc/"$3"/status)" -v busiest="${busiest:--}" \
        'BEGIN {printf "%s %s %.1f %.1f %s\n", label, state, n / s, kb / 1024, busiest}'
}

switches_of() {  # switches_of TASK_DIR: context switches of one thread so far
    awk '/^(non)?voluntary_ctxt_switches/ {sum += $2} END {print sum + 0}' "$1/status" 2>/dev/null
}

# Inside the X server: one program through the three states.
rest_states() {  # rest_states LABEL GAME
    local label=$1 game=$2 pid window X Y info
    "$game" 2>/dev/null &
    pid=$!
    for _ in $(seq 100); do
        window=$(xdotool search --onlyvisible --name '^Quillbar By Venmaro$' 2>/dev/null | head -n 1) &&
            [[ -n $window ]] && break
        sleep 0.1
    done
    info=$(xwininfo -id "$window")
    X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    at_rest "$label" before-a-game "$pid"
    # "1 Player", already selected: a click that changes nothing.
    xdotool mousemove $((X + 700)) $((Y + 20 + 40)) click 1
    at_rest "$label" after-a-click "$pid"
    # Start, then Pause.
    xdotool mousemove $((X + 621)) $((Y + 64)) click 1
    xdotool mousemove $((X + 621)) $((Y + 96)) click 1
    at_rest "$label" paused "$pid"
    echo "$label threads $(awk '/^Threads/ {print $2}' /proc/"$pid"/status)"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# Inside the X server: start-ups of the programs in turn within each round.
# Each line: LABEL startup MILLISECONDS MEGABYTES.
startups() {  # startups PROBE RUNS LABEL GAME [LABEL GAME ...]
    local probe=$1 runs=$2 round i
    shift 2
    local args=("$@")
    for ((round = 1; round <= runs; ++round)); do
        for ((i = 0; i < ${#args[@]}; i += 2)); do
            # "run 1: window mapped after 63.2 ms, resident 29.8 MB 3 s later"
            "$probe" "${args[i + 1]}" 1 | grep '^run 1:' |
                awk -v name="${args[i]}" '{print name, "startup", $6, $9}'
        done
    done
}

if [[ ${1:-} == --inside ]]; then
    shift
    rest=$1 runs=$2 probe=$3
    shift 3
    programs=("$@")
    while (($# > 0)); do
        rest_states "$1" "$2"
        shift 2
    done
    startups "$probe" "$runs" "${programs[@]}"
    exit
fi

game=$(realpath "$1") probe=$(realpath "$2") media=$(realpath "$3")
baseline=${4:+$(realpath "$4")}
rest=${SECONDS_AT_REST:-5} runs=${RUNS:-7}
script=$(realpath "$0")
programs=(now "$game")
[[ -n $baseline ]] && programs=(before "$baseline" "${programs[@]}")

cd "$media"
results=$(xvfb-run -a -s "-screen 0 1280x1024x24" \
    bash "$script" --inside "$rest" "$runs" "$probe" "${programs[@]}")

echo "== wake-ups per second at rest ($rest s each), resident memory, the thread woken most"
awk '$2 != "startup" && $2 != "threads" {
         printf "  %-7s %-15s %6.1f /s %7.1f MB  %s\n", $1, $2, $3, $4, $5}
     $2 == "threads" {printf "  %-7s %-15s %6d\n", $1, $2, $3}' <<<"$results"
echo "== start-up to the visible window, resident memory 3 s later (median of $runs, in turn)"
for label in before now; do
    grep -q "^$label startup" <<<"$results" || continue
    ms=$(awk -v l="$label" '$1 == l && $2 == "startup" {print $3}' <<<"$results" | sort -g |
        awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}')
    mb=$(awk -v l="$label" '$1 == l && $2 == "startup" {print $4}' <<<"$results" | sort -g |
        awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}')
    printf '  %-7s %8.1f ms %7.1f MB\n' "$label" "$ms" "$mb"
done
