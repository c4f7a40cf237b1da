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

folder=$(mktemp -d)
pid=
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null
    rm -rf "$folder"
}
trap cleanup EXIT
cp "$media"/* "$folder"/
rm "$folder/Rabbit.bmp"
mkfifo "$folder/Rabbit.bmp"

cd "$folder"
"$game" &
pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quillbar By Venmaro$' | head -n 1)
sleep 0.5
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
# The Start button, below the menu bar (see play_and_close.sh).
xdotool mousemove --sync $((X + 621)) $((Y + 20 + 44)) click 1

report=$(timeout 10 xdotool search --sync --onlyvisible --name '^Quillbar$' | head -n 1)
sleep 1  # the step timer goes on ticking under the report
import -window root "$shots/fifo-report.png"
reports=$(xdotool search --onlyvisible --name '^Quillbar$' | wc -l)
echo "reports open: $reports"
if (( reports != 1 )); then
    echo "expected exactly one report" >&2
    exit 1
fi

# A program stuck in open() would take neither the OK nor the close request.
xdotool windowfocus --sync "$report" key Return
"$close_window" "$window"
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "the program did not end within 10 s of closing its main window" >&2
    exit 1
fi
status=0
wait "$pid" || status=$?
pid=
echo "exit code $status"
exit "$status"
