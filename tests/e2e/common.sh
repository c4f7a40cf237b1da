# What the end-to-end and install scripts share; sourced, not run. Every
# process a script starts goes into `pids`, and its temporary folder is
# `work`: both go at exit.
#
# A script never sleeps for a fixed time and then requires something: on a
# busy machine that time may not be enough. It polls with a deadline instead
# (`poll`, `window_named`, `ends_with_code_0`).
# shellcheck shell=bash

e2e_dir=$(realpath "$(dirname "${BASH_SOURCE[0]}")")
work=$(mktemp -d)
chmod 700 "$work"
pids=()

# Stops the given processes and everything they started, children first
# (a bus launcher, for one, starts its own bus); a process still there after
# 5 s is killed.
stop_tree() {
    local pid child
    for pid in "$@"; do
        for child in $(pgrep -P "$pid" || true); do
            stop_tree "$child"
        done
        kill "$pid" 2>/dev/null || continue
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# The last started goes first: the game before its window manager, a bus
# client before its bus.
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        stop_tree "${pids[i]}"
    done
    for i in "${pids[@]}"; do
        wait "$i" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The time of day in microseconds.
now_us() {
    echo "${EPOCHREALTIME//[!0-9]/}"
}

# poll SECONDS COMMAND...: runs the command every tenth of a second until it
# succeeds (0) or SECONDS have passed (1).
poll() {
    local deadline=$(($(now_us) + $1 * 1000000))
    shift
    while true; do
        "$@" && return 0
        (($(now_us) < deadline)) || return 1
        sleep 0.1
    done
}

# Waits up to wait_seconds (10 s unless a script sets it) for a command to
# succeed, and says so when it does not.
wait_seconds=10
wait_for() {
    poll "$wait_seconds" "$@" >/dev/null 2>&1 && return 0
    echo "gave up waiting for: $*" >&2
    return 1
}

visible_window_named() {
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 | grep .
}

# Waits up to 10 s for a visible X window with exactly this title and prints
# its id.
window_named() {
    poll 10 visible_window_named "$1"
}

has_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# Waits up to 10 s for a process to end; it must end with code 0.
ends_with_code_0() {
    local pid=$1 status=0
    poll 10 has_ended "$pid" || fail "the program did not end within 10 s"
    wait "$pid" || status=$?
    echo "exit code $status"
    ((status == 0)) || fail "exit code $status"
}

# The place and size of a window on the screen, as "x y width height".
geometry_of() {
    # shellcheck disable=SC2034  # WINDOW and SCREEN are set by the eval, unused
    local WINDOW X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}

# at_its_place WINDOW "X Y WIDTH HEIGHT": whether the window stands there;
# sets X, Y, WIDTH and HEIGHT to where it stands.
at_its_place() {
    read -r X Y WIDTH HEIGHT <<<"$(geometry_of "$1")"
    [[ "$X $Y $WIDTH $HEIGHT" == "$2" ]]
}

# --- The game's windows -------------------------------------------------------
# Their titles, as the window manager and xdotool see them.
# shellcheck disable=SC2034  # for the scripts that source this
main_title='Quillbar By Venmaro'
# shellcheck disable=SC2034
about_title='About Quillbar'
# shellcheck disable=SC2034
instructions_title='Instructions for Quillbar'
# shellcheck disable=SC2034
high_score_title='New High Score'
# An error report is titled with the game's name alone.
# shellcheck disable=SC2034
report_title='Quillbar'

no_window_named() {
    ! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
}

# client_origin WINDOW: sets X and Y to where the window's client area
# begins on the screen, with or without a window manager's frame round it.
client_origin() {
    local info
    info=$(xwininfo -id "$1")
    X=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    Y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
}

# The outer frame of a window as "x y width height": its client area on the
# screen grown by the frame that the window manager reports (none without
# one).
outer_frame() {
    local info x y width height extents left right top bottom
    info=$(xwininfo -id "$1")
    x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    width=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
    height=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
    [[ -n $extents ]] || extents="0 0 0 0"
    read -r left right top bottom <<<"$extents"
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# Whether the main window's outer frame stands at its place; the frame seen
# is in `got`.
main_at_its_place() {
    got=$(outer_frame "$main_window")
    [[ $got == "$main_place" ]]
}

# run_game DIR COMMAND...: starts the game (COMMAND) in the folder DIR, its
# standard error into the file `game_errors` when that is set, and waits
# until its main window shows at its place (a window manager frames it
# first, then the game moves it there). Sets game_pid, main_window, and X
# and Y to the corner of its client area.
run_game() {
    local dir=$1
    shift
    (cd "$dir" && exec "$@" 2>"${game_errors:-/dev/stderr}") &
    game_pid=$!
    pids+=("$game_pid")
    main_window=$(window_named "$main_title") || fail "the main window did not show"
    poll 10 main_at_its_place || fail "the main window's frame is at $got, not at its place"
    client_origin "$main_window"
}

# --- The main window ---------------------------------------------------------
# Where it stands with no window manager: it is its own outer frame.
# shellcheck disable=SC2034
main_place="-1 22 1025 670"
# Places in its client area, which begins with the menu bar: Fusion's is 18
# to 19 pixels high, depending on the font; 20 puts a click inside a button
# either way.
menu_bar_height=20
# The Start, Pause and Step buttons lie at 584..659 by 32..57, 64..89 and
# 96..121 below the menu bar; these are their middles.
# shellcheck disable=SC2034  # for the scripts that source this
start_button=(621 $((menu_bar_height + 44)))
# shellcheck disable=SC2034
pause_button=(621 $((menu_bar_height + 76)))
# shellcheck disable=SC2034
step_button=(621 $((menu_bar_height + 108)))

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

# click_in_main X Y: clicks at (X, Y) of the main window's client area, whose
# corner on the screen the caller keeps in X and Y.
click_in_main() {
    click_at $((X + $1)) $((Y + $2))
}

# click_in_main_until X Y COMMAND...: clicks at (X, Y) of the main window's
# client area until COMMAND succeeds, polling it for 5 s after each click, at
# most three times. A click that reaches a window just mapped can be lost on a
# busy machine; a second one that finds a modal window open is refused by the
# main window, as a player's would be.
click_in_main_until() {
    local x=$1 y=$2 attempt
    shift 2
    for attempt in 1 2 3; do
        click_in_main "$x" "$y"
        poll 5 "$@" && return 0
        echo "nothing came of click $attempt at $x,$y: clicking again" >&2
    done
    return 1
}

# Whether two pictures differ; the number of pixels that do is in `changed`.
pictures_differ() {
    changed=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    ((changed > 0))
}

# a_tick_passes WINDOW: waits up to 10 s until the main window WINDOW shows
# something new; while a game runs, a tick moves the snake at least.
a_tick_passes() {
    import -window "$1" "$work/tick-before.png"
    poll 10 window_changed "$1" || fail "no tick within 10 s"
}
window_changed() {
    import -window "$1" "$work/tick-after.png"
    pictures_differ "$work/tick-before.png" "$work/tick-after.png"
}

# The top left corner of the board in a screenshot, as "LEFT TOP": where
# its silver area begins. Fails when no board shows.
board_in() {
    /usr/bin/python3 "$e2e_dir/board_on_screen.py" "$1"
}

# How the first snake's green cells lie on a board shown in a screenshot,
# with the board's top left corner at LEFT TOP: "column" when they all lie
# in one column, "row" when in one row, "none" or else "bent".
# Usage: snake_shape_at SCREENSHOT LEFT TOP
snake_shape_at() {
    local size green width height
    size=$(convert "$1" -crop "550x550+$2+$3" +repage -fill black +opaque '#008000' \
        -fill white -opaque '#008000' -format '%[fx:round(mean*w*h)] ' -write info: \
        -trim -format '%w %h' info: 2>/dev/null)
    read -r green width height <<<"$size"
    if ((green == 0)); then
        echo none
    elif ((width <= 22)); then
        echo column
    elif ((height <= 22)); then
        echo row
    else
        echo bent
    fi
}

# shape_becomes SHAPE WINDOW LEFT TOP: waits up to 30 s until the first
# snake lies so (snake_shape_at) on the board whose top left corner is at
# LEFT TOP of a picture of WINDOW (`root`: the whole screen); the snake lies
# straight once it has made as many moves as it is long, and on a busy
# machine the ticks come late. `shape` tells how it lay at the last look,
# whose picture stays in $work/shape.png.
shape_becomes() {
    poll 30 shape_is "$@"
}
shape_is() {
    import -window "$2" "$work/shape.png"
    shape=$(snake_shape_at "$work/shape.png" "$3" "$4")
    [[ $shape == "$1" ]]
}

# A private session bus in `work`, for the programs started after it.
start_session_bus() {
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$work/bus" \
        >"$work/dbus.log" 2>&1 &
    pids+=($!)
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"
    wait_for test -S "$work/bus" || fail "the session bus did not start"
}

# The session bus and the accessibility bus (at-spi2-core) on it.
start_accessibility_bus() {
    start_session_bus
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    pids+=($!)
    wait_for dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress || fail "the accessibility bus did not start"
}

# Whether a window manager manages the screen.
wm_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# The openbox window manager, once it manages the screen.
start_openbox() {
    openbox --sm-disable >/dev/null 2>&1 &
    pids+=($!)
    wait_for wm_ready || fail "openbox did not start"
}
