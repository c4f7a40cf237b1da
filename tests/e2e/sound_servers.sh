# The sound servers of the sound scripts and what they do with them; sourced
# after common.sh, not run. Each server is the script's own: a private socket
# or runtime folder under `work`, a null sink, no suspend on idle (a waking
# sink loses the start of a sound), its processes in `pids`.
# shellcheck shell=bash
# shellcheck disable=SC2154  # work and pids come from common.sh

export HOME=$work XDG_RUNTIME_DIR=$work

wait_for_sound_server() {
    wait_for pactl info || fail "the sound server did not start"
}

start_pulseaudio() {
    local socket=$work/pulse.socket
    # -n: no default script, so no hardware detection and no suspend-on-idle.
    pulseaudio --daemonize=no -n --exit-idle-time=-1 --log-target=file:"$work/pulse.log" \
        -L module-null-sink -L "module-native-protocol-unix socket=$socket auth-anonymous=1" &
    pids+=($!)
    export PULSE_SERVER=unix:$socket
    wait_for_sound_server
    pactl unload-module module-suspend-on-idle 2>/dev/null || true
}

# PipeWire as a desktop runs it, without the user's service manager: a
# session bus of its own, the PipeWire daemon, its session manager
# (WirePlumber) and its PulseAudio server (pipewire-pulse), which the game
# talks to as to PulseAudio. Settings and state stay in `work`.
start_pipewire() {
    export XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state XDG_DATA_HOME=$work/data
    start_session_bus
    pipewire >"$work/pipewire.log" 2>&1 &
    pids+=($!)
    wait_for test -S "$work/pipewire-0" || fail "PipeWire made no socket"
    wireplumber >"$work/wireplumber.log" 2>&1 &
    pids+=($!)
    pipewire-pulse >"$work/pipewire-pulse.log" 2>&1 &
    pids+=($!)
    export PULSE_SERVER=unix:$work/pulse/native
    wait_for_sound_server
    # A null sink; PipeWire's nodes do not suspend while they are in use,
    # and the driver opens its stream long before the first sound.
    # pipewire-pulse may answer before it can load modules (it then says
    # "Not supported"): asked again until the sink is there.
    wait_for null_sink_made || fail "PipeWire made no null sink"
    pactl set-default-sink quillbar_sink
    wait_for default_sink_is quillbar_sink || fail "PipeWire made no null sink"
}

null_sink_made() {
    if ! pactl list short sinks | grep -q quillbar_sink; then
        pactl load-module module-null-sink sink_name=quillbar_sink >/dev/null
    fi
    pactl list short sinks | grep -q quillbar_sink
}

default_sink_is() {
    [[ $(pactl get-default-sink) == "$1" ]]
}

# The default sink's own layout: "CHANNELS RATE".
sink_layout() {
    local sink channels rate
    sink=$(pactl get-default-sink)
    # e.g. "45  quillbar_sink  PipeWire  float32le  2ch  48000Hz  SUSPENDED"
    read -r channels rate < <(pactl list short sinks |
        awk -v sink="$sink" '$2 == sink {print $5, $6}')
    echo "${channels%ch} ${rate%Hz}"
}

# The monitor gives samples all the time, silence included, so a recording
# in the sink's layout grows by CHANNELS * 4 * RATE bytes a second once the
# recorder runs. recorded_until MICROSECONDS: it reaches that time.
recorded_until() {
    local bytes
    bytes=$(stat -c %s "$recording")
    ((bytes * 1000000 >= ($1 - recorder_started) * bytes_per_second))
}

# Records the default sink's monitor in the sink's own layout, as raw
# float32le, into FILE while COMMAND... runs. Waits for the recorder by the
# size of what it has written, never for a fixed time.
record_while() {
    local channels rate recorder status=0
    recording=$1
    shift
    read -r channels rate < <(sink_layout)
    bytes_per_second=$((channels * 4 * rate))
    recorder_started=$(now_us)
    parec --device=@DEFAULT_MONITOR@ --raw --latency-msec=20 --format=float32le \
        --rate="$rate" --channels="$channels" >"$recording" &
    recorder=$!
    pids+=("$recorder")
    # The recorder has settled once it has written a few tenths of a second.
    poll 20 recorded_until $((recorder_started + 300000)) || fail "parec records nothing"
    "$@" || status=$?
    # parec writes in blocks: wait until it has written a second past the end.
    poll 20 recorded_until $(($(now_us) + 1000000)) || fail "parec stopped recording"
    kill -INT "$recorder"
    wait "$recorder" || true
    return "$status"
}

# The sound driver's checks on the server now running: every sound heard
# whole on every channel of the sink, a new sound cutting the old one off;
# then the game's own eat.wav and ouch.wav, sample for sample as loud as in
# their files.
check_sounds() {
    local driver=$1 media=$2 channels rate status=0
    read -r channels rate < <(sink_layout)
    echo "the sink: $channels channels, $rate Hz"
    mkdir -p "$work/play"
    (
        cd "$work/play" || exit
        "$driver" tones .
        record_while "$work/tones.raw" timeout 20 "$driver" play "$work/plays.log"
        "$driver" check "$work/tones.raw" "$channels" "$rate" "$work/plays.log"
    ) || status=1
    # Whatever the first check found, the second runs too.
    (
        cd "$media" || exit
        record_while "$work/files.raw" timeout 20 "$driver" play-files
        "$driver" levels "$work/files.raw" "$channels" "$rate" "$media"
    ) || status=1
    return "$status"
}

# The game's stream as a desktop's mixer and its policies see it, while a
# game runs: named and drawn by the game's desktop entry and icon, and marked
# as a game. Runs inside an X server; the game opens its stream at the first
# click, Start here.
# Usage: check_stream_properties GAME CLOSE_WINDOW MEDIA_DIR
check_stream_properties() {
    local game=$1 close_window=$2 media=$3 property status=0
    QT_QPA_PLATFORM=xcb run_game "$media" "$game"
    click_in_main_until "${start_button[@]}" game_stream_listed ||
        fail "no stream of the game's on the sound server"
    pactl list sink-inputs | grep -E '^\s*(application\.(name|id|icon_name)|media\.role) ='
    for property in 'application.name = "Quillbar"' 'media.role = "game"' \
        'application.id = "io.github.quillbar.Quillbar"' \
        'application.icon_name = "io.github.quillbar.Quillbar"'; do
        pactl list sink-inputs | grep -qF "$property" ||
            { echo "FAILED: the stream lacks $property" >&2; status=1; }
    done
    "$close_window" "$main_window"
    ends_with_code_0 "$game_pid"
    return "$status"
}

game_stream_listed() {
    pactl list sink-inputs | grep -qF 'application.name = "Quillbar"'
}
