#!/usr/bin/env bash
# Runs inside an X server. Starts its own PulseAudio server (a null sink, a
# private socket), records the sink's monitor with parec while the sound
# driver plays a game's sounds through the game's SoundPlayer, and checks
# that every sound was heard whole, that a new sound cut the old one off, and
# that the game's eat.wav and ouch.wav reach the sink as loud as they are,
# and that the game's stream tells the desktop what it is.
# Then: the game with FIFOs named eat.wav and ouch.wav eats a rabbit, asks
# for its sound, and ends with code 0 when closed; and with no sound server
# at all, sounds are silent and said to be off in at most one line.
# Usage: sounds.sh GAME CLOSE_WINDOW SOUND_DRIVER MEDIA_DIR
set -euo pipefail
export QT_QPA_PLATFORM=xcb
game=$(realpath "$1") close_window=$(realpath "$2") driver=$(realpath "$3") media=$(realpath "$4")

# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"
# shellcheck source=tests/e2e/sound_servers.sh
source "$(dirname "$0")/sound_servers.sh"

echo "== sounds through a real PulseAudio server"
start_pulseaudio
check_sounds "$driver" "$media"

echo "== the game's stream, as the desktop's mixer sees it"
check_stream_properties "$game" "$close_window" "$media"

echo "== the game with FIFOs named eat.wav and ouch.wav"
mkdir "$work/fifo"
cp "$media"/*.bmp "$work/fifo/"
mkfifo "$work/fifo/eat.wav" "$work/fifo/ouch.wav"
# The game's main window with a rabbit just ahead of the snake: a Step eats
# it, and the game asks for eat.wav, which its file reader refuses (a FIFO),
# saying so on standard error. It must go on answering, and end with code 0
# when closed.
game_errors=$work/fifo-game.err run_game "$work/fifo" "$driver" rabbit-ahead
asked_for_eat() {
    grep -q 'eat\.wav: cannot open: a FIFO' "$work/fifo-game.err"
}
click_in_main_until "${step_button[@]}" asked_for_eat ||
    fail "no sound asked for at the Step: $(cat "$work/fifo-game.err")"
cat "$work/fifo-game.err"
"$close_window" "$main_window"
ends_with_code_0 "$game_pid"

echo "== no sound server"
cd "$work/play"
"$driver" tones .
# The play turns eat.wav into a FIFO once, and the file reader says why it
# refuses it in its own category: only the sound's lines count here.
PULSE_SERVER=unix:$work/nobody.socket QT_LOGGING_RULES="quillbar.formats.warning=false" \
    timeout 20 "$driver" play /dev/null 2>"$work/stderr"
cat "$work/stderr"
lines=$(wc -l <"$work/stderr")
echo "lines on standard error: $lines"
(( lines <= 1 ))
grep -Eqx 'Quillbar: no sound \(.+\)' "$work/stderr" || fail "no line saying the game is silent"
