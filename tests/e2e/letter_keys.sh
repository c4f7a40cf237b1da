#!/usr/bin/env bash
# Runs inside an X server, under a real window manager (openbox, started and
# stopped here): in "2 Players" mode, the letter keys in the W, A, S and D
# places of a US keyboard steer the second snake, on a US keyboard
# (setxkbmap us: W, A, S, D) and on a French one (setxkbmap fr: Z, Q, S, D),
# and never the first snake. The letters in other places (Z and Q on US, W
# and A on French) steer nothing.
# Each key is pressed while the game is paused, then Step moves both snakes
# once; the board's cells, read from a screenshot, show where each head went.
# Usage: letter_keys.sh GAME CLOSE_WINDOW MEDIA_DIR SHOT_DIR
set -euo pipefail
export QT_QPA_PLATFORM=xcb  # a real X window, whatever the caller set
game=$(realpath "$1") close_window=$(realpath "$2") media=$(realpath "$3") shots=$4
mkdir -p "$shots"
shots=$(realpath "$shots")
# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"

client_origin() {  # sets X, Y: where the client area of a window begins on the screen
    local info
    info=$(xwininfo -id "$1")
    X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
}

click() {  # click X Y, in the client area of the main window
    xdotool mousemove "$((X + $1))" "$((Y + $2))" click 1
}

# The buttons Start, Pause and Step and the "2 Players" radio button, in the
# client area below the menu bar (about 20 pixels high).
start_button=(621 64)
pause_button=(621 96)
step_button=(621 128)
two_players=(700 84)

# The board: 25 x 25 cells of 22 pixels from (8, 24) below the menu bar.
# Prints "column,row" of every cell of one colour (RRGGBB), read at the
# cells' centres, sorted.
cells_of() {  # cells_of SHOT COLOUR
    convert "$1" -crop "550x550+$((X + 8))+$((Y + 20 + 24))" +repage \
        -define sample:offset=50 -sample 25x25 txt:- |
        awk -F'[,: ]+' -v colour="#$2" 'toupper($0) ~ colour {print $1 "," $2}' | sort
}

shot=0
board_shot() {  # takes a screenshot of the screen; prints its file
    shot=$((shot + 1))
    import -window root "$work/board-$shot.png"
    echo "$work/board-$shot.png"
}

# The one cell in the second list but not in the first: where a head went.
new_cell() {  # new_cell BEFORE AFTER (newline-separated lists)
    comm -13 <(echo "$1") <(echo "$2") | head -n 1
}

moved() {  # moved CELL DIRECTION: the neighbouring cell, the board wrapping round
    local column=${1%,*} row=${1#*,}
    case $2 in
        up) row=$(((row + 24) % 25)) ;;
        down) row=$(((row + 1) % 25)) ;;
        left) column=$(((column + 24) % 25)) ;;
        right) column=$(((column + 1) % 25)) ;;
    esac
    echo "$column,$row"
}

# Waits for a Step to show on the board, then sets green and olive to the
# two snakes' cells and went_one and went_two to where their heads went.
step_and_look() {
    local file new_green="" new_olive=""
    click "${step_button[@]}"
    for _ in $(seq 50); do  # the step shows at the next repaint
        sleep 0.1
        file=$(board_shot)
        new_green=$(cells_of "$file" 008000)
        new_olive=$(cells_of "$file" 808000)
        [[ $new_green != "$green" && $new_olive != "$olive" ]] && break
    done
    cp "$file" "$shots/letter-keys-$layout.png"
    went_one=$(new_cell "$green" "$new_green")
    went_two=$(new_cell "$olive" "$new_olive")
    [[ -n $went_one && -n $went_two ]] || fail "$layout: a Step moved no snake"
    green=$new_green olive=$new_olive
}

# Starts a game in "2 Players" mode, pauses it, and makes one Step. The
# snakes start lying in rows 5 and 21, their heads on the left, and go up or
# down at random (clicks are slow on a busy machine: a few ticks may come
# before the pause). Sets head_one, head_two, way_one and way_two.
start_game() {
    local file attempt
    for attempt in 1 2 3; do
        click "${start_button[@]}"
        click "${pause_button[@]}"
        sleep 0.3
        file=$(board_shot)
        green=$(cells_of "$file" 008000)
        olive=$(cells_of "$file" 808000)
        step_and_look
        head_one=$went_one head_two=$went_two
        way_one=down way_two=down
        ((${head_one#*,} < 5)) && way_one=up
        ((${head_two#*,} < 21)) && way_two=up
        echo "$layout: new game, first snake at $head_one going $way_one," \
            "second snake at $head_two going $way_two"
        # A click lost on a busy machine leaves another game, or a running
        # one: start again.
        [[ ${head_one%,*} == 11 && ${head_two%,*} == 9 && $(wc -l <<<"$green") == 5 &&
            $(wc -l <<<"$olive") == 5 ]] && return 0
        echo "$layout: not a new paused game (attempt $attempt)"
    done
    fail "$layout: no new game"
}

# Presses each key in turn, then Step: the second snake's head must go the
# way given beside the key (or straight on), the first snake's head must
# keep going up or down as it did.
play() {  # play KEY:WAY ...
    local pair key way
    for pair in "$@"; do
        key=${pair%:*} way=${pair#*:}
        [[ $way == straight ]] && way=$way_two
        xdotool key "$key"
        step_and_look
        echo "$layout: key $key: second snake $head_two -> $went_two (wanted $way)," \
            "first snake $head_one -> $went_one"
        [[ $went_two == "$(moved "$head_two" "$way")" ]] ||
            fail "$layout: key $key did not steer the second snake $way"
        [[ $went_one == "$(moved "$head_one" "$way_one")" ]] ||
            fail "$layout: key $key turned the first snake"
        head_one=$went_one head_two=$went_two way_two=$way
    done
}

# Two games on one layout, with the keys for up, down, left and right, and
# two letters in other places. In each game the second snake turns left
# first, then up or down: the first game the way it went before, the second
# game the other way, so that both keys turn it whichever way it went. It
# stays left of the first snake's column, and off its own body.
two_games() {  # two_games LAYOUT UP DOWN LEFT RIGHT OTHER OTHER2
    layout=$1
    local -A keys=([up]=$2 [down]=$3 [left]=$4 [right]=$5)
    local other=$6 other2=$7 first_way second_way=up
    setxkbmap "$layout"
    sleep 0.5  # the game reads the new key map
    start_game
    first_way=$way_two
    play "${keys[left]}:left" "$other:straight" "${keys[$first_way]}:$first_way" \
        "${keys[right]}:right" "$other2:straight" "${keys[right]}:right"
    [[ $first_way == up ]] && second_way=down
    start_game
    play "${keys[left]}:left" "${keys[$second_way]}:$second_way" "$other:straight"
}

start_openbox

(cd "$media" && exec "$game") &
game_pid=$!
pids+=("$game_pid")
main_window=$(window_named 'Quillbar By Venmaro') || fail "the main window did not show"
sleep 0.5
client_origin "$main_window"
click "${two_players[@]}"

# On a US keyboard W, S, A, D; Z and Q are in other places. On a French
# keyboard Z, S, Q, D in the same places; W and A are in other places.
two_games us w s a d z q
two_games fr z s q d w a
setxkbmap us

"$close_window" "$main_window"
ends_with_code_0 "$game_pid"
echo "the letter keys steered the second snake on both layouts"
