#!/usr/bin/env bash
# The game on a Wayland session, natively: a headless weston (started and
# stopped here) as the compositor. The game starts, shows its main window
# with the empty board, and ends with code 0 when the session asks it to
# end (SIGTERM), which closes the main window as its close button does.
# Usage: wayland.sh GAME MEDIA_DIR SHOT_DIR
set -euo pipefail
game=$(realpath "$1") media=$(realpath "$2") shots=$3
mkdir -p "$shots"
shots=$(realpath "$shots")
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"

export XDG_RUNTIME_DIR=$work
export WAYLAND_DISPLAY=quillbar-test
unset DISPLAY  # no X server to fall back on
# --debug lets the test take screenshots; pixman renders without a GPU.
weston --backend=headless-backend.so --use-pixman --debug --idle-time=0 \
    --socket="$WAYLAND_DISPLAY" --width=1280 --height=1024 >"$work/weston.log" 2>&1 &
pids+=($!)
poll 10 test -S "$work/$WAYLAND_DISPLAY" || fail "weston did not start: $(cat "$work/weston.log")"

(cd "$media" && QT_QPA_PLATFORM=wayland exec "$game") 2>"$work/game.log" &
game_pid=$!
pids+=("$game_pid")

# The empty board is 550 x 550 silver pixels.
silver=0
board_shows() {
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $(cat "$work/game.log")"
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && timeout 10 weston-screenshooter) || return 1
    shot=$(find "$work" -maxdepth 1 -name "wayland-screenshot-*.png" | head -n 1)
    [[ -n $shot ]] || return 1
    silver=$(convert "$shot" -fill black +opaque 'rgb(192,192,192)' -fill white \
        -opaque 'rgb(192,192,192)' -format '%[fx:round(mean*w*h)]' info:)
    ((silver >= 550 * 550)) && cp "$shot" "$shots/wayland.png"
}
poll 20 board_shows || true
echo "silver pixels on the Wayland screen: $silver"
((silver >= 550 * 550)) || fail "the main window with its board did not show"

kill -TERM "$game_pid"
ends_with_code_0 "$game_pid"
echo "the game ran natively on Wayland"
