#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it with media/ as its
# working directory, where it finds its pictures and sounds.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh run

cmake -S . -B build/run -DCMAKE_BUILD_TYPE=Release \
    -DQUILLBAR_BUILD_TESTS=OFF -DQUILLBAR_BUILD_BENCH=OFF
cmake --build build/run -j"$(nproc)" --target quillbar

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "Quillbar is built (build/run/app/quillbar) but there is no display to show it on: start it from a desktop session." >&2
    exit 1
fi
cd media
exec ../build/run/app/quillbar
