#!/usr/bin/env bash
# Takes the screenshot that the AppStream metainfo shows: a two-player game
# on the Spiral maze, about two steps in, as the main window shows it in a
# real X server (Xvfb, no window manager).
#
#   bash scripts/make-screenshot.sh [OUT.png [GAME]]
#
# OUT.png defaults to packaging/screenshot.png, GAME to the game built by
# scripts/test.sh (build/app/app/quillbar), started in media/; an installed
# quillbar command starts in its own data folder. The food lies where the
# game's random numbers put it, so no two shots are the same.
# Needs: xvfb xauth xdotool imagemagick (Debian package names).
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(realpath -m "${1:-$ROOT/packaging/screenshot.png}")
game=$(realpath "${2:-$ROOT/build/app/app/quillbar}")

if [[ ${QUILLBAR_SCREENSHOT_IN_X:-} != 1 ]]; then
    export QUILLBAR_SCREENSHOT_IN_X=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "${BASH_SOURCE[0]}" "$out" "$game"
fi

export QT_QPA_PLATFORM=xcb  # a real X window, whatever the caller set
cd "$ROOT/media"
"$game" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Quillbar By Venmaro$' | head -n 1)
sleep 0.5
xdotool windowmove --sync "$window" 0 0  # wholly on the screen
sleep 0.2
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y: the client area

# Places in the client area, the menu bar included.
click() { xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1; }
click 700 82   # 2 Players
click 855 114  # Spiral
click 620 63   # Start
sleep 0.45     # two ticks of 200 ms

mkdir -p "$(dirname "$out")"
import -window "$window" "$out.tmp.png"
# Without time stamps, so the file changes only when the picture does.
convert "$out.tmp.png" -strip -define png:exclude-chunk=date,time "PNG24:$out"
rm -f "$out.tmp.png"
echo "make-screenshot.sh: wrote $out"
