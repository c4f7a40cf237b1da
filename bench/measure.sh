#!/usr/bin/env bash
# Prints the game's performance figures: engine steps, board drawings (also
# over every kind of picture file), and start-up time and memory of the built
# program under Xvfb.
# Usage: bench/measure.sh [BUILD_DIR]   (default build/app, built by scripts/test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/app}

echo "== game steps (ns per step)"
"$build/bench/bench_engine"
echo
echo "== board drawings (us per drawing)"
"$build/bench/bench_board"
echo
echo "== one drawing with each kind of file as the food picture (us, peak memory growth)"
"$build/bench/bench_pictures"
echo
echo "== start-up (from media/, under Xvfb)"
cd media
xvfb-run -a -s "-screen 0 1280x1024x24" "../$build/bench/startup_probe" "../$build/ui/quillbar" 5
