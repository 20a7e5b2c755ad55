#!/usr/bin/env bash
# Frame pacing, processor time, start-up time and peak memory of the real
# game, windowed and full-desktop, measured on private virtual screens
# (scripts/with-xvfb.sh) of 1280 x 1024 and 1920 x 1080.
#
#   bench/frame_pacing.sh [BUILD_FOLDER]      (default: build)
#
# The game runs unchanged. A small probe (bench/frame_probe.cpp), loaded
# with LD_PRELOAD, notes the moment of each frame's flip (whether or not the
# frame changed anything on the display), each hand-over to the display and
# each window made; the game never reads anything for it. The rest is
# read from outside: processor time from /proc/PID/stat, wake-ups (the
# voluntary context switches of every thread) from /proc/PID/task/*/status,
# peak memory from VmHWM in /proc/PID/status.
#
# On each screen the game starts windowed and is measured at the title and
# in play; then left Alt with F switches it to full-desktop, where play goes
# on and is measured again. Last, on a 1920 x 1080 screen whose X resources
# set Xft.dpi to 96, 120, 144 and 192, the window at the display's scale
# (the picture at 1, 1.25, 1.5 and 2 times its size, stretched above 1) is
# measured at the title and in play, each right after the other.
#
# Targets, windowed (at every scale) and full-desktop at both sizes: frame period median
# <= 17.5 ms and worst of 600 frames <= 20 ms; no period over 20 ms in the
# first 60 frames of play or after a switch; processor time <= 5 % of one
# core windowed (full-desktop is reported: the stretch costs what it
# costs); at most 120 wake-ups a second in play, all threads together (two
# a frame); first frame within 100 ms of the start; peak memory <= 40 MB. The
# machine should be otherwise idle: the worst frame is the first figure that
# other work spoils. A bare program that only sleeps 17 ms at a time
# (bench/bare_sleeper.cpp) is measured first, as the machine's own floor
# under the worst frame.
set -euo pipefail
source "$(dirname "$0")/probed_game.sh"

if [ "${1:-}" != --on-screen ]; then
    prepare_probed_game "${1:-$root/build}"
    title=$(cat "$build/window_title.txt")
    # The machine's own floor under the worst frame: a bare program that
    # only sleeps 17 ms at a time, for as many periods as a measure counts.
    c++ -std=c++20 -O2 "$here/bare_sleeper.cpp" -o "$work/bare_sleeper"
    source "$here/frame_figures.sh"
    read -r bare_median bare_worst bare_count bare_over < <("$work/bare_sleeper" 600 | summary)
    echo "a bare 17 ms sleeper on this machine, $bare_count periods: median $bare_median ms," \
        "worst $bare_worst ms, $bare_over over 20 ms (load average $(cut -d' ' -f1-3 /proc/loadavg))"
    status=0
    for screen in 1280x1024 1920x1080; do
        echo "== screen $screen"
        "$root/scripts/with-xvfb.sh" --screen "${screen}x24" "$0" --on-screen "$game" "$work" "$title" ||
            status=$?
    done
    for dpi in 96 120 144 192; do
        echo "== screen 1920x1080, Xft.dpi $dpi"
        "$root/scripts/with-xvfb.sh" --screen 1920x1080x24 "$0" --on-screen "$game" "$work" "$title" \
            "$dpi" || status=$?
    done
    # Players' desktops run a sound server, which the game's sound is handed
    # to: the same once more with a private PulseAudio server playing into a
    # null sink.
    if command -v pulseaudio >/dev/null 2>&1; then
        echo "== screen 1280x1024, with a sound server (a private PulseAudio, null sink)"
        "$root/scripts/with-sound-server.sh" "$root/scripts/with-xvfb.sh" --screen 1280x1024x24 \
            "$0" --on-screen "$game" "$work" "$title" || status=$?
    else
        echo "== no sound server measured: pulseaudio is not installed"
    fi
    exit $status
fi

game=$2
work=$3
title=$4
# Xft.dpi of the screen's resources: the window at that scale is measured
# alone.
dpi=${5:-}
frames=600
first_frames=60
read -r screen_width screen_height < <(
    xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')

source "$here/frame_figures.sh"

fail() {
    echo "$*" >&2
    exit 1
}

source "$here/process_counters.sh"
now_ns() { date +%s%N; }

# Periods between the frames' flips logged from START_NS (realtime) on, in
# milliseconds, one a line: at most COUNT of them (default: frames). With
# --new-window the count starts at the first flip of a window made after
# START_NS, so that the making of the window is not counted as a period.
# A flip is counted whether or not anything changed on the display.
periods_from() {
    local new_window=0
    if [ "$1" = --new-window ]; then
        new_window=1
        shift
    fi
    awk -v from="$1" -v count="${2:-$frames}" -v new_window="$new_window" '
        $3 < from { next }
        $1 == "W" { if (new_window) { started = 1; n = 0 } next }
        new_window && !started { next }
        $1 == "F" && n <= count { if (n > 0) printf "%.3f\n", ($2 - last) / 1e6; last = $2; n++ }
    ' "$work/presents.log"
}

# "percent wake-ups": the percent of one core that the game used while the
# command ran, and the game's wake-ups a second meanwhile.
measure_cpu_while() {
    local ran_before ran_after woken_before woken_after begun ended
    ran_before=$(processor_ns "$pid")
    woken_before=$(wakeups "$pid")
    begun=$(now_ns)
    "$@"
    ended=$(now_ns)
    woken_after=$(wakeups "$pid")
    ran_after=$(processor_ns "$pid")
    awk -v t="$((ran_after - ran_before))" -v w="$((woken_after - woken_before))" \
        -v ns="$((ended - begun))" 'BEGIN { printf "%.2f %.0f\n", 100 * t / ns, w * 1e9 / ns }'
}

if [ -n "$dpi" ]; then
    echo "Xft.dpi: $dpi" | xrdb -merge
fi
launched=$(now_ns)
LD_PRELOAD="$work/frame_probe.so" FRAME_PROBE_LOG="$work/presents.log" "$game" 2>/dev/null &
pid=$!
trap 'kill -9 $pid 2>/dev/null || true' EXIT

find_window
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 1

title_from=$(now_ns)
read -r title_cpu title_wakeups < <(measure_cpu_while let_frames_pass)
start_from=$(now_ns)
press s
sleep 0.5
play_from=$(now_ns)
threads_before=$(thread_wakeups "$pid")
read -r play_cpu play_wakeups < <(measure_cpu_while play)
threads_after=$(thread_wakeups "$pid")
play_threads=$(per_thread_rates "$threads_before" "$threads_after" "$(($(now_ns) - play_from))")

if [ -n "$dpi" ]; then
    size=$(xdotool getwindowgeometry "$window" | awk '/Geometry:/ {print $2}')
    close_game
    read -r title_median title_worst title_count title_over < <(periods_from "$title_from" | summary)
    read -r play_median play_worst play_count play_over < <(periods_from "$play_from" | summary)
    scaled="windowed $(awk -v d="$dpi" 'BEGIN { print d / 96 }')x"
    printf '%-50s %10s %10s\n' "measure ($scaled, client area $size)" "value" "target"
    row "frame period median, $scaled title (ms)" "$title_median" 17.5
    row "frame period worst, $scaled title (ms)" "$title_worst" 20
    row "frame period median, $scaled play (ms)" "$play_median" 17.5
    row "frame period worst, $scaled play (ms)" "$play_worst" 20
    row "processor time, $scaled title (% of a core)" "$title_cpu" 5
    row "processor time, $scaled play (% of a core)" "$play_cpu" 5
    row "wake-ups a second, $scaled play" "$play_wakeups" 120
    echo "frames counted: title $title_count, play $play_count; periods over 20 ms: title" \
        "$title_over, play $play_over; exit code $status;" \
        "load average $(cut -d' ' -f1-3 /proc/loadavg)"
    exit 0
fi

switch_from=$(now_ns)
press Alt_L f
find_full_desktop_window
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
full_from=$(now_ns)
read -r full_cpu full_wakeups < <(measure_cpu_while play)
peak_kb=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")

close_game

read -r first_ns first_cpu_ns < <(awk '$1 == "P" {print $3, $4; exit}' "$work/presents.log")
read -r title_median title_worst title_count title_over < <(periods_from "$title_from" | summary)
read -r play_median play_worst play_count play_over < <(periods_from "$play_from" | summary)
read -r _ start_worst start_count start_over < <(
    periods_from "$start_from" "$first_frames" | summary)
read -r full_median full_worst full_count full_over < <(periods_from "$full_from" | summary)
read -r _ switch_worst switch_count switch_over < <(
    periods_from --new-window "$switch_from" "$first_frames" | summary)
first_ms=$(awk -v a="$launched" -v b="$first_ns" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')
first_cpu_ms=$(awk -v c="$first_cpu_ns" 'BEGIN { printf "%.1f", c / 1e6 }')
peak_mb=$(awk -v k="$peak_kb" 'BEGIN { printf "%.1f", k / 1024 }')

full="full-desktop ${screen_width}x${screen_height}"
printf '%-50s %10s %10s\n' "measure" "value" "target"
row "frame period median, windowed title (ms)" "$title_median" 17.5
row "frame period worst, windowed title (ms)" "$title_worst" 20
row "frame period median, windowed play (ms)" "$play_median" 17.5
row "frame period worst, windowed play (ms)" "$play_worst" 20
row "frame period worst, first $first_frames of play (ms)" "$start_worst" 20
row "frame period median, $full play (ms)" "$full_median" 17.5
row "frame period worst, $full play (ms)" "$full_worst" 20
row "frame period worst, first $first_frames after the switch (ms)" "$switch_worst" 20
row "processor time, windowed title (% of a core)" "$title_cpu" 5
row "processor time, windowed play (% of a core)" "$play_cpu" 5
report "processor time, $full play (% of a core)" "$full_cpu"
report "wake-ups a second, windowed title" "$title_wakeups"
row "wake-ups a second, windowed play" "$play_wakeups" 120
row "wake-ups a second, $full play" "$full_wakeups" 120
echo "wake-ups a second by thread, windowed play: $play_threads"
row "first frame after start (ms)" "$first_ms" 100
report "processor time up to the first frame (ms)" "$first_cpu_ms"
row "peak memory, VmHWM (MB)" "$peak_mb" 40
echo "frames counted: title $title_count, play $play_count, full-desktop $full_count," \
    "first of play $start_count, after the switch $switch_count;" \
    "periods over 20 ms: title $title_over, play $play_over, full-desktop $full_over," \
    "first of play $start_over, after the switch $switch_over; exit code $status;" \
    "load average $(cut -d' ' -f1-3 /proc/loadavg)"
