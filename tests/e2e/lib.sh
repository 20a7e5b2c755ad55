# Shared steps of the end-to-end tests: start the game on the virtual screen
# that scripts/with-xvfb.sh made, find its windows, press keys, take
# pictures and wait for the game to end. Every wait polls for a condition
# until a deadline; none sleeps for a fixed time and hopes.

source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/poll.sh"

# The game's title, as the build defined it; the game's path is the test's
# first argument.
title=$(cat "$(dirname "$1")/../window_title.txt")
# Seconds any one wait may take. Far beyond what an idle machine needs, so
# that a loaded one (other builds, other screens) does not fail the tests.
patience=30
# The built-in font is 13 pixels high, with 3 pixels of padding above and
# below.
menu_bar=19
game_pid=""
work=$(mktemp -d)

finish() {
    if [ -n "$game_pid" ]; then
        kill -9 "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "FAIL: $*" >&2
    if grep -qv '^ALSA' "$work/game.log" 2>/dev/null; then
        echo "The game said:" >&2
        grep -v '^ALSA' "$work/game.log" >&2
    fi
    exit 1
}

start_game() {
    "$1" 2>"$work/game.log" &
    game_pid=$!
}

# Alive and not yet a zombie waiting to be reaped.
game_running() {
    local state
    state=$(ps -o stat= -p "$game_pid" 2>/dev/null) && [[ $state != Z* ]]
}

# The id of the shown window titled exactly TITLE.
window_titled() {
    local id
    for id in $(xdotool search --onlyvisible --name "$(sed 's/[][().*+?^$|\{}]/\\&/g' <<<"$1")" 2>/dev/null); do
        if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# Waits for the game window; sets game_window. A window that is replaced
# (a display switch) is found again by calling this once more.
await_game_window() {
    within $patience window_titled "$title" >/dev/null || fail "no window titled '$title'"
    game_window=$(window_titled "$title") || fail "the window titled '$title' went away"
}

# Sets client_x, client_y, client_width, client_height of window ID: the
# client area on the screen, without the window manager's frame.
measure_window() {
    local info
    info=$(xwininfo -id "$1") || return 1
    client_x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    client_y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    client_width=$(awk '/Width:/ {print $2}' <<<"$info")
    client_height=$(awk '/Height:/ {print $2}' <<<"$info")
}

window_size_is() {
    measure_window "$1" && [ "$client_width" = "$2" ] && [ "$client_height" = "$3" ]
}

# The windowed display: the 640 x 480 picture below the menu bar.
is_windowed() { window_size_is "$1" 640 $((480 + menu_bar)); }

# Sets screen_width and screen_height.
measure_screen() {
    read -r screen_width screen_height < <(
        xwininfo -root | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')
}

# The windows on the screen by title, as xwininfo lists them; message boxes
# are found only this way. Read whole first: a reader that stops early would
# fail the listing with a broken pipe.
listed_titled() {
    local tree
    tree=$(xwininfo -root -tree) || return 0
    grep -F "\"$1\": " <<<"$tree" || true
}
window_listed() { [ -n "$(listed_titled "$1")" ]; }
count_listed() {
    local lines
    lines=$(listed_titled "$1")
    [ -z "$lines" ] && echo 0 || wc -l <<<"$lines"
}

# The window ID (decimal or 0x hex) has the keyboard.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$(($1))" ]; }

# Asks the window manager to give window ID the keyboard until it has it.
take_focus() {
    has_focus "$1" && return 0
    xdotool windowactivate "$1" >/dev/null 2>&1 || true
    return 1
}
focus() { within $patience take_focus "$1" || fail "window $1 never got the keyboard"; }

release() {
    local keys=("$@") i
    for ((i = ${#keys[@]} - 1; i >= 0; i--)); do
        xdotool keyup "${keys[i]}"
    done
}

# press_until CONDITION KEY...: holds the keys, as a player's press does,
# until the shell command CONDITION succeeds, then lets them go. The game
# reads the keyboard as a state once per frame, so a press held for a fixed
# time can fall between two frames of a slow game; this one lasts until the
# game has shown that it saw it. Fails when the condition never holds.
press_until() {
    local condition=$1 seen=0
    shift
    xdotool keydown "$@"
    within $patience eval "$condition" || seen=$?
    release "$@"
    return $seen
}

# tap_until CONDITION KEY: taps the key, again and again, until the shell
# command CONDITION succeeds. For a key the game acts on only as it goes
# down, at a moment the test cannot see: a turn acts only once the block is
# falling, and a key already held when it starts to fall does nothing.
tap_until() {
    local deadline=$((SECONDS + patience))
    until xdotool key "$2" && within 1 eval "$1"; do
        [ $SECONDS -lt $deadline ] || return 1
    done
}

click() { xdotool mousemove "$1" "$2" click 1; }

# shot FILE [WIDTHxHEIGHT+X+Y]: the screen, or a part of it, as a picture.
shot() {
    import -window root ${2:+-crop "$2"} "$1" 2>/dev/null
}

pixels_differing() { compare -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }

# differs_from FILE REGION: the region of the screen no longer looks as in
# the picture FILE.
differs_from() {
    shot "$work/now.png" "$2"
    [ "$(pixels_differing "$1" "$work/now.png")" != 0 ]
}

milliseconds() {
    local now=${EPOCHREALTIME//[.,]/}
    echo $((now / 1000))
}

# still_for SECONDS REGION: the region shows no change for that long. A game
# that runs at even a fifth of its pace drifts the clouds by more than a
# pixel in a second.
still_for() {
    local end=$(($(milliseconds) + $1 * 1000))
    shot "$work/still.png" "$2"
    while [ "$(milliseconds)" -lt $end ]; do
        ! differs_from "$work/still.png" "$2" || return 1
        sleep 0.05
    done
}

# frames_pass COUNT REGION: waits until the region has changed COUNT times:
# the game has drawn and shown at least that many new frames (the clouds
# drift by a pixel about every seventh frame).
frames_pass() {
    local seen=0
    shot "$work/frame.png" "$2"
    while [ $seen -lt "$1" ]; do
        within $patience differs_from "$work/frame.png" "$2" || return 1
        mv "$work/now.png" "$work/frame.png"
        seen=$((seen + 1))
    done
}

# The picture lies below the menu bar of the window: the side panel is its
# right part, and the clouds drift in the band at the top of the well.
panel_region() { echo "200x480+$((client_x + 440))+$((client_y + menu_bar))"; }
sky_region() { echo "384x130+$((client_x + 30))+$((client_y + menu_bar + 69))"; }

# Paused, the preview box shows the next block's gems grey; in play they
# are in colour.
preview_grey() {
    shot "$work/preview.png" "64x64+$((client_x + 500))+$((client_y + menu_bar + 135))"
    local saturation
    saturation=$(convert "$work/preview.png" -colorspace HSL -channel G -separate \
        -format '%[fx:mean]' info:)
    awk -v s="$saturation" 'BEGIN { exit !(s < 0.05) }'
}

# expect_exit: the game ends, with exit code 0.
expect_exit() {
    within $patience eval '! game_running' || fail "the game did not end"
    local status=0
    wait "$game_pid" || status=$?
    game_pid=""
    [ "$status" -eq 0 ] || fail "exit code $status, not 0"
}

# The id of a listed window titled TITLE other than the game window: a
# message box, which may bear the game's own title.
box_titled() {
    local game_hex=""
    [ -z "${game_window:-}" ] || game_hex=$(printf '0x%x' "$game_window")
    listed_titled "$1" | awk -v game="$game_hex" '$1 != game && !found {found = $1} END {print found}'
}

# Answers the box titled TITLE with KEY (Return presses the default button,
# Escape the escape button) once the box has the keyboard, and waits until
# it is gone.
answer_box() {
    local box
    box=$(box_titled "$1")
    [ -n "$box" ] || fail "no box titled '$1' to answer"
    focus "$box"
    xdotool key "$2"
    within $patience eval "[ -z \"\$(box_titled '$1')\" ]" || fail "the box '$1' did not close"
}

# Starts the game and waits for its windowed window, focused.
start_windowed_game() {
    start_game "$1"
    await_game_window
    within $patience is_windowed "$game_window" ||
        fail "client area ${client_width:-?}x${client_height:-?}, not 640x$((480 + menu_bar))"
    focus "$game_window"
}
