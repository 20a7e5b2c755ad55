#!/usr/bin/env bash
# Start to the first frame of the real game, started again and again on a
# private virtual screen of 1280 x 1024 (scripts/with-xvfb.sh): the median
# and the best of the wall-clock times, and the processor time the game
# used up to that frame, which a busy machine does not change much.
#
#   bench/first_frame.sh [BUILD_FOLDER] [STARTS]   (default: build, 15)
#
# The probe of bench/frame_pacing.sh (bench/frame_probe.cpp) notes the
# first frame handed to the display. Target: median at most 100 ms on an
# otherwise idle machine.
set -euo pipefail
source "$(dirname "$0")/probed_game.sh"

if [ "${1:-}" != --on-screen ]; then
    prepare_probed_game "${1:-$root/build}"
    status=0
    "$root/scripts/with-xvfb.sh" "$0" --on-screen "$game" "$work" "${2:-15}" || status=$?
    exit $status
fi
game=$2
work=$3
starts=$4
log=$work/presents.log

source "$root/scripts/poll.sh"
shown() { grep -q '^P ' "$log" 2>/dev/null; }

# "wall-ms cpu-ms" of one start.
one_start() {
    local launched pid
    rm -f "$log"
    launched=$(date +%s%N)
    LD_PRELOAD="$work/frame_probe.so" FRAME_PROBE_LOG="$log" "$game" 2>/dev/null &
    pid=$!
    within 30 shown || { kill -9 "$pid"; echo "no frame within 30 s" >&2; exit 1; }
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v a="$launched" '$1 == "P" { printf "%.1f %.1f\n", ($3 - a) / 1e6, $4 / 1e6; exit }' "$log"
}

# "median best" of a column of numbers.
median_best() {
    sort -n | awk '{ v[NR] = $1 } END {
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.1f %.1f\n", m, v[1] }'
}

for _ in $(seq "$starts"); do
    one_start
done >"$work/starts"
read -r wall_median wall_best < <(cut -d' ' -f1 "$work/starts" | median_best)
read -r cpu_median cpu_best < <(cut -d' ' -f2 "$work/starts" | median_best)
printf '%-52s %8s %8s\n' "start to the first frame, desktop ($starts starts)" median best
printf '%-52s %8s %8s\n' "  wall clock (ms; target: median <= 100)" "$wall_median" "$wall_best"
printf '%-52s %8s %8s\n' "  processor time of the game (ms)" "$cpu_median" "$cpu_best"
echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
