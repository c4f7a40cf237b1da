#!/usr/bin/env bash
# Runs inside an X server: a screen reader (Orca) hears the game's events.
# Starts a private session bus, the accessibility bus (at-spi2-core), a
# window manager (openbox), a sound server of its own (pulseaudio, which
# speech-dispatcher needs to speak at all), speech-dispatcher and Orca, which
# writes what it speaks to its debug log (orca_logged.py: as orca
# --debug-file does, but line by line). Then the game: the game-over
# labels must be spoken, once per sequence, before the sequence ends; then
# the main window set one step away from a new best score: the score must
# be spoken when the New High Score window appears (screen_reader_check.py
# reads the log). The game-over labels again under a
# German desktop (LANG and LANGUAGE): Orca must speak them in German, as the
# German translation gives them. Every process started here is stopped by
# its process id at the end.
# Usage: screen_reader.sh GAME BEST_SCORE_DRIVER MEDIA_DIR TRANSLATIONS_DIR
set -euo pipefail
game=$(realpath "$1") driver=$(realpath "$2") media=$3 translations=$(realpath "$4")
here=$(cd "$(dirname "$0")" && pwd)

# shellcheck source=tests/e2e/common.sh
source "$here/common.sh"
mkdir -m 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run" HOME="$work"
log="$work/orca.log"
# Orca and speech-dispatcher take their time to start on a busy machine.
wait_seconds=30

start_accessibility_bus

wait_for xdpyinfo
start_openbox

# A sound server that plays into nothing; speech-dispatcher finds it in
# XDG_RUNTIME_DIR.
pulseaudio --daemonize=no --exit-idle-time=-1 -n --load=module-null-sink \
    --load="module-native-protocol-unix auth-anonymous=1" 2>"$work/pulseaudio.err" &
pids+=($!)
wait_for pactl info

speech-dispatcher --run-single --timeout 0 2>"$work/speech-dispatcher.err" &
pids+=($!)
wait_for test -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"

/usr/bin/python3 "$here/orca_logged.py" "$log" >"$work/orca.out" 2>&1 &
pids+=($!)
# Orca's first words tell that it speaks; it takes up the game's window
# once that is there.
orca_ready() { grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$log"; }
wait_for orca_ready

check() {  # PROGRAM SCENARIO LANG LANGUAGE
    (cd "$media" && LC_ALL="" LC_MESSAGES="" LANG="$3" LANGUAGE="$4" QT_QPA_PLATFORM=xcb \
        exec "$1") &
    local pid=$!
    pids+=("$pid")
    local status=0 translation=()
    [[ -n $4 ]] && translation=("$translations/quillbar_$4.ts")
    echo "--- $2 under LANG=$3 LANGUAGE=$4"
    /usr/bin/python3 "$here/screen_reader_check.py" "$log" "$2" "${translation[@]}" || status=$?
    stop_tree "$pid"
    return "$status"
}

# What runs, in which scenario, under which locale and language list.
cases=(
    "$game labels C.UTF-8 -"
    "$driver best-score C.UTF-8 -"
    "$game labels de_DE.UTF-8 de"
)
status=0
for case in "${cases[@]}"; do
    read -r program scenario locale language <<<"$case"
    [[ $language == - ]] && language=""
    check "$program" "$scenario" "$locale" "$language" || status=1
done
if ((status != 0)); then
    echo "--- what Orca spoke:"
    grep 'SPEECH OUTPUT' "$log" || true
fi
exit "$status"
