#!/usr/bin/env bash
# Frame pacing and start-up time of the Windows game under Wine, on a
# private virtual screen of 1280 x 1024 (scripts/with-xvfb.sh): windowed at
# the title and in play, then full-desktop in play.
#
#   bench/windows_frame_pacing.sh [WINDOWS_BUILD_FOLDER]   (default: build-windows)
#
# The game runs unchanged: Wine's own trace of the picture copied to the
# window each frame (its bitblt channel, with time stamps of a millisecond)
# marks the frames (see periods_from for frames that copy nothing). Wine and its X drawing stand between the game and the
# screen, so the figures are indicative of Wine, not of Windows. The targets
# are those of the Linux game (bench/frame_pacing.sh).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")

if [ "${1:-}" != --on-screen ]; then
    build=$(cd "${1:-$root/build-windows}" && pwd)
    [ -f "$build/glintfall.exe" ] || { echo "no game at $build/glintfall.exe: make windows" >&2; exit 1; }
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    "$root/scripts/with-xvfb.sh" --screen 1280x1024x24 "$0" --on-screen "$build" "$work"
    exit
fi

build=$2
work=$3
title=$(cat "$build/window_title.txt")
frames=600
read -r screen_width screen_height < <(
    xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')

fail() {
    echo "$*" >&2
    exit 1
}
source "$here/frame_figures.sh"

# Wine's clock: milliseconds since the machine started, as in its trace.
wine_ms() { awk '{ printf "%d\n", $1 * 1000 }' /proc/uptime; }

# Periods between the frames copied to a window from START_MS on, at most
# frames of them, in milliseconds, one a line: the lines of the thread that
# copies the most. A frame hands the display only the bands of the picture
# that changed, each a copy of its own, within a millisecond or two of one
# another: copies less than 4 ms apart are one frame. A frame in which
# nothing changed copies nothing, and its period counts with the next
# one's: at the title, where the clouds move a pixel about every seventh
# frame, the periods are those of the frames that changed, so the median
# and the worst period here speak of those frames, not of every frame (the
# Linux bench notes every frame's own moment).
periods_from() {
    awk -F: '/:trace:bitblt:NtGdiStretchBlt / { print $2, $1 }' "$work/trace.log" >"$work/copies"
    local thread
    thread=$(cut -d' ' -f1 "$work/copies" | sort | uniq -c | sort -rn | awk 'NR == 1 {print $2}')
    awk -v thread="$thread" -v from="$1" -v count="$frames" '
        $1 != thread || $2 * 1000 < from { next }
        n > 0 && ($2 - copied) * 1000 < 4 { copied = $2; next }
        n <= count { if (n > 0) printf "%.3f\n", ($2 - last) * 1000; last = $2; copied = $2; n++ }
    ' "$work/copies"
}

export WINEPREFIX=$build/bench-wine-prefix WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
    wineserver -w
fi
wineserver -p
trap 'wineserver -k 2>/dev/null || true' EXIT

launched=$(wine_ms)
WINEDEBUG=+timestamp,+bitblt /usr/lib/wine/wine64 "$build/glintfall.exe" 2>"$work/trace.log" &
pid=$!
find_window
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
sleep 1

title_from=$(wine_ms)
let_frames_pass
press s
sleep 0.5
play_from=$(wine_ms)
play
press Alt_L f
find_full_desktop_window
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
full_from=$(wine_ms)
play

close_game

first_ms=$(awk -F: -v a="$launched" '/:trace:bitblt:NtGdiStretchBlt / { print $1 * 1000 - a; exit }' \
    "$work/trace.log")
read -r title_median title_worst title_count title_over < <(periods_from "$title_from" | summary)
read -r play_median play_worst play_count play_over < <(periods_from "$play_from" | summary)
read -r full_median full_worst full_count full_over < <(periods_from "$full_from" | summary)

full="full-desktop ${screen_width}x${screen_height}"
printf '%-50s %10s %10s\n' "measure (under Wine)" "value" "target"
row "frame period median, windowed title (ms)" "$title_median" 17.5
row "frame period worst, windowed title (ms)" "$title_worst" 20
row "frame period median, windowed play (ms)" "$play_median" 17.5
row "frame period worst, windowed play (ms)" "$play_worst" 20
row "frame period median, $full play (ms)" "$full_median" 17.5
row "frame period worst, $full play (ms)" "$full_worst" 20
report "first frame after start, Wine's start included (ms)" "$first_ms"
echo "frames counted: title $title_count, play $play_count, full-desktop $full_count;" \
    "periods over 20 ms: title $title_over, play $play_over, full-desktop $full_over;" \
    "exit code $status; load average $(cut -d' ' -f1-3 /proc/loadavg)"
