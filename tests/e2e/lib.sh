# Shared steps of the end-to-end tests: start the game on the virtual screen
# that scripts/with-xvfb.sh made, find its windows, press keys, take
# pictures and wait for the game to end. Every wait polls with a deadline.

title="Glintfall v0.11f2 (061222)"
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

# within SECONDS COMMAND...: runs the command every 50 ms until it succeeds.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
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
    within 10 window_titled "$title" >/dev/null || fail "no window titled '$title'"
    game_window=$(window_titled "$title")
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

focus() { timeout 5 xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true; }

# Holds the keys across several frames, as a player's press does: the game
# reads the keyboard as a state once per frame.
press() {
    xdotool keydown "$@"
    sleep 0.15
    local keys=("$@") i
    for ((i = ${#keys[@]} - 1; i >= 0; i--)); do
        xdotool keyup "${keys[i]}"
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

# The picture part of the screen lies below the menu bar of the window; the
# side panel is its right part.
picture_region() { echo "640x480+$client_x+$((client_y + menu_bar))"; }
panel_region() { echo "200x480+$((client_x + 440))+$((client_y + menu_bar))"; }

# expect_exit SECONDS: the game ends within the time, with exit code 0.
expect_exit() {
    within "$1" eval '! game_running' || fail "the game did not end"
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
# Escape the escape button) and waits until it is gone.
answer_box() {
    local box
    box=$(box_titled "$1")
    [ -n "$box" ] || fail "no box titled '$1' to answer"
    focus "$box"
    xdotool key "$2"
    within 5 eval "[ -z \"\$(box_titled '$1')\" ]" || fail "the box '$1' did not close"
}

# Starts the game and waits for its windowed window, focused.
start_windowed_game() {
    start_game "$1"
    await_game_window
    within 5 is_windowed "$game_window" ||
        fail "client area ${client_width:-?}x${client_height:-?}, not 640x$((480 + menu_bar))"
    focus "$game_window"
}
