#!/usr/bin/env bash
# Prints the game's performance figures: engine steps, board drawings, and
# start-up time and memory of the built program under Xvfb, and the delay and
# memory of the sound path against a private PulseAudio server.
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
echo "== sounds (eat.wav from media/, private PulseAudio server)"
bash bench/sound_latency.sh "$build/bench/sound_latency" media
echo
echo "== start-up (from media/, under Xvfb)"
cd media
xvfb-run -a -s "-screen 0 1280x1024x24" "../$build/bench/startup_probe" "../$build/ui/quillbar" 5
