#!/usr/bin/env bash
# Runs inside an X server: starts a private session bus, the accessibility bus
# (at-spi2-core) and a window manager (openbox), then the game, and lets an
# AT-SPI client read and play it with the keyboard alone (accessibility_check.py).
# Every process started here is stopped by its process id at the end.
# Usage: accessibility.sh GAME MEDIA_DIR
set -euo pipefail
game=$1 media=$2
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/common.sh
source "$here/common.sh"

mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" HOME="$work"

start_accessibility_bus

start_openbox

# What a screen reader does when it starts; the game's toolkit then joins the
# accessibility bus.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null

cd "$media"
QT_QPA_PLATFORM=xcb "$game" &
pids+=($!)

/usr/bin/python3 "$here/accessibility_check.py"
