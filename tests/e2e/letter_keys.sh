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

# The "2 Players" radio button and the second player's Left and Up buttons,
# in the client area.
two_players=(700 $((menu_bar_height + 64)))
two_left_button=(868 $((menu_bar_height + 248)))
two_up_button=(904 $((menu_bar_height + 212)))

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
    click_in_main "${step_button[@]}"
    both_moved() {  # the step shows at the next repaint
        file=$(board_shot)
        new_green=$(cells_of "$file" 008000)
        new_olive=$(cells_of "$file" 808000)
        [[ $new_green != "$green" && $new_olive != "$olive" ]]
    }
    poll 10 both_moved || true
    cp "$file" "$shots/letter-keys-$layout.png"
    went_one=$(new_cell "$green" "$new_green")
    went_two=$(new_cell "$olive" "$new_olive")
    [[ -n $went_one && -n $went_two ]] || fail "$layout: a Step moved no snake"
    green=$new_green olive=$new_olive
}

# Whether the board shows a new game, or one a few ticks old: each snake's
# five cells in its row (5 and 21) from its start column (11 and 9) on, or
# gone up or down from there, in its start column.
new_game_shows() {
    local file
    file=$(board_shot)
    green=$(cells_of "$file" 008000)
    olive=$(cells_of "$file" 808000)
    as_started "$green" 11 5 && as_started "$olive" 9 21
}
as_started() {  # as_started CELLS COLUMN ROW
    local cell count=0
    for cell in $1; do
        count=$((count + 1))
        ((${cell%,*} == $2 || (${cell#*,} == $3 && ${cell%,*} > $2 && ${cell%,*} < $2 + 5))) ||
            return 1
    done
    ((count == 5))
}

# Starts a game in "2 Players" mode, pauses it, and makes Steps until it is
# known to stand still, the second snake going up. The snakes start lying in
# rows 5 and 21, their heads on the left, and go up or down at random; ticks
# may come before the Pause takes. The game handles the player's input in
# the order it came: once the second snake shows the turn to the left that
# its button, clicked after Pause, asked for, no tick moves the snakes any
# more. Sets head_one, head_two, way_one and way_two.
new_paused_game() {
    click_in_main_until "${start_button[@]}" new_game_shows || fail "$layout: no new game"
    click_in_main "${pause_button[@]}"
    click_in_main "${two_left_button[@]}"
    click_in_main "${step_button[@]}"
    poll 10 second_snake_turned_left ||
        fail "$layout: the second snake did not turn left at the Step after Pause"
    local before=$green
    click_in_main "${two_up_button[@]}"
    step_and_look
    [[ ${went_two%,*} == 8 ]] || fail "$layout: the second snake did not turn up at its button"
    head_one=$went_one head_two=$went_two
    # The first snake came from the cell above its head, or from below.
    way_one=up way_two=up
    grep -qx "$(moved "$head_one" up)" <<<"$before" && way_one=down
    echo "$layout: new game, first snake at $head_one going $way_one," \
        "second snake at $head_two going $way_two"
}
# The second snake's head left of its start column.
second_snake_turned_left() {
    local file
    file=$(board_shot)
    green=$(cells_of "$file" 008000)
    olive=$(cells_of "$file" 808000)
    grep -q '^8,' <<<"$olive"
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
# two letters in other places. In each game the second snake, going up,
# turns left first, then up in the first game and down in the second. It
# stays left of the first snake's column, and off its own body.
two_games() {  # two_games LAYOUT UP DOWN LEFT RIGHT OTHER OTHER2
    layout=$1
    local -A keys=([up]=$2 [down]=$3 [left]=$4 [right]=$5)
    local other=$6 other2=$7
    # The game hears of the new key map before it hears of the clicks that
    # start the game: its input comes in order.
    setxkbmap "$layout"
    new_paused_game
    play "${keys[left]}:left" "$other:straight" "${keys[up]}:up" \
        "${keys[right]}:right" "$other2:straight" "${keys[right]}:right"
    new_paused_game
    play "${keys[left]}:left" "${keys[down]}:down" "$other:straight"
}

start_openbox

run_game "$media" "$game"
click_in_main "${two_players[@]}"

# On a US keyboard W, S, A, D; Z and Q are in other places. On a French
# keyboard Z, S, Q, D in the same places; W and A are in other places.
two_games us w s a d z q
two_games fr z s q d w a
setxkbmap us

"$close_window" "$main_window"
ends_with_code_0 "$game_pid"
echo "the letter keys steered the second snake on both layouts"
