#!/usr/bin/env bash
# Runs inside an X server: starts the game as a player would (from media/),
# clicks Start, finds the first snake's five green cells on a screenshot,
# closes the main window and checks that the program ends with code 0. Then
# starts it again, opens Instructions and About, and closes the main window
# while the About picture scrolls: the program still ends with code 0.
# Usage: play_and_close.sh GAME CLOSE_WINDOW MEDIA_DIR SHOT_DIR
set -euo pipefail
export QT_QPA_PLATFORM=xcb  # a real X window, whatever the caller set
game=$1 close_window=$2 media=$3 shots=$4
mkdir -p "$shots"

cd "$media"
"$game" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

window=$(xdotool search --sync --onlyvisible --name '^Quillbar By Venmaro$' | head -n 1)
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
echo "main window $window at $X,$Y size ${WIDTH}x$HEIGHT"
import -window root "$shots/before-start.png"

# The Start button lies at 584..659, 32..57 of the client area, which begins
# below the menu bar (about 20 pixels high).
xdotool mousemove --sync $((X + 621)) $((Y + 20 + 44)) click 1
sleep 0.1
import -window root "$shots/after-start.png"

# Count the first snake's green (0, 128, 0) pixels on the board, which covers
# 550 x 550 pixels from (8, 24) of the client area. A rounded cell is 22 x 22
# pixels less its four small corners.
green=$(convert "$shots/after-start.png" -crop "560x580+$((X + 3))+$((Y + 30))" +repage \
    -fill black +opaque 'rgb(0,128,0)' -fill white -opaque 'rgb(0,128,0)' \
    -format '%[fx:round(mean*w*h)]' info:)
echo "green pixels on the board: $green"
if (( green < 5 * 440 || green > 5 * 484 )); then
    echo "expected the five cells of the first snake" >&2
    exit 1
fi

"$close_window" "$window"
status=0
wait "$pid" || status=$?
echo "exit code $status"
(( status == 0 )) || exit "$status"

"$game" &
pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Quillbar By Venmaro$' | head -n 1)
sleep 0.5
xdotool mousemove --sync $((X + 621)) $((Y + 20 + 44)) click 1
xdotool key --window "$window" alt+h i
xdotool search --sync --onlyvisible --name '^Instructions for Quillbar$' >/dev/null
xdotool mousemove --sync $((X + 20)) $((Y + 8)) click 1
xdotool key a
xdotool search --sync --onlyvisible --name '^About Quillbar$' >/dev/null
import -window root "$shots/about-scrolling.png"
"$close_window" "$window"
status=0
wait "$pid" || status=$?
trap - EXIT
echo "exit code after closing during the About scroll: $status"
exit "$status"
