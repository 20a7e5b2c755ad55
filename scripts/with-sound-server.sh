#!/usr/bin/env bash
# Runs a command beside a private PulseAudio server whose one sink, named
# "silent", plays into nothing; its monitor hears what was played. The
# server has its own runtime folder and socket, so that it never meets the
# desktop's own, and goes away with the command.
#
#   scripts/with-sound-server.sh COMMAND [ARGUMENT...]
#
# The command sees PULSE_SERVER set to the server; its exit code is this
# script's.
set -euo pipefail
[ $# -gt 0 ] || { echo "usage: $0 COMMAND..." >&2; exit 2; }

work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime HOME=$work/home
export PULSE_SERVER=unix:$work/native
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
trap 'pulseaudio --kill 2>/dev/null || true; rm -rf "$work"' EXIT
# The daemon returns once it is ready.
pulseaudio -n --daemonize=yes --exit-idle-time=-1 -L "module-null-sink sink_name=silent" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$work/native" 2>"$work/server.log" ||
    { cat "$work/server.log" >&2; echo "no private sound server" >&2; exit 1; }
"$@"
