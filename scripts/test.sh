#!/usr/bin/env bash
# Installs what is missing, builds everything with compiler warnings as
# errors, runs clang-tidy over the code (.clang-tidy: any finding fails) and
# runs every test: the engine tests, the window tests on the offscreen
# platform, the end-to-end and install tests under Xvfb, the picture loader
# over its seed pictures (also under Valgrind); then the engine tests (the
# soak included) and the window tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the sound and window tests and a real game
# under ThreadSanitizer; last, the picture loader's fuzz target for a minute
# (clang's libFuzzer). Each step says how long it took.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh test

jobs=$(nproc)
runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
export XDG_RUNTIME_DIR="$runtime_dir"
trap 'rm -rf "$runtime_dir"' EXIT

# Runs one step and says how long it took.
timed() {
    local name=$1 start=$SECONDS
    shift
    "$@"
    echo "--- $name: $((SECONDS - start)) s"
}

build_app() {
    cmake -S . -B build/app -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLBAR_WERROR=ON
    cmake --build build/app -j"$jobs"
}

# clang-tidy over the game's own code, tests and benchmarks included, with the
# build's compile commands; the files Qt's tools generate in build/ are left
# out (and their headers by .clang-tidy's header filter).
tidy() {
    local root
    root=$(python3 -c 'import os, re; print(re.escape(os.getcwd()))')
    run-clang-tidy-14 -quiet -j"$jobs" -p build/app "^$root/(app|bench|engine|formats|platform|sound|tests|ui)/"
}

sanitize() {
    cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DQUILLBAR_SANITIZE=ON \
        -DQUILLBAR_BUILD_BENCH=OFF -DQUILLBAR_WERROR=ON
    cmake --build build/sanitize -j"$jobs"
    ctest --test-dir build/sanitize --output-on-failure --timeout 600 --label-exclude e2e
}

# ThreadSanitizer, a build of its own with only what it runs: the sound and
# window tests (the controller tests among them) and one real game with its
# sounds and a virtual controller. Qt, GLib, libpulse and SDL are not built
# with it: their own accesses are left out of the reports, and tsan.supp says
# why for anything more it leaves out. Without address-space randomisation
# (setarch -R), as ThreadSanitizer's fixed memory layout fails on kernels that
# randomise more address bits ("unexpected memory mapping").
tsan() {
    cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLBAR_TSAN=ON \
        -DQUILLBAR_WERROR=ON
    cmake --build build/tsan -j"$jobs" --target tsan_programs
    TSAN_OPTIONS="ignore_noninstrumented_modules=1 suppressions=$PWD/tests/tsan/tsan.supp" \
        setarch "$(uname -m)" -R \
        ctest --test-dir build/tsan --output-on-failure --timeout 600 -L '^(ui|sound|tsan)$'
}

timed "build (warnings as errors)" build_app
timed "clang-tidy" tidy
timed "tests" ctest --test-dir build/app --output-on-failure --timeout 600
timed "AddressSanitizer and UndefinedBehaviorSanitizer" sanitize
timed "ThreadSanitizer" tsan
timed "fuzzing" bash tests/fuzz/run_fuzzer.sh build/fuzz 60
