# What the end-to-end scripts share; sourced, not run. Every process a
# script starts goes into `pids`, and its temporary folder is `work`: both
# go at exit.
# shellcheck shell=bash

work=$(mktemp -d)
chmod 700 "$work"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Waits (at most about 10 s) for a visible X window with exactly this title
# and prints its id.
window_named() {
    local found
    for _ in $(seq 100); do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        if [[ -n $found ]]; then
            echo "$found"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Waits (at most about 10 s) for a process to end; it must end with code 0.
ends_with_code_0() {
    local pid=$1 status=0
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end within 10 s"
    wait "$pid" || status=$?
    echo "exit code $status"
    ((status == 0)) || fail "exit code $status"
}

# How the first snake's green cells lie on a board shown in a screenshot,
# with the board's top left corner at LEFT TOP: "column" when they all lie
# in one column, "row" when in one row, "none" or else "bent".
# Usage: snake_shape_at SCREENSHOT LEFT TOP
snake_shape_at() {
    local size green width height
    size=$(convert "$1" -crop "550x550+$2+$3" +repage -fill black +opaque '#008000' \
        -fill white -opaque '#008000' -format '%[fx:round(mean*w*h)] ' -write info: \
        -trim -format '%w %h' info: 2>/dev/null)
    read -r green width height <<<"$size"
    if ((green == 0)); then
        echo none
    elif ((width <= 22)); then
        echo column
    elif ((height <= 22)); then
        echo row
    else
        echo bent
    fi
}
