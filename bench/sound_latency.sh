#!/usr/bin/env bash
# Starts a private PulseAudio server (a null sink, its own socket), runs
# sound_latency against it from media/, and stops the server again.
# Usage: bench/sound_latency.sh SOUND_LATENCY MEDIA_DIR [PLAYS]
set -euo pipefail
probe=$(realpath "$1") media=$2 plays=${3:-20}

work=$(mktemp -d)
chmod 700 "$work"
server=
cleanup() {
    if [[ -n $server ]]; then
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

export HOME=$work XDG_RUNTIME_DIR=$work PULSE_SERVER=unix:$work/pulse.socket
# No default script: no suspend-on-idle, which would delay a sound after a pause.
pulseaudio --daemonize=no -n --exit-idle-time=-1 --log-target=file:"$work/pulse.log" \
    -L module-null-sink -L "module-native-protocol-unix socket=$work/pulse.socket auth-anonymous=1" &
server=$!
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
cd "$media"
"$probe" "$plays"
