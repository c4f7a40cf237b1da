#!/usr/bin/env bash
# Runs inside an X server. Starts its own PulseAudio server (a null sink, a
# private socket), records the sink's monitor with parec while the sound
# driver plays a game's sounds through the game's SoundPlayer, and checks
# that every sound was heard whole and that a new sound cut the old one off.
# Then: the game with a FIFO named eat.wav and ouch.wav starts, plays and
# ends with code 0 when closed; and with no sound server at all, sounds are
# silent and said to be off in at most one line.
# Usage: sounds.sh GAME CLOSE_WINDOW SOUND_DRIVER MEDIA_DIR
set -euo pipefail
export QT_QPA_PLATFORM=xcb
game=$1 close_window=$2 driver=$3 media=$4

# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"

export HOME=$work XDG_RUNTIME_DIR=$work
socket=$work/pulse.socket
# -n: no default script, so no hardware detection and no suspend-on-idle,
# which would cut the start of a sound when the sink wakes up.
pulseaudio --daemonize=no -n --exit-idle-time=-1 --log-target=file:"$work/pulse.log" \
    -L module-null-sink -L "module-native-protocol-unix socket=$socket auth-anonymous=1" &
pids+=($!)
export PULSE_SERVER=unix:$socket
wait_for pactl info || fail "the sound server did not start: $(cat "$work/pulse.log")"
pactl unload-module module-suspend-on-idle 2>/dev/null || true

echo "== sounds through a real PulseAudio server"
mkdir "$work/play"
cd "$work/play"
"$driver" tones .
# The sink's monitor gives samples all the time, silence included, so the
# recording grows by 88,200 bytes a second once the recorder runs.
recorded_until() {  # recorded_until MICROSECONDS: the recording reaches that time
    local bytes
    bytes=$(stat -c %s "$work/recording.raw")
    ((bytes >= ($1 - recorder_started) * 882 / 10000))
}
recorder_started=$(now_us)
parec --device=@DEFAULT_MONITOR@ --raw --latency-msec=20 \
    --format=s16le --rate=44100 --channels=1 >"$work/recording.raw" &
recorder=$!
pids+=("$recorder")
# The recorder has settled once it has written a few tenths of a second.
poll 20 recorded_until $((recorder_started + 300000)) || fail "parec records nothing"
timeout 20 "$driver" play "$work/plays.log"
# parec writes in blocks: wait until it has written a second past the end.
poll 20 recorded_until $(($(now_us) + 1000000)) || fail "parec stopped recording"
kill -INT "$recorder"
wait "$recorder" || true
"$driver" check "$work/recording.raw" "$work/plays.log"

echo "== the game with FIFOs named eat.wav and ouch.wav"
mkdir "$work/fifo"
cp "$media"/*.bmp "$work/fifo/"
mkfifo "$work/fifo/eat.wav" "$work/fifo/ouch.wav"
cd "$work/fifo"
"$game" &
game_pid=$!
pids+=("$game_pid")
window=$(window_named 'Quillbar By Venmaro') || fail "no main window"
poll 10 at_its_place "$window" "$main_place" || fail "main window not at its place"
click_in_main "${start_button[@]}"
sleep 2  # ten steps of play, eating or not; only the end is checked
"$close_window" "$window"
ends_with_code_0 "$game_pid"

echo "== no sound server"
cd "$work/play"
"$driver" tones .
PULSE_SERVER=unix:$work/nobody.socket timeout 20 "$driver" play /dev/null 2>"$work/stderr"
cat "$work/stderr"
lines=$(wc -l <"$work/stderr")
echo "lines on standard error: $lines"
(( lines <= 1 ))
