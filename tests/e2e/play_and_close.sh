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
game=$(realpath "$1") close_window=$(realpath "$2") media=$(realpath "$3") shots=$4
mkdir -p "$shots"
shots=$(realpath "$shots")

# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"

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

run_game "$media" "$game"
window=$main_window
echo "main window $window at $got"
import -window root "$shots/before-start.png"

click_in_main "${start_button[@]}"

# Count the first snake's green (0, 128, 0) pixels on the board, which covers
# 550 x 550 pixels from (8, 24) of the client area. A rounded cell is 22 x 22
# pixels less its four small corners.
five_green_cells() {
    import -window root "$shots/after-start.png"
    green=$(convert "$shots/after-start.png" -crop "560x580+$((X + 3))+$((Y + 30))" +repage \
        -fill black +opaque 'rgb(0,128,0)' -fill white -opaque 'rgb(0,128,0)' \
        -format '%[fx:round(mean*w*h)]' info:)
    ((green >= 5 * 440 && green <= 5 * 484))
}
poll 10 five_green_cells || true
echo "green pixels on the board: $green"
((green >= 5 * 440 && green <= 5 * 484)) || fail "expected the five cells of the first snake"

"$close_window" "$window"
ends_with_code_0 "$game_pid"

run_game "$media" "$game"
window=$main_window
# Where the X server kept the pointer, it still stands on Start.
click_in_main "${start_button[@]}"

xdotool key --window "$window" alt+h i
instructions=$(window_named "$instructions_title") || fail "no Instructions window"
# Six group boxes of white text on black (their grey frames left out):
# about 12,000 light pixels; a window that shows nothing has none.
instructions_drawn() {
    import -window root "$shots/instructions.png"
    read -r ix iy iwidth iheight <<<"$(geometry_of "$instructions")"
    white=$(light_pixels "$shots/instructions.png" "$ix" "$iy" "$iwidth" "$iheight" 0.6)
    [[ "$ix $iy $iwidth $iheight" == "179 107 482 498" ]] && ((white > 5000))
}
poll 10 instructions_drawn || true
echo "Instructions at $ix,$iy size ${iwidth}x$iheight"
[[ "$ix $iy $iwidth $iheight" == "179 107 482 498" ]] || fail "Instructions not at its place"
echo "light pixels in Instructions: $white"
((white > 5000)) || fail "Instructions shows no text"

# Back to the main window's Help menu, then About.
click_in_main 20 8
xdotool key a
about=$(window_named "$about_title") || fail "no About window"
read -r ax ay awidth aheight <<<"$(geometry_of "$about")"
echo "About at $ax,$ay size ${awidth}x$aheight"
[[ "$ax $ay $awidth $aheight" == "219 141 639 385" ]] || fail "About not at its place"

# The snake picture starts 255 pixels down the window and scrolls up by 230
# within about a second. Its left columns hold nothing else: follow its top
# until it stands well above where it started.
import -window root "$shots/about-scrolling-1.png"
first=$(first_lit_row "$shots/about-scrolling-1.png" $((ax + 1)) "$ay" 260 "$aheight")
top=$first
scrolled_up() {
    import -window root "$shots/about-scrolling-2.png"
    top=$(first_lit_row "$shots/about-scrolling-2.png" $((ax + 1)) "$ay" 260 "$aheight")
    ((top < 200))
}
((top < 200)) || poll 10 scrolled_up || true
echo "About picture's top row: $first, then $top"
((top < 200)) || fail "the About picture did not scroll up"

echo "closing during the About scroll"
"$close_window" "$window"
ends_with_code_0 "$game_pid"
