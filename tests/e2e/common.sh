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

# Stops a process and everything it started, children first; a process that
# is still there after 5 s is killed.
stop_tree() {
    local pid=$1 child
    for child in $(pgrep -P "$pid" || true); do
        stop_tree "$child"
    done
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}
