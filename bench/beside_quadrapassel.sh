#!/usr/bin/env bash
# Processor time in play of the game beside Quadrapassel (Debian's falling-
# block game, as a yardstick), both at once, each on its own private virtual
# screen of 1280 x 1024 (scripts/with-xvfb.sh) so that each has the keyboard
# focus, both given the same key presses at the same moments. Prints the
# processor time of each in percent of one core, the wake-ups a second of
# each (voluntary context switches of all its threads) and the ratio of the
# two processor times, for each run and the median of the runs.
#
#   bench/beside_quadrapassel.sh [BUILD_FOLDER] [RUNS]   (default: build, 3)
#
# Installs quadrapassel with the benchmarks' other packages when it is
# missing. Target: the game at most half of Quadrapassel's processor time.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
yardstick=/usr/games/quadrapassel
play_seconds=20

# Both programs get every key: the game turns with X and drops with Down,
# Quadrapassel turns with Up and drops with Space; a key one of them does
# not use does nothing there, so that the presses are the same for both.
play() {
    local turn step side moves=()
    for ((turn = 0; turn < play_seconds; turn++)); do
        side=$([ $((turn % 2)) = 0 ] && echo Left || echo Right)
        for ((step = 0; step < turn % 5; step++)); do
            moves+=(keydown "$side" sleep 0.05 keyup "$side" sleep 0.05)
        done
        moves+=(keydown x sleep 0.05 keyup x keydown Up sleep 0.05 keyup Up sleep 0.2)
        moves+=(keydown Down sleep 0.05 keyup Down keydown space sleep 0.05 keyup space)
        moves+=(sleep "$(awk -v s=$((turn % 5)) 'BEGIN { print 0.55 - 0.1 * s }')")
    done
    xdotool "${moves[@]}"
}

# On one screen: starts PROGRAM (game or yardstick), starts its play, says
# so in WORK/KIND.ready, waits for WORK/go, plays and measures, and writes
# "percent wake-ups" to WORK/KIND.result.
if [ "${1:-}" = --on-screen ]; then
    kind=$2
    program=$3
    work=$4
    source "$root/scripts/poll.sh"
    source "$here/process_counters.sh"
    if [ "$kind" = game ]; then
        "$program" 2>/dev/null &
        name=$(sed 's/[][().*+?^$|\{}]/\\&/g' "$work/title")
    else
        GSETTINGS_BACKEND=memory dbus-run-session -- "$program" >/dev/null 2>&1 &
        name=Quadrapassel
    fi
    launcher=$!
    trap 'kill "$launcher" 2>/dev/null || true' EXIT
    window=""
    find_window() { window=$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -n1); }
    within 60 find_window || { echo "no $kind window" >&2; exit 1; }
    pid=$(xdotool getwindowpid "$window" 2>/dev/null || pgrep -n -x quadrapassel)
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    sleep 1
    if [ "$kind" = game ]; then
        xdotool keydown s sleep 0.1 keyup s
    else
        # The play button beside the well starts a game.
        xdotool mousemove --window "$window" 492 536 click 1
    fi
    touch "$work/$kind.ready"
    within 120 test -e "$work/go" || exit 1
    t0=$(processor_ns "$pid") w0=$(wakeups "$pid") n0=$(date +%s%N)
    play
    t1=$(processor_ns "$pid") w1=$(wakeups "$pid") n1=$(date +%s%N)
    awk -v t=$((t1 - t0)) -v w=$((w1 - w0)) -v ns=$((n1 - n0)) \
        'BEGIN { printf "%.2f %.0f\n", 100 * t / ns, w * 1e9 / ns }' \
        >"$work/$kind.result"
    kill "$pid" 2>/dev/null || true
    exit 0
fi

source "$here/probed_game.sh"
build=$(cd "${1:-$root/build}" && pwd)
runs=${2:-3}
game=$(game_in "$build")
[ -x "$yardstick" ] || "$root/scripts/install-deps.sh" bench >&2

# One run: both screens at once, released together.
one_run() {
    local work=$1 game_side yardstick_side
    cp "$build/window_title.txt" "$work/title"
    "$root/scripts/with-xvfb.sh" "$0" --on-screen game "$game" "$work" &
    game_side=$!
    "$root/scripts/with-xvfb.sh" "$0" --on-screen yardstick "$yardstick" "$work" &
    yardstick_side=$!
    source "$root/scripts/poll.sh"
    both_ready() {
        [ -e "$work/game.ready" ] && [ -e "$work/yardstick.ready" ] && return 0
        kill -0 "$game_side" 2>/dev/null && kill -0 "$yardstick_side" 2>/dev/null || return 0
        return 1
    }
    within 120 both_ready && [ -e "$work/game.ready" ] && [ -e "$work/yardstick.ready" ] || {
        echo "the programs did not start" >&2
        kill "$game_side" "$yardstick_side" 2>/dev/null
        return 1
    }
    touch "$work/go"
    wait "$game_side" "$yardstick_side"
    read -r game_cpu game_woken <"$work/game.result"
    read -r yard_cpu yard_woken <"$work/yardstick.result"
    awk -v g="$game_cpu" -v q="$yard_cpu" 'BEGIN { printf "%.2f\n", g / q }' >"$work/ratio"
    printf '%-8s %14s %12s %18s %12s %8s\n' "$2" "$game_cpu" "$game_woken" "$yard_cpu" \
        "$yard_woken" "$(cat "$work/ratio")"
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf '%-8s %14s %12s %18s %12s %8s\n' run "game % core" "game wake/s" \
    "quadrapassel %" "quadr. wake/s" ratio
for run in $(seq "$runs"); do
    mkdir "$scratch/$run"
    one_run "$scratch/$run" "$run"
done
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ratio=$(cat "$scratch"/*/ratio | median)
echo "processor time in play, windowed 1280x1024: game / quadrapassel median ratio $ratio" \
    "(target <= 0.5); load average $(cut -d' ' -f1-3 /proc/loadavg)"
