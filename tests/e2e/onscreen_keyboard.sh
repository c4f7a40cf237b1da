#!/usr/bin/env bash
# Runs inside an X server. The game on Wayland under weston with its default
# input method, weston-keyboard, which shows an on-screen keyboard over the
# lower part of the output whenever a focused client asks for text input.
# Weston runs on its X11 back end, nested in the X server, so that xdotool
# can click and type into the game through weston's window. After Start and
# the steering keys: the snake turned as the keys said, the screenshot shows
# no on-screen keyboard, and the game never asked weston for text input or
# for the keyboard (its Wayland requests, logged by WAYLAND_DEBUG).
# Usage: onscreen_keyboard.sh GAME MEDIA_DIR SHOT_DIR
set -euo pipefail
game=$(realpath "$1") media=$(realpath "$2") shots=$3
here=$(realpath "$(dirname "$0")")
mkdir -p "$shots"
shots=$(realpath "$shots")
# shellcheck source=tests/e2e/common.sh
source "$here/common.sh"

export XDG_RUNTIME_DIR=$work
# A configuration of the test's own that leaves the input method at weston's
# default. ([input-method] path= left empty turns the keyboard off.)
printf '[core]\nidle-time=0\n' >"$work/weston.ini"
weston --backend=x11-backend.so --use-pixman --config="$work/weston.ini" \
    --socket=quillbar-osk --width=1200 --height=900 >"$work/weston.log" 2>&1 &
weston_pid=$!
pids+=("$weston_pid")
for _ in $(seq 100); do
    [[ -S $work/quillbar-osk ]] && break
    sleep 0.1
done
[[ -S $work/quillbar-osk ]] || fail "weston did not start: $(cat "$work/weston.log")"
weston_window=$(sed -n 's/.*window id \([0-9][0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)
[[ -n $weston_window ]] || fail "weston made no X window: $(cat "$work/weston.log")"
for _ in $(seq 100); do
    pgrep -P "$weston_pid" -f weston-keyboard >/dev/null && break
    sleep 0.1
done
pgrep -P "$weston_pid" -f weston-keyboard >/dev/null || fail "weston started no weston-keyboard"

(cd "$media" && DISPLAY='' WAYLAND_DISPLAY=quillbar-osk WAYLAND_DEBUG=client \
    QT_QPA_PLATFORM=wayland exec "$game") 2>"$work/game.log" &
game_pid=$!
pids+=("$game_pid")

# The empty board shows once the window is up.
board=
for _ in $(seq 60); do
    sleep 0.5
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended: $(tail -n 20 "$work/game.log")"
    import -window root "$work/shot.png"
    board=$(board_in "$work/shot.png") && break
done
[[ -n $board ]] || fail "the board did not show"
read -r left top <<<"$board"
echo "the board at $left, $top on weston's output"

# Level 1, where no poison cuts the snake into pieces; then Start, Up and
# Left. Weston takes the keys from its focused X window.
xdotool windowfocus --sync "$weston_window"
# Weston's X window opens under the pointer (the middle of the screen), so X
# tells it of no pointer entering it, and it takes the clicks at its own
# corner, on its panel's terminal launcher. The pointer enters from outside.
xdotool mousemove --sync 1270 1010
xdotool mousemove --sync $((left + 807)) $((top + 224)) click 1  # the level track bar
xdotool key Home
xdotool mousemove --sync $((left + 613)) $((top + 20)) click 1  # Start
xdotool key Up
shape_becomes column root "$left" "$top" || fail "Up did not steer: the snake lies in one $shape"
xdotool key Left
shape_becomes row root "$left" "$top" || fail "Left did not steer: the snake lies in one $shape"
echo "Up and Left steered the snake"
# weston-keyboard would show by now, or within five more steps of the game.
for _ in $(seq 5); do
    a_tick_passes root
done
import -window root "$work/shot.png"
cp "$work/shot.png" "$shots/onscreen-keyboard.png"

# weston-keyboard draws its keys on grey (191, 191, 191): tens of thousands
# of such pixels while it shows, a few dozen of the game's own without it.
keyboard=$(convert "$work/shot.png" -fill black +opaque 'rgb(191,191,191)' -fill white \
    -opaque 'rgb(191,191,191)' -format '%[fx:round(mean*w*h)]' info:)
echo "pixels of the on-screen keyboard's grey: $keyboard"
((keyboard < 5000)) || fail "an on-screen keyboard shows over the game"

asked=$(grep -E 'zwp_text_input_v[0-9]+@[0-9]+\.(activate|enable|show_input_panel)\(' \
    "$work/game.log" || true)
[[ -z $asked ]] || fail "the game asked for text input: $asked"
echo "the game asked for no text input and no on-screen keyboard"

kill -TERM "$game_pid"
ends_with_code_0 "$game_pid"
