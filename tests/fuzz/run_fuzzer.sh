#!/usr/bin/env bash
# Builds the picture loader's fuzz target with clang 14 and libFuzzer, then
# fuzzes it for a bounded time, starting from the seed pictures and every
# input kept as a regression case. The inputs it finds interesting go to
# BUILD_DIR/found (kept between runs, never in the repository). A crashing or
# slow input stops the run with an error and is left in BUILD_DIR/artifacts:
# keep it in tests/fuzz/regressions/ once the loader is mended.
# Usage: run_fuzzer.sh BUILD_DIR [SECONDS]   (default 60 seconds)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
seconds=${2:-60}

cmake -S "$here/libfuzzer" -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j"$(nproc)"

mkdir -p "$build/artifacts" "$build/found"
inputs=("$build/found" "$here/corpus")
if [[ -d $here/regressions ]]; then
    inputs+=("$here/regressions")
fi

# A drawing may take at most 2 s and 128 MB in one allocation.
"$build/fuzz_picture" -max_total_time="$seconds" -timeout=2 -rss_limit_mb=1024 \
    -malloc_limit_mb=128 -print_final_stats=1 -artifact_prefix="$build/artifacts/" \
    "${inputs[@]}"
