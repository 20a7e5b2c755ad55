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

start_windowed_game "$1"

press Alt_L f
within 5 covers_screen || fail "Alt+F did not cover the screen: ${client_width}x${client_height} at $client_x,$client_y"
await_game_window
no_frame "$game_window" || fail "the full-desktop window has a frame"
[ "$(count_listed "$title")" -eq 1 ] || fail "the old window is still there"

focus "$game_window"
press Alt_L f
within 5 windowed || fail "a second Alt+F did not bring the window back"

# Held for about a second: the switch happens once, on the press.
await_game_window
focus "$game_window"
xdotool keydown Alt_L f
sleep 1
xdotool keyup f Alt_L
within 5 covers_screen || fail "a held Alt+F did not end in full-desktop mode"
sleep 0.5
covers_screen || fail "a held Alt+F switched more than once"
game_running || fail "the game ended"
