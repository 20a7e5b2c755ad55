#!/usr/bin/env bash
# The game's sound through a PulseAudio server, as on players' desktops:
# the delay from asking for a sound to its reaching the server's sink, a
# long sound checked for gaps, and the wake-ups of the sound's threads
# (bench/sound_delay.cpp), on a private server that plays into a null sink.
#
#   bench/sound_delay.sh [BUILD_FOLDER]      (default: build)
#
# The machine should be otherwise idle; its load is printed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
export PULSE_SERVER=unix:$work/native
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
trap 'pulseaudio --kill 2>/dev/null || true; rm -rf "$work"' EXIT
pulseaudio -n --daemonize=yes --exit-idle-time=-1 -L "module-null-sink sink_name=silent" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$work/native" 2>/dev/null
echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
"$build/bench/sound_delay_bench"
