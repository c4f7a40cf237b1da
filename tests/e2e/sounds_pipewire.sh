#!/usr/bin/env bash
# The sound checks of sounds.sh on PipeWire, as Debian 12 installs it on a new
# desktop: the PipeWire daemon, WirePlumber and pipewire-pulse, started here
# by hand with a session bus of their own (no service manager), and a null
# sink recorded in its own layout (two channels of float at 48000 Hz). The
# game's mono sounds are spread over both channels; each must be heard whole
# on each, and as loud as in its file, never clipped. Then the game's stream
# as the desktop's mixer sees it. Runs inside an X server.
# Usage: sounds_pipewire.sh GAME CLOSE_WINDOW SOUND_DRIVER MEDIA_DIR
set -euo pipefail
game=$(realpath "$1") close_window=$(realpath "$2") driver=$(realpath "$3") media=$(realpath "$4")

# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"
# shellcheck source=tests/e2e/sound_servers.sh
source "$(dirname "$0")/sound_servers.sh"

echo "== sounds through a real PipeWire server"
start_pipewire
pactl info | grep '^Server Name'
check_sounds "$driver" "$media"

echo "== the game's stream, as the desktop's mixer sees it"
check_stream_properties "$game" "$close_window" "$media"
