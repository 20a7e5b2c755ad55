# Shared by the frame-pacing benchmarks of the Linux and the Windows game:
# a player's input, the game's windows and the figures of a list of frame
# periods. The sourcing script sets frames (the periods counted), title,
# screen_width, screen_height and pid (the game's), and defines fail.

# Presses a key across a few frames, as a player does.
press() {
    xdotool keydown "$@" sleep 0.05 keyup "$@"
}

# Long enough for the periods counted; the frame rate is close to 60.
let_frames_pass() { sleep "$(awk -v n="$frames" 'BEGIN { print n / 58 + 0.5 }')"; }

# The shown game window; sets window.
find_window() {
    window=""
    for _ in $(seq 200); do
        window=$(shown_windows | head -n1)
        [ -n "$window" ] && return 0
        sleep 0.05
    done
    fail "the game window did not appear"
}

# Waits for the full-desktop window over the whole screen; sets window.
find_full_desktop_window() {
    local id size
    for _ in $(seq 200); do
        for id in $(shown_windows); do
            size=$(xdotool getwindowgeometry "$id" 2>/dev/null | awk '/Geometry:/ {print $2}')
            if [ "$size" = "${screen_width}x${screen_height}" ]; then
                window=$id
                return 0
            fi
        done
        sleep 0.05
    done
    fail "no full-desktop window"
}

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

# The shown windows titled exactly as the game's.
shown_windows() {
    local id
    for id in $(xdotool search --onlyvisible --name "$(sed 's/[][().*+?^$|\{}]/\\&/g' <<<"$title")" 2>/dev/null); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" != "$title" ] || echo "$id"
    done
}

# "median worst count over" of a list of periods, where over counts the
# periods above 20 ms: one late frame from the machine differs from many.
summary() {
    sort -n | awk '{ v[NR] = $1; if ($1 > 20) over++ } END {
        if (NR == 0) { print "- - 0 0"; exit }
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%.2f %.2f %d %d\n", m, v[NR], NR, over + 0 }'
}

# One line of the table: a measure, its value and its target.
verdict() { awk -v v="$1" -v limit="$2" 'BEGIN { print (v != "-" && v <= limit) ? "ok" : "OVER" }'; }
row() { printf '%-50s %10s %10s %s\n' "$1" "$2" "<= $3" "$(verdict "$2" "$3")"; }
report() { printf '%-50s %10s\n' "$1" "$2"; }

# Asks the game to close its window and waits for it to end; sets status to
# its exit code.
close_game() {
    wmctrl -c "$title"
    for _ in $(seq 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    status=0
    wait "$pid" || status=$?
}
