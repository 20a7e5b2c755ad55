#!/usr/bin/env bash
# The game's sound through a PulseAudio server, as on players' desktops:
# the delay from asking for a sound to its reaching the server's sink, a
# long sound checked for gaps, and the wake-ups of the sound's threads
# (bench/sound_delay.cpp), on a private server that plays into a null sink.
#
#   bench/sound_delay.sh [BUILD_FOLDER]      (default: build)
#
# With SDL_AUDIODRIVER=pulseaudio set, the same through SDL's own device on
# its PulseAudio driver, the game's other sound output. The machine should
# be otherwise idle; its load is printed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
"$root/scripts/with-sound-server.sh" "$build/bench/sound_delay_bench"
