#!/usr/bin/env bash
# The time from a key to the picture, measured from outside each program on
# a private virtual screen with openbox (scripts/with-xvfb.sh): a key sent
# at random moments through the X server's test extension, the screen read
# back through shared memory until the key's effect shows
# (bench/key_latency.cpp). P pauses the game and greys the NEXT box.
#
#   bench/key_latency.sh [BUILD_FOLDER] [PRESSES] [BEFORE_BUILD_FOLDER]
#                        (default: build, 40, none)
#
# Measured in one run: the game of BUILD_FOLDER (and of BEFORE_BUILD_FOLDER
# beside it, when given), the three control programs whose delay is known
# by construction (at once, 20 ms later, and the floor of a 60 Hz loop that
# reads its keys just before its flip), and two other falling-block games
# of Debian's where they are installed.
# Target: the game's median and 90th percentile each within 2 ms of the
# floor's.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")

if [ "${1:-}" != --on-screen ]; then
    build=$(cd "${1:-$root/build}" && pwd)
    before=""
    [ -z "${3:-}" ] || before=$(cd "$3" && pwd)
    for program in key_latency key_latency_control; do
        [ -x "$build/bench/$program" ] || { echo "no $program in $build: build it first" >&2; exit 1; }
    done
    exec "$root/scripts/with-xvfb.sh" "$0" --on-screen "$build" "${2:-40}" "$before"
fi
build=$2
presses=$3
before=$4
source "$root/scripts/poll.sh"

# The visible window of a process, once it has one.
window_of() {
    xdotool search --onlyvisible --pid "$1" 2>/dev/null | tail -1
}
has_window() { [ -n "$(window_of "$1")" ]; }

# "min median p90 max" of a column of numbers.
figures() {
    sort -n | awk '{ v[NR] = $1 } END {
        p90 = v[int((NR * 9 + 9) / 10)]
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%7.1f %7.1f %7.1f %7.1f", v[1], m, p90, v[NR] }'
}

# measure NAME KEY [OPTION...] -- COMMAND...: starts the program, waits
# for its window, presses the key, and prints a line of figures. Options:
# --on-release and --box X,Y,W,H go to bench/key_latency; --start "KEY..."
# presses those keys first, one after the other, as a player starts a game.
measure() {
    local name=$1 key=$2 options=() start=""
    shift 2
    while [ "$1" != -- ]; do
        case $1 in
            --start) start=$2; shift 2 ;;
            --box) options+=(--box "$2"); shift 2 ;;
            *) options+=("$1"); shift ;;
        esac
    done
    shift # --
    "$@" >/dev/null 2>&1 &
    local pid=$! window=""
    within 30 has_window "$pid" || { echo "$name: no window" >&2; kill "$pid"; return 1; }
    window=$(window_of "$pid")
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
    sleep 1 # lets the program settle after its window appears; not a test
    local k
    for k in $start; do
        xdotool keydown "$k"; sleep 0.15; xdotool keyup "$k"
        sleep 1
    done
    local out
    out=$(mktemp)
    if "$build/bench/key_latency" "$window" "$key" "$presses" "${options[@]}" >"$out"; then
        printf '%-40s %s  %s\n' "$name" "$(grep -v read-back "$out" | figures)" \
            "$(grep read-back "$out")"
    else
        printf '%-40s failed\n' "$name"
    fi
    rm -f "$out"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
}

game_of() {
    local place
    for place in desktop app; do
        [ -x "$1/$place/glintfall" ] && { echo "$1/$place/glintfall"; return 0; }
    done
}

printf '%-40s %7s %7s %7s %7s  (ms, %s presses)\n' "program" min median p90 max "$presses"
control=$build/bench/key_latency_control
measure "control: repaints at once" P -- "$control" at-once
measure "control: repaints 20 ms later" P -- "$control" later 20
measure "control: 60 Hz, keys read before flip" P -- "$control" floor
# The middle of the NEXT box, below the menu bar: nothing but the pause
# changes it while a block falls.
next_box=520,174,24,24
measure "the game" P --start s --box $next_box -- "$(game_of "$build")"
[ -z "$before" ] || measure "the game, before" P --start s --box $next_box -- "$(game_of "$before")"
if [ -x /usr/games/quadrapassel ]; then
    measure "quadrapassel (pause)" P --start ctrl+n -- /usr/games/quadrapassel
fi
if [ -x /usr/games/ltris ]; then
    measure "ltris (pause, from the release)" P --on-release --start "Return Return" -- /usr/games/ltris
fi
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
