#!/usr/bin/env bash
# One real game under ThreadSanitizer: the rhythm driver (the game's main
# window, a virtual controller steering the snake round the board) with its
# sounds on a PulseAudio server of its own, for SECONDS and at least until
# the snake has eaten once, so that the sound's worker has played. Then its
# window is closed as a player closes it: the game must end with code 0,
# which a ThreadSanitizer report turns into 66. Runs inside an X server
# (xvfb-run).
# Usage: game.sh RHYTHM_DRIVER CLOSE_WINDOW MEDIA_DIR SECONDS
set -euo pipefail
driver=$1
close_window=$2
media=$3
seconds=$4
here=$(realpath "$(dirname "$0")")
# shellcheck source=tests/e2e/common.sh
source "$here/../e2e/common.sh"
# shellcheck source=tests/e2e/sound_servers.sh
source "$here/../e2e/sound_servers.sh"

has_eaten() {
    grep -q '^ate:' "$work/driver.log"
}

start_pulseaudio
started=$(now_us)
(cd "$media" && exec "$driver") >"$work/driver.log" 2>"$work/driver.err" &
game=$!
pids+=("$game")
# Under ThreadSanitizer the window may take longer than window_named's 10 s.
window=$(poll 60 visible_window_named 'Quillbar By Venmaro') || fail "no main window"
poll 120 has_eaten || fail "the snake ate nothing: $(cat "$work/driver.err")"
echo "the game's stream on the sound server: $(pactl list short sink-inputs | wc -l)"
while (($(now_us) < started + seconds * 1000000)); do
    sleep 0.5  # the rest of the game's time
done
kill -0 "$game" 2>/dev/null || fail "the game ended during the run: $(cat "$work/driver.err")"
echo "played for $((($(now_us) - started) / 1000000)) s, rabbits eaten: $(grep -c '^ate:' "$work/driver.log")"
"$close_window" "$window"
status=0
poll 60 has_ended "$game" || fail "the game did not end within 60 s of its window's closing"
wait "$game" || status=$?
cat "$work/driver.err" >&2
echo "exit code $status"
((status == 0)) || fail "exit code $status"
! grep -q 'ThreadSanitizer' "$work/driver.err" || fail "ThreadSanitizer reported"
