#!/usr/bin/env bash
# Runs inside an X server: starts a private session bus, the accessibility bus
# (at-spi2-core) and a window manager (openbox), then the game, and lets an
# AT-SPI client read and play it with the keyboard alone (accessibility_check.py).
# Every process started here is stopped by its process id at the end.
# Usage: accessibility.sh GAME MEDIA_DIR
set -euo pipefail
game=$1 media=$2
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d)
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" HOME="$work"
pids=()

# Stops the given processes and everything they started, children first.
stop_tree() {
    local pid child
    for pid in "$@"; do
        for child in $(pgrep -P "$pid" || true); do
            stop_tree "$child"
        done
        kill "$pid" 2>/dev/null || true
    done
}
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        stop_tree "${pids[i]}"
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# Waits up to 10 s for a command to succeed.
wait_for() {
    local i
    for ((i = 0; i < 100; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "gave up waiting for: $*" >&2
    return 1
}

dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" &
pids+=($!)
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
wait_for test -S "$work/bus"

/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)
wait_for dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress

openbox --sm-disable &
pids+=($!)
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }
wait_for wm_ready

# What a screen reader does when it starts; the game's toolkit then joins the
# accessibility bus.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null

cd "$media"
QT_QPA_PLATFORM=xcb "$game" &
pids+=($!)

/usr/bin/python3 "$here/accessibility_check.py"
