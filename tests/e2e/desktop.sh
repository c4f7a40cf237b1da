#!/usr/bin/env bash
# Runs inside an X server, under a real window manager (openbox, started and
# stopped here): the game as players meet it on their desktops.
#  1. The four windows' outer frames (client area plus _NET_FRAME_EXTENTS)
#     stand at their stored places and sizes, at scale factors 1 and 2; the
#     three small windows stay off the taskbar.
#  2. After a click on the Instructions window, the arrow keys steer again
#     from the next tick on.
#  3. With Rabbit.bmp missing, Start shows one report; after OK it does not
#     come back, Pause works, and closing the main window ends with code 0.
#  4. In a window made smaller than its contents, the arrow keys steer
#     without scrolling the view.
# Usage: desktop.sh GAME SHOW_WINDOWS CLOSE_WINDOW MEDIA_DIR SHOT_DIR
set -euo pipefail
export QT_QPA_PLATFORM=xcb  # a real X window, whatever the caller set
game=$(realpath "$1") show_windows=$(realpath "$2") close_window=$(realpath "$3")
media=$(realpath "$4") shots=$5
mkdir -p "$shots"
shots=$(realpath "$shots")
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"

# The outer frame of the window named $1 fits "x y width height" ($2) at
# scale $3; the last frame seen is in `got`.
frame_is() {
    local window
    window=$(visible_window_named "$1") || return 1
    got=$(outer_frame "$window")
    frame_fits "$got" "$2" "$3"
}

# Whether an outer frame "x y width height" is the wanted one. Qt keeps a
# window's size in whole pixels of its scale, so where the frame's width or
# height in screen pixels does not divide by the scale factor, the client
# area, and with it the frame, may be one screen pixel larger or smaller.
frame_fits() {
    local -a actual wanted
    read -ra actual <<<"$1"
    read -ra wanted <<<"$2"
    ((actual[0] == wanted[0] && actual[1] == wanted[1])) || return 1
    for i in 2 3; do
        local slack=$((actual[i] - wanted[i]))
        ((slack == 0 || ($3 > 1 && slack * slack == 1))) || return 1
    done
}

# Finishes the game by closing its main window; it must end with code 0.
close_game() {
    "$close_window" "$1"
    ends_with_code_0 "$2"
}

# The main window's client area, as it shows on the screen, into FILE.
main_window_shot() {
    import -window "$main_window" "$1"
}

# Where the board lies in the main window's client area, found by its silver
# while it is empty: sets board_left and board_top.
board_found() {
    local place
    main_window_shot "$work/empty-board.png"
    place=$(board_in "$work/empty-board.png") || return 1
    read -r board_left board_top <<<"$place"
}

# Waits until the main window shows the same twice in a row, about half a
# second apart, and leaves that picture in FILE.
settles_into() {
    main_window_shot "$work/settling.png"
    poll 10 settled "$1" || {
        cp "$work/settling.png" "$shots/openbox-unsettled-1.png"
        cp "$1" "$shots/openbox-unsettled-2.png"
        fail "the main window did not settle (pictures in $shots/openbox-unsettled-*.png)"
    }
}
settled() {
    sleep 0.4
    main_window_shot "$1"
    pictures_differ "$work/settling.png" "$1" || return 0
    cp "$1" "$work/settling.png"
    return 1
}

start_openbox

# --- 1. frames -------------------------------------------------------------
for scale in 1 2; do
    (cd "$media" && QT_SCALE_FACTOR=$scale exec "$show_windows") &
    probe=$!
    pids+=("$probe")
    while IFS='|' read -r title x y width height skip; do
        window=$(window_named "$title") || fail "no window \"$title\""
        want="$((x * scale)) $((y * scale)) $((width * scale)) $((height * scale))"
        got=""
        # The frame is fitted once the manager has framed the window.
        poll 10 frame_is "$title" "$want" "$scale" || true
        echo "scale $scale, \"$title\": outer frame $got (stored $want)"
        frame_fits "$got" "$want" "$scale" || fail "\"$title\" has its outer frame at $got, not $want"
        states=$(xprop -id "$window" _NET_WM_STATE)
        if [[ $skip == yes ]]; then
            [[ $states == *_NET_WM_STATE_SKIP_TASKBAR* ]] || fail "\"$title\" is on the taskbar"
            [[ $states == *_NET_WM_STATE_SKIP_PAGER* ]] || fail "\"$title\" is on the pager"
        else
            [[ $states != *_NET_WM_STATE_SKIP_TASKBAR* ]] || fail "\"$title\" is off the taskbar"
        fi
    done <<WINDOWS
$main_title|-1|22|1025|670|no
$about_title|219|141|639|385|yes
$instructions_title|179|107|482|498|yes
$high_score_title|198|96|779|480|yes
WINDOWS
    import -window root "$shots/openbox-scale$scale.png"
    close_game "$(window_named "$main_title")" "$probe"
done

# --- 2. keys steer again after a small window was clicked -----------------
run_game "$media" "$game"
poll 10 board_found || fail "the board did not show"
echo "the board at $board_left, $board_top of the main window's client area"
snake_shows() {
    main_window_shot "$work/board.png"
    [[ $(snake_shape_at "$work/board.png" "$board_left" "$board_top") != none ]]
}
click_in_main_until "${start_button[@]}" snake_shows || fail "Start showed no snake"
xdotool key alt+h i
instructions=$(window_named "$instructions_title") || fail "Instructions did not open"
# Out of the board's way, then clicked: it becomes the active window.
xdotool windowmove --sync "$instructions" 1300 100
# Every change of the active window, as the window manager announces it;
# the first line, the window active now, says the spy listens.
xprop -root -spy _NET_ACTIVE_WINDOW >"$work/active.log" 2>/dev/null &
spy=$!
pids+=("$spy")
poll 10 test -s "$work/active.log" || fail "xprop -spy wrote nothing"
# A tick may already have made the main window active again before the
# click: what counts is what the click and the ticks after it do.
before_click=$(wc -l <"$work/active.log")
xdotool mousemove --sync 1400 300 click 1
hex() { printf '0x%x' "$1"; }
active_windows() { sed 's/.*# //' "$work/active.log"; }
# Since the click (and the window active when it came): the Instructions
# window was active, and the main window is the one active now.
since_click() { active_windows | tail -n +"$before_click"; }
main_active_again() {
    since_click | grep -q -x -- "$(hex "$instructions")" &&
        [[ $(since_click | tail -n 1) == "$(hex "$main_window")" ]]
}
poll 10 main_active_again || true
kill "$spy"
echo "active windows: $(active_windows | tr '\n' ' ')"
since_click | grep -q -x -- "$(hex "$instructions")" ||
    fail "a click did not make the Instructions window active"
[[ $(since_click | tail -n 1) == "$(hex "$main_window")" ]] ||
    fail "the ticks did not make the main window active again"
# Whatever way the snake went, Left then Up leave it going up, and then Left
# leaves it going left: one column, then one row. Keys that did not steer
# would leave it going straight all along.
xdotool key Left
a_tick_passes "$main_window"
xdotool key Up
shape_becomes column "$main_window" "$board_left" "$board_top" || true
cp "$work/shape.png" "$shots/openbox-last-board.png"
echo "after Left, Up: the snake lies in one $shape"
[[ $shape == column ]] || fail "the keys did not steer after the Instructions window was clicked"
xdotool key Left
shape_becomes row "$main_window" "$board_left" "$board_top" || true
cp "$work/shape.png" "$shots/openbox-last-board.png"
echo "after Left: the snake lies in one $shape"
[[ $shape == row ]] || fail "the keys did not steer"
import -window root "$shots/openbox-keys.png"
close_game "$main_window" "$game_pid"

# --- 3. a report that lets go -----------------------------------------------
mkdir "$work/no-rabbit"
cp "$media/Poison.bmp" "$media/eat.wav" "$media/ouch.wav" "$work/no-rabbit/"
run_game "$work/no-rabbit" "$game"
click_in_main_until "${start_button[@]}" visible_window_named "$report_title" >/dev/null ||
    fail "no report after Start without Rabbit.bmp"
report=$(window_named "$report_title") || fail "no report after Start without Rabbit.bmp"
import -window root "$shots/openbox-report.png"
xdotool windowactivate --sync "$report" key Return
poll 10 no_window_named "$report_title" || fail "the report did not close on OK"
# Seven ticks, each failing again to draw the board, must bring no report
# back. Each tick shows the time it counts.
for _ in $(seq 7); do
    a_tick_passes "$main_window"
done
no_window_named "$report_title" || fail "the report came back after OK"
# Pause answers: its button's caption changes.
pause_area() {
    convert "$1" -crop "76x26+584+$((menu_bar_height + 64))" +repage "$2"
}
main_window_shot "$work/running.png"
pause_area "$work/running.png" "$work/running-button.png"
click_in_main "${pause_button[@]}"
pause_answered() {
    main_window_shot "$work/paused.png"
    pause_area "$work/paused.png" "$work/paused-button.png"
    pictures_differ "$work/running-button.png" "$work/paused-button.png"
}
poll 10 pause_answered || true
echo "pixels of the Pause button changed after the report: $changed"
((changed > 0)) || fail "Pause did nothing after the report"
no_window_named "$report_title" || fail "a report came back"
close_game "$main_window" "$game_pid"

# --- 4. arrow keys in a window smaller than its contents ------------------
run_game "$media" "$game"
xdotool windowsize --sync "$main_window" 800 480
click_in_main_until "${start_button[@]}" snake_shows || fail "Start showed no snake"
click_in_main "${pause_button[@]}"
xdotool key a  # any key writes both length edits
settles_into "$work/before-keys.png"
cp "$work/before-keys.png" "$shots/openbox-small-window-before.png"
xdotool key Down Down Right Up Left
# Nothing may change; what did would show once the window has settled.
settles_into "$work/after-keys.png"
cp "$work/after-keys.png" "$shots/openbox-small-window.png"
pictures_differ "$work/before-keys.png" "$work/after-keys.png" || true
echo "pixels changed by the arrow keys in a paused, scrolled window: $changed"
((changed == 0)) || fail "the arrow keys changed what the window shows"
close_game "$main_window" "$game_pid"
echo "all desktop checks passed"
