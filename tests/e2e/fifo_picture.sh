#!/usr/bin/env bash
# Runs inside an X server: the game's folder holds a FIFO named Rabbit.bmp
# that nobody writes to. Start must not hang in opening it: exactly one error
# report (a window titled "Quillbar") opens and the program keeps answering:
# the report takes its OK, and closing the main window then ends the program
# with code 0 within a few seconds. (While the report is open the main window
# takes no input, a close request included.)
# Usage: fifo_picture.sh GAME CLOSE_WINDOW MEDIA_DIR SHOT_DIR
set -euo pipefail
export QT_QPA_PLATFORM=xcb  # a real X window, whatever the caller set
game=$1 close_window=$2 media=$3 shots=$4
mkdir -p "$shots"

# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"
folder=$work
cp "$media"/* "$folder"/
rm "$folder/Rabbit.bmp"
mkfifo "$folder/Rabbit.bmp"

run_game "$folder" "$game"
window=$main_window
click_in_main_until "${start_button[@]}" visible_window_named "$report_title" >/dev/null ||
    fail "no report"
report=$(window_named "$report_title") || fail "no report"
# Start laid out the new game and set the step timer going before the board
# failed to draw, and the timer goes on ticking under the report: each tick
# counts the time on the main window and fails to draw again. Five ticks
# must open no other report.
for _ in $(seq 5); do
    a_tick_passes "$window"
done
import -window root "$shots/fifo-report.png"
reports=$(xdotool search --onlyvisible --name "^$report_title\$" | wc -l)
echo "reports open: $reports"
((reports == 1)) || fail "expected exactly one report"

# A program stuck in open() would take neither the OK nor the close request.
xdotool windowfocus --sync "$report" key Return
"$close_window" "$window"
ends_with_code_0 "$game_pid"
