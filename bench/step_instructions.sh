#!/usr/bin/env bash
# What one step of play costs in processor instructions, counted by
# Callgrind, which a busy machine does not disturb: Quillbar runs under it on
# Xvfb with openbox, Start is clicked and the arrow keys Up and Right are
# pressed in turn, one every 1.5 s, for SECONDS. Only the timer's step is
# counted (MainWindow::Timer1Timer and all it calls: the repaint of what the
# step changed is made within it). Prints the steps counted, the
# instructions per step, and per step the parts named in PARTS (inclusive
# costs; a part called within another counts in both).
#
# Usage: bench/step_instructions.sh [BUILD_DIR] [SECONDS]
#   (default build/app, 30). OUT keeps Callgrind's file (default
#   build/step_instructions/callgrind.out); COUNTED=1 only reads the figures
#   from a file OUT kept.
set -euo pipefail

here=$(realpath "$(dirname "$0")")

parts=(
    'QWidgetRepaintManager::sync()'
    'QLineEdit::setText'
    'QLineEdit::paintEvent'
    'QFusionStyle::drawPrimitive'
    'QWidgetLineControl::draw'
    'quillbar::BoardView::drawCells'
    'quillbar::BoardView::paintEvent'
    'QPainter::begin'
    'quillbar::updateBoardDescription'
)

inside() {
    local build=$1 seconds=$2 out=$3
    # shellcheck source=tests/e2e/common.sh
    source "$here/../tests/e2e/common.sh"
    start_openbox
    start_session_bus
    (cd "$here/../media" && exec valgrind --tool=callgrind --callgrind-out-file="$out" \
        --toggle-collect='quillbar::MainWindow::Timer1Timer()' --compress-strings=no \
        --compress-pos=no "$build/app/quillbar") >"$(dirname "$out")/game.log" 2>&1 &
    local pid=$!
    pids+=("$pid")
    local window
    window=$(poll 120 visible_window_named "$main_title") || fail "Quillbar showed no window"
    sleep 5  # the rest of the start-up under Callgrind
    xdotool windowactivate --sync "$window" 2>/dev/null || true
    client_origin "$window"
    click_in_main "${start_button[@]}"
    local end=$(($(now_us) + seconds * 1000000)) i=0 keys=(Up Right)
    while (($(now_us) < end)); do
        xdotool key "${keys[i % 2]}"
        i=$((i + 1))
        sleep 1.5
    done
    # Ended at once (Callgrind writes its counts as the game ends): steps
    # after the play would be counted too.
    kill -TERM "$pid"
    poll 60 has_ended "$pid" || kill -KILL "$pid"
    wait "$pid" 2>/dev/null || true
}

if [[ ${1:-} == --inside ]]; then
    shift
    inside "$@"
    exit
fi

build=$(realpath "${1:-build/app}")
seconds=${2:-30}
out=$(realpath -m "${OUT:-build/step_instructions/callgrind.out}")
if [[ ${COUNTED:-0} != 1 ]]; then
    mkdir -p "$(dirname "$out")"
    rm -f "$out"
    xvfb-run -a -s "-screen 0 1280x1024x24" bash "$here/step_instructions.sh" --inside "$build" \
        "$seconds" "$out"
fi
[[ -s $out ]] || {
    echo "Callgrind wrote nothing: see $(dirname "$out")/game.log" >&2
    exit 1
}

# The steps: the calls of the timer's slot.
steps=$(awk '/^cfn=.*MainWindow::Timer1Timer\(\)/ { getline; if ($0 ~ /^calls=/) { split($0, a, /[= ]/); n += a[2] } }
             END { print n + 0 }' "$out")
total=$(awk '/^summary:/ { print $2 }' "$out")
((steps > 0)) || {
    echo "no step was counted" >&2
    exit 1
}
echo "steps: $steps"
echo "instructions per step: $((total / steps))"
annotated=$(callgrind_annotate --inclusive=yes --threshold=100 "$out" 2>/dev/null)
for part in "${parts[@]}"; do
    awk -v part="$part" -v steps="$steps" '
        index($0, part) && $1 ~ /^[0-9,]+$/ {
            gsub(",", "", $1); value = $1 + 0; if (value > best) best = value
        }
        END { printf "  %-36s %9.0f\n", part, best / steps }' <<<"$annotated"
done
