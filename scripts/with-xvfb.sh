#!/usr/bin/env bash
# Runs a command on a private virtual X screen with the openbox window
# manager. The display number is picked at random among free ones away from
# the usual :0 to :99, so that runs side by side (and other programs' X
# sessions) never meet. The screen goes away with the command.
#
#   scripts/with-xvfb.sh [--screen WIDTHxHEIGHTxDEPTH] COMMAND [ARGUMENT...]
#
# The command sees DISPLAY set; its exit code is this script's.
set -euo pipefail

screen=1280x1024x24
if [ "${1:-}" = --screen ]; then
    screen=$2
    shift 2
fi
[ $# -gt 0 ] || { echo "usage: $0 [--screen WxHxD] COMMAND..." >&2; exit 2; }

workdir=$(mktemp -d)
xvfb_pid=""
wm_pid=""
command_pid=""
# Seconds the X server and the window manager may take to come up or to go.
# An idle machine needs a fraction of one; a loaded one can need many.
patience=60

source "$(dirname "$0")/poll.sh"
gone() { ! kill -0 "$1" 2>/dev/null; }

# Asks the process to end and waits for it; a process that ignores the
# request is killed. Xvfb cleans up its lock file and socket only when it
# ends on its own.
stop() {
    kill "$1" 2>/dev/null || return 0
    within 10 gone "$1" || kill -9 "$1" 2>/dev/null || true
}
cleanup() {
    [ -z "$command_pid" ] || stop "$command_pid"
    [ -z "$wm_pid" ] || stop "$wm_pid"
    [ -z "$xvfb_pid" ] || stop "$xvfb_pid"
    rm -rf "$workdir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Xvfb writes the display number to the file once it accepts connections,
# and exits at once when the number is taken.
xvfb_ready() { [ -s "$workdir/display" ] || gone "$xvfb_pid"; }
start_xvfb() {
    local number=$1
    : >"$workdir/display"
    Xvfb ":$number" -displayfd 3 -screen 0 "$screen" -nolisten tcp \
        3>"$workdir/display" 2>"$workdir/xvfb.log" &
    xvfb_pid=$!
    within $patience xvfb_ready && [ -s "$workdir/display" ] && return 0
    stop "$xvfb_pid"
    xvfb_pid=""
    return 1
}
for _ in $(seq 20); do
    number=$((100 + RANDOM % 800))
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
    start_xvfb "$number" && break
done
[ -n "$xvfb_pid" ] && [ -s "$workdir/display" ] || {
    cat "$workdir/xvfb.log" >&2
    echo "Xvfb did not start" >&2
    exit 1
}
export DISPLAY=":$(head -n1 "$workdir/display")"

# openbox runs its start-up command only when it manages windows; a window
# mapped before then can be left unmapped for good.
openbox --sm-disable --startup "touch $workdir/wm-ready" >"$workdir/openbox.log" 2>&1 &
wm_pid=$!
within $patience test -e "$workdir/wm-ready" ||
    { cat "$workdir/openbox.log" >&2; echo "openbox did not start" >&2; exit 1; }

# In the background, so that a signal to this script is handled at once and
# takes the command down with the screen.
"$@" &
command_pid=$!
set +e
wait "$command_pid"
status=$?
set -e
command_pid=""
exit $status
