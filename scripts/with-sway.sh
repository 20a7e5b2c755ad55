#!/usr/bin/env bash
# Runs a command in a private headless Wayland session: sway on its own
# output, drawn in memory by the pixman renderer, with no input devices but
# the ones its clients make. Windows float, as on a desktop that stacks
# them, without borders; the pointer, which the compositor draws into the
# output, hides half a second after it last moved. sway refuses to run as root, so a root caller runs
# it, and should run its programs, as the unprivileged user `nobody`
# (SESSION_USER below); the session's runtime folder is that user's alone.
#
#   scripts/with-sway.sh [--output WIDTHxHEIGHT] [--scale SCALE] [--no-xwayland]
#                        COMMAND [ARGUMENT...]
#
# The command sees WAYLAND_DISPLAY, XDG_RUNTIME_DIR and SWAYSOCK set, and
# SESSION_AS: a command prefix that runs a program as the session's user in
# the session's environment. With Xwayland (the default) DISPLAY names its X
# screen; without it, DISPLAY is unset. The session goes away with the
# command, whose exit code is this script's.
set -euo pipefail

output=1920x1080
scale=1
xwayland=enable
while [ $# -gt 0 ]; do
    case $1 in
    --output) output=$2; shift 2 ;;
    --scale) scale=$2; shift 2 ;;
    --no-xwayland) xwayland=disable; shift ;;
    *) break ;;
    esac
done
[ $# -gt 0 ] || {
    echo "usage: $0 [--output WxH] [--scale S] [--no-xwayland] COMMAND..." >&2
    exit 2
}

source "$(dirname "$0")/poll.sh"
# Seconds the compositor may take to come up or to go; a loaded machine can
# need many.
patience=60
gone() { ! kill -0 "$1" 2>/dev/null; }
stop() {
    kill "$1" 2>/dev/null || return 0
    within 10 gone "$1" || kill -9 "$1" 2>/dev/null || true
}

session=$(mktemp -d)
chmod 755 "$session"
runtime=$session/runtime
mkdir -m 700 "$runtime"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    SESSION_USER=nobody
    chown "$SESSION_USER:$(id -gn "$SESSION_USER")" "$runtime"
    as_user=(setpriv --reuid="$SESSION_USER" --regid="$(id -g "$SESSION_USER")" --clear-groups)
fi
sway_pid=""
command_pid=""
cleanup() {
    [ -z "$command_pid" ] || stop "$command_pid"
    [ -z "$sway_pid" ] || stop "$sway_pid"
    rm -rf "$session"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

cat >"$session/config" <<EOF
xwayland $xwayland
output HEADLESS-1 resolution $output scale $scale
default_border none
default_floating_border none
focus_on_window_activation focus
for_window [title=".*"] floating enable
seat * hide_cursor 500
exec_always touch $runtime/ready
EOF
chmod 644 "$session/config"

session_environment=(env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$runtime" LANG=C.UTF-8
    XDG_RUNTIME_DIR="$runtime")
"${as_user[@]}" "${session_environment[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman sway -c "$session/config" >"$session/sway.log" 2>&1 &
sway_pid=$!
ready() { [ -e "$runtime/ready" ] || gone "$sway_pid"; }
within $patience ready && [ -e "$runtime/ready" ] || {
    cat "$session/sway.log" >&2
    echo "sway did not start" >&2
    exit 1
}
socket=$(cd "$runtime" && ls -1 | grep -E '^wayland-[0-9]+$' | head -n1)
swaysock=$(ls -1 "$runtime"/sway-ipc.*.sock | head -n1)
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket SWAYSOCK=$swaysock
SESSION_AS="${as_user[*]} ${session_environment[*]} WAYLAND_DISPLAY=$socket SWAYSOCK=$swaysock"
unset DISPLAY
if [ "$xwayland" = enable ]; then
    # sway gives its own children the X screen's name.
    $SESSION_AS swaymsg -q exec "'echo \$DISPLAY >$runtime/display'"
    within $patience test -s "$runtime/display" || { echo "no Xwayland screen" >&2; exit 1; }
    export DISPLAY=$(cat "$runtime/display")
    SESSION_AS+=" DISPLAY=$DISPLAY"
fi
export SESSION_AS

"$@" &
command_pid=$!
set +e
wait "$command_pid"
status=$?
set -e
command_pid=""
exit $status
