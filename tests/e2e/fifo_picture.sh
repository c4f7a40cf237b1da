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

cd "$folder"
"$game" &
pid=$!
pids+=("$pid")

window=$(window_named 'Quillbar By Venmaro') || fail "no main window"
poll 10 at_its_place "$window" "$main_place" || fail "main window not at its place"
click_in_main_until "${start_button[@]}" visible_window_named 'Quillbar' >/dev/null ||
    fail "no report"
report=$(window_named 'Quillbar') || fail "no report"
# The step timer goes on ticking under the report: five ticks must open no
# other. (A wait for something not to happen: a slow machine can only make
# it pass wrongly.)
sleep 1
import -window root "$shots/fifo-report.png"
reports=$(xdotool search --onlyvisible --name '^Quillbar$' | wc -l)
echo "reports open: $reports"
((reports == 1)) || fail "expected exactly one report"

# A program stuck in open() would take neither the OK nor the close request.
xdotool windowfocus --sync "$report" key Return
"$close_window" "$window"
ends_with_code_0 "$pid"
