#!/usr/bin/env bash
# Left Alt with F in a Wayland session: the window becomes the compositor's
# full screen over the whole output, the first title frames stretched over
# it, and goes back to the window with its menu. No key stays held after a
# switch that the player let go: left Alt alone, pressed after each of two
# switches, switches nothing. A held Alt+F switches once. A switch while the
# game is paused shows the paused picture whole, stretched as the window
# showed it.
#
#   full_desktop.sh GAME TITLE_FRAME_MATCH FALLING_GEMS
set -euo pipefail
source "$(dirname "$0")/lib.sh"

matcher=$2
measure_screen
covers_output() {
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
whole_output="${screen_width}x${screen_height}+0+0"
sky_on_output="$((384 * screen_width / 640))x$((130 * screen_height / 480))"
sky_on_output+="+$((30 * screen_width / 640))+$((69 * screen_height / 480))"
shows_stretched_title_frame() {
    shot_rgb "$work/picture.rgb" "$whole_output" &&
        "$matcher" 3600 "$work/picture.rgb" "$screen_width" "$screen_height" >"$work/match.txt"
}

start_windowed_game "$1"

press_until covers_output Alt_L f ||
    fail "Alt+F did not cover the output: ${client_width}x${client_height} at $client_x,$client_y"
await_game_window
within $patience shows_stretched_title_frame ||
    fail "the full-desktop picture is none of the first title frames stretched: $(cat "$work/match.txt")"
shot "$work/full.png" "$whole_output"
keep_picture "$work/full.png" native-full-desktop
focus "$game_window"
press_until windowed Alt_L f || fail "a second Alt+F did not bring the window back"

# Each switch let go as soon as it is seen (a new window, or the window
# changed), before the window has the keyboard again where the game makes a
# new one; then left Alt alone, held while the game runs frames, must leave
# the display as it is.
for round in 1 2; do
    await_game_window
    focus "$game_window"
    old=$game_window
    if [ $((round % 2)) = 1 ]; then
        target=covers_output
        sky=$sky_on_output
    else
        target=windowed
    fi
    switched() { [ "$(window_titled "$title" || echo none)" != "$old" ] || $target; }
    press_until switched Alt_L f || fail "Alt+F did not switch in round $round"
    within $patience $target || fail "the switch of round $round did not finish"
    await_game_window
    focus "$game_window"
    if [ $target = windowed ]; then
        measure_window "$game_window"
        sky=$(sky_region)
    fi
    keys_down Alt_L
    frames_pass 2 "$sky" || fail "the game stands still with left Alt held in round $round"
    release Alt_L
    frames_pass 2 "$sky" || fail "the game stands still after left Alt in round $round"
    $target || fail "left Alt alone switched the display after round $round: a key stayed held"
done

# A held Alt+F switches once, and the new window stays.
await_game_window
focus "$game_window"
keys_down Alt_L f
within $patience covers_output || fail "a held Alt+F did not cover the output"
await_game_window
switched=$game_window
frames_pass 3 "$sky_on_output" || fail "the game stands still after the switch"
release Alt_L f
frames_pass 3 "$sky_on_output" || fail "the game stands still after Alt+F was let go"
[ "$(window_titled "$title")" = "$switched" ] && covers_output ||
    fail "a held Alt+F switched more than once"

# Paused, in the window, then switched: the picture is the window's paused
# picture stretched (the image tools' stretch is not quite the game's, so
# the two are held together loosely: a picture shifted or cut shows at once).
press_until windowed Alt_L f || fail "Alt+F did not bring the window back before the pause"
await_game_window
focus "$game_window"
measure_window "$game_window"
picture="640x480+$client_x+$((client_y + menu_bar))"
panel=$(panel_region)
shot "$work/title-panel.png" "$panel"
press_until 'differs_from "$work/title-panel.png" "$panel"' s || fail "S did not start a game"
press_until preview_grey p || fail "P did not pause the game"
within $patience still_for 1 "$picture" || fail "the paused picture does not stand still"
shot "$work/paused.png" "$picture"
press_until covers_output Alt_L f || fail "Alt+F did not cover the output while paused"
convert "$work/paused.png" -resize "${screen_width}x${screen_height}!" "$work/paused-stretched.png"
difference() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed 's/.*(\(.*\))/\1/'; }
close_to_paused() {
    shot "$work/full-paused.png" "$whole_output" &&
        awk -v d="$(difference "$work/paused-stretched.png" "$work/full-paused.png")" \
            'BEGIN { exit !(d < 0.08) }'
}
within $patience close_to_paused ||
    fail "the paused picture over the output is not the window's stretched: RMSE $(difference "$work/paused-stretched.png" "$work/full-paused.png")"
keep_picture "$work/full-paused.png" native-full-desktop-paused
game_running || fail "the game ended"
