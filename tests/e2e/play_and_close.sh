#!/usr/bin/env bash
# Runs inside an X server: starts the game as a player would (from media/),
# checks that the main window stands at its place, clicks Start, finds the
# first snake's five green cells on a screenshot, closes the main window and
# checks that the program ends with code 0. Then starts it again, opens
# Instructions and About, sees both on the screen and the About picture
# scroll up, and closes the main window while it scrolls: the program still
# ends with code 0.
# Usage: play_and_close.sh GAME CLOSE_WINDOW MEDIA_DIR SHOT_DIR
set -euo pipefail
export QT_QPA_PLATFORM=xcb  # a real X window, whatever the caller set
game=$(realpath "$1") close_window=$(realpath "$2") media=$3 shots=$4
mkdir -p "$shots"
shots=$(realpath "$shots")

# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"

# Clicks at (x, y) on the screen. xdotool's --sync waits until the pointer
# has left where it was, which never happens when it is there already: it
# would give up only after about 15 s. So it syncs only on a real move.
click_at() {
    local here
    here=$(xdotool getmouselocation | sed -E 's/^x:(-?[0-9]+) y:(-?[0-9]+).*/\1 \2/')
    if [[ $here == "$1 $2" ]]; then
        xdotool mousemove "$1" "$2" click 1
    else
        xdotool mousemove --sync "$1" "$2" click 1
    fi
}

# The place and size of a window on the screen, as "x y width height".
geometry_of() {
    # shellcheck disable=SC2034  # WINDOW and SCREEN are set by the eval, unused
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# How many pixels of a screenshot's area are at least this light (0..1) in
# every channel: text and pictures on the games' black grounds.
light_pixels() {  # SHOT X Y WIDTH HEIGHT LIGHTNESS
    convert "$1" -crop "$4x$5+$2+$3" +repage -channel RGB -separate -evaluate-sequence min \
        -threshold "$(awk "BEGIN {print $6 * 100}")%" -format '%[fx:round(mean*w*h)]' info:
}

# The topmost row of an area that is not black, counted from the area's top;
# the area's height when all of it is black.
first_lit_row() {  # SHOT X Y WIDTH HEIGHT
    local box
    box=$(convert "$1" -crop "$4x$5+$2+$3" +repage -fuzz 8% -trim -format '%w %h %Y' info:)
    local width height top
    read -r width height top <<<"$box"
    # -trim leaves one pixel of an area that holds nothing but its ground.
    if ((width == 1 && height == 1)); then
        echo "$5"
    else
        echo "$((top))"
    fi
}

cd "$media"
"$game" &
pid=$!
pids+=("$pid")

window=$(window_named 'Quillbar By Venmaro') || fail "no main window"
sleep 0.5
read -r X Y WIDTH HEIGHT <<<"$(geometry_of "$window")"
echo "main window $window at $X,$Y size ${WIDTH}x$HEIGHT"
# With no window manager the window is its own outer frame.
[[ "$X $Y $WIDTH $HEIGHT" == "-1 22 1025 670" ]] || fail "main window not at -1,22 1025x670"
import -window root "$shots/before-start.png"

# The Start button lies at 584..659, 32..57 of the client area, which begins
# below the menu bar (about 20 pixels high).
click_at $((X + 621)) $((Y + 20 + 44))
sleep 0.1
import -window root "$shots/after-start.png"

# Count the first snake's green (0, 128, 0) pixels on the board, which covers
# 550 x 550 pixels from (8, 24) of the client area. A rounded cell is 22 x 22
# pixels less its four small corners.
green=$(convert "$shots/after-start.png" -crop "560x580+$((X + 3))+$((Y + 30))" +repage \
    -fill black +opaque 'rgb(0,128,0)' -fill white -opaque 'rgb(0,128,0)' \
    -format '%[fx:round(mean*w*h)]' info:)
echo "green pixels on the board: $green"
if ((green < 5 * 440 || green > 5 * 484)); then
    fail "expected the five cells of the first snake"
fi

"$close_window" "$window"
ends_with_code_0 "$pid"

"$game" &
pid=$!
pids+=("$pid")
window=$(window_named 'Quillbar By Venmaro') || fail "no main window the second time"
sleep 0.5
# Where the X server kept the pointer, it still stands on Start.
click_at $((X + 621)) $((Y + 20 + 44))

xdotool key --window "$window" alt+h i
instructions=$(window_named 'Instructions for Quillbar') || fail "no Instructions window"
sleep 0.3
import -window root "$shots/instructions.png"
read -r ix iy iwidth iheight <<<"$(geometry_of "$instructions")"
echo "Instructions at $ix,$iy size ${iwidth}x$iheight"
[[ "$ix $iy $iwidth $iheight" == "179 107 482 498" ]] || fail "Instructions not at its place"
# Six group boxes of white text on black (their grey frames left out):
# about 12,000 light pixels; a window that shows nothing has none.
white=$(light_pixels "$shots/instructions.png" "$ix" "$iy" "$iwidth" "$iheight" 0.6)
echo "light pixels in Instructions: $white"
((white > 5000)) || fail "Instructions shows no text"

# Back to the main window's Help menu, then About.
click_at $((X + 20)) $((Y + 8))
xdotool key a
about=$(window_named 'About Quillbar') || fail "no About window"
read -r ax ay awidth aheight <<<"$(geometry_of "$about")"
echo "About at $ax,$ay size ${awidth}x$aheight"
[[ "$ax $ay $awidth $aheight" == "219 141 639 385" ]] || fail "About not at its place"

# The snake picture starts 255 pixels down the window and scrolls up by 230
# within about a second. Its left columns hold nothing else: follow its top
# until it stands well above where it started.
import -window root "$shots/about-scrolling-1.png"
first=$(first_lit_row "$shots/about-scrolling-1.png" $((ax + 1)) "$ay" 260 "$aheight")
top=$first
for attempt in $(seq 20); do
    ((top < 200)) && break
    ((attempt > 1)) && sleep 0.05
    import -window root "$shots/about-scrolling-2.png"
    top=$(first_lit_row "$shots/about-scrolling-2.png" $((ax + 1)) "$ay" 260 "$aheight")
done
echo "About picture's top row: $first, then $top"
((top < 200)) || fail "the About picture did not scroll up"

echo "closing during the About scroll"
"$close_window" "$window"
ends_with_code_0 "$pid"
