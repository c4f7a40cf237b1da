#!/usr/bin/env bash
# The sound checks of sounds.sh on PipeWire, as Debian 12 installs it on a new
# desktop: the PipeWire daemon, WirePlumber and pipewire-pulse, started here
# by hand with a session bus of their own (no service manager), and a null
# sink recorded in its own layout (two channels of float at 48000 Hz). The
# game's mono sounds are spread over both channels; each must be heard whole
# on each, and as loud as in its file, never clipped.
# Usage: sounds_pipewire.sh SOUND_DRIVER MEDIA_DIR
set -euo pipefail
driver=$(realpath "$1") media=$(realpath "$2")

# shellcheck source=tests/e2e/common.sh
source "$(dirname "$0")/common.sh"
# shellcheck source=tests/e2e/sound_servers.sh
source "$(dirname "$0")/sound_servers.sh"

echo "== sounds through a real PipeWire server"
start_pipewire
pactl info | grep '^Server Name'
check_sounds "$driver" "$media"
