#!/usr/bin/env bash
# Left Alt with F switches to a borderless window over the whole screen and
# back to the window with the menu; a held Alt+F switches only once.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

measure_screen

covers_screen() {
    local id
    id=$(window_titled "$title") || return 1
    measure_window "$id" && [ "$client_x" = 0 ] && [ "$client_y" = 0 ] &&
        [ "$client_width" = "$screen_width" ] && [ "$client_height" = "$screen_height" ]
}
windowed() {
    local id
    id=$(window_titled "$title") || return 1
    is_windowed "$id"
}
no_frame() {
    # An undecorated window's frame is no larger than the window itself.
    local frame
    frame=$(xwininfo -id "$1" -frame | awk '/Width:/ {print $2}')
    [ "$frame" = "$screen_width" ]
}

one_window() { [ "$(count_listed "$title")" -eq 1 ]; }
# The band of drifting clouds, stretched over the whole screen.
sky_on_screen="$((384 * screen_width / 640))x$((130 * screen_height / 480))"
sky_on_screen+="+$((30 * screen_width / 640))+$((69 * screen_height / 480))"

start_windowed_game "$1"

press_until covers_screen Alt_L f ||
    fail "Alt+F did not cover the screen: ${client_width}x${client_height} at $client_x,$client_y"
await_game_window
no_frame "$game_window" || fail "the full-desktop window has a frame"
within $patience one_window || fail "the old window is still there"

focus "$game_window"
press_until windowed Alt_L f || fail "a second Alt+F did not bring the window back"

# Held through the switch, until the new window has the keyboard and the game
# has run frames in it with the keys down, then let go: the switch happens
# once, on the press, and the new window stays.
await_game_window
focus "$game_window"
xdotool keydown Alt_L f
within $patience covers_screen || fail "a held Alt+F did not cover the screen"
await_game_window
switched=$game_window
focus "$switched"
frames_pass 3 "$sky_on_screen" || fail "the game stands still after the switch"
release Alt_L f
frames_pass 3 "$sky_on_screen" || fail "the game stands still after Alt+F was let go"
[ "$(window_titled "$title")" = "$switched" ] && covers_screen ||
    fail "a held Alt+F switched more than once"
game_running || fail "the game ended"
