#!/usr/bin/env bash
# Frame pacing, processor time, start-up time and peak memory of the real
# game, measured on a private virtual screen (scripts/with-xvfb.sh).
#
#   bench/frame_pacing.sh [BUILD_FOLDER]      (default: build)
#
# The game runs unchanged. A small probe (bench/frame_probe.cpp), loaded
# with LD_PRELOAD, notes the moment each frame is handed to the display; the
# game never reads anything for it. The rest is read from outside: processor
# time from /proc/PID/stat, peak memory from VmHWM in /proc/PID/status.
#
# Targets: frame period median <= 17.5 ms and worst of 600 frames <= 20 ms;
# processor time <= 5 % of one core at the title and during play; first
# frame within 150 ms of the start; peak memory <= 40 MB. The machine should
# be otherwise idle: the worst frame is the first figure that other work
# spoils.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")

if [ "${1:-}" != --on-screen ]; then
    build=$(cd "${1:-$root/build}" && pwd)
    game=$build/app/glintfall
    [ -x "$game" ] || { echo "no game at $game: build it first" >&2; exit 1; }
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    c++ -std=c++20 -O2 -shared -fPIC "$here/frame_probe.cpp" -o "$work/frame_probe.so" -ldl
    "$root/scripts/with-xvfb.sh" --screen 1280x1024x24 "$0" --on-screen "$game" "$work"
    exit
fi

game=$2
work=$3
title="Glintfall v0.11f2 (061222)"
frames=600
ticks_per_second=$(getconf CLK_TCK)

fail() {
    echo "$*" >&2
    exit 1
}

# Processor time of the whole process (every thread) in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
now_ns() { date +%s%N; }

# Presses a key across a few frames, as a player does.
press() {
    xdotool keydown "$1" sleep 0.05 keyup "$1"
}

# Periods between the presents logged from START_NS (realtime) on: the
# first FRAMES of them, in milliseconds, one a line.
periods_from() {
    awk -v from="$1" -v count="$frames" '
        $2 >= from && n <= count { if (n > 0) printf "%.3f\n", ($1 - last) / 1e6; last = $1; n++ }
    ' "$work/presents.log"
}

# "median worst count over" of a list of periods, where over counts the
# periods above 20 ms: one late frame from the machine differs from many.
summary() {
    sort -n | awk '{ v[NR] = $1; if ($1 > 20) over++ } END {
        if (NR == 0) { print "- - 0 0"; exit }
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.2f %.2f %d %d\n", m, v[NR], NR, over }'
}

# Percent of one core that the game used while the command ran.
measure_cpu_while() {
    local ticks_before ticks_after begun ended
    ticks_before=$(cpu_ticks)
    begun=$(now_ns)
    "$@"
    ended=$(now_ns)
    ticks_after=$(cpu_ticks)
    awk -v t="$((ticks_after - ticks_before))" -v hz="$ticks_per_second" \
        -v ns="$((ended - begun))" 'BEGIN { printf "%.1f\n", 100 * t / hz / (ns / 1e9) }'
}

# Long enough for the periods counted; the frame rate is close to 60.
let_frames_pass() { sleep "$(awk -v n="$frames" 'BEGIN { print n / 58 + 0.5 }')"; }

# Play: blocks steered left or right a few columns, turned and dropped, so
# that they land, match and burst. One xdotool run plays it all, so that no
# program starts while the frames are counted.
play() {
    local seconds turn step side moves=()
    seconds=$(awk -v n="$frames" 'BEGIN { printf "%d", n / 58 + 1.5 }')
    for ((turn = 0; turn < seconds; turn++)); do
        side=$([ $((turn % 2)) = 0 ] && echo Left || echo Right)
        for ((step = 0; step < turn % 6; step++)); do
            moves+=(keydown "$side" sleep 0.05 keyup "$side" sleep 0.05)
        done
        moves+=(keydown x sleep 0.05 keyup x sleep 0.3 keydown Down sleep 0.05 keyup Down)
        moves+=(sleep "$(awk -v s=$((turn % 6)) 'BEGIN { print 0.6 - 0.1 * s }')")
    done
    xdotool "${moves[@]}"
}

launched=$(now_ns)
LD_PRELOAD="$work/frame_probe.so" FRAME_PROBE_LOG="$work/presents.log" "$game" 2>/dev/null &
pid=$!
trap 'kill -9 $pid 2>/dev/null || true' EXIT

window=""
for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --name '^Glintfall v0\.11f2' 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    sleep 0.05
done
[ -n "$window" ] || fail "the game window did not appear"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 1

title_from=$(now_ns)
title_cpu=$(measure_cpu_while let_frames_pass)
press s
sleep 0.5
play_from=$(now_ns)
play_cpu=$(measure_cpu_while play)
peak_kb=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")

wmctrl -c "$title"
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
done
status=0
wait "$pid" || status=$?

first_ns=$(awk 'NR == 1 {print $2}' "$work/presents.log")
read -r title_median title_worst title_count title_over < <(periods_from "$title_from" | summary)
read -r play_median play_worst play_count play_over < <(periods_from "$play_from" | summary)
first_ms=$(awk -v a="$launched" -v b="$first_ns" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')
peak_mb=$(awk -v k="$peak_kb" 'BEGIN { printf "%.1f", k / 1024 }')

verdict() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v != "-" && v <= limit) ? "ok" : "OVER" }'; }
row() { printf '%-38s %10s %10s %s\n' "$1" "$2" "<= $3" "$(verdict "$2" "$3")"; }
printf '%-38s %10s %10s\n' "measure" "value" "target"
row "frame period median, title (ms)" "$title_median" 17.5
row "frame period worst, title (ms)" "$title_worst" 20
row "frame period median, play (ms)" "$play_median" 17.5
row "frame period worst, play (ms)" "$play_worst" 20
row "processor time, title (% of a core)" "$title_cpu" 5
row "processor time, play (% of a core)" "$play_cpu" 5
row "first frame after start (ms)" "$first_ms" 150
row "peak memory, VmHWM (MB)" "$peak_mb" 40
echo "frames counted: title $title_count, play $play_count;" \
    "periods over 20 ms: title $title_over, play $play_over; exit code $status;" \
    "load average $(cut -d' ' -f1-3 /proc/loadavg)"
