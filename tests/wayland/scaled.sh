#!/usr/bin/env bash
# Natively on an output of a larger scale: the game starts (the 800 x 600
# rule counts the output's real pixels, not the compositor's logical
# desktop), its window takes the output's scale, drawn in real pixels: a
# picture area of WIDTH x HEIGHT below a menu bar BAR pixels high, showing
# the first title frames stretched to that size. Full desktop covers every
# real pixel of the output with the frames stretched; the question is
# asked, and Yes ends the game.
#
#   scaled.sh GAME TITLE_FRAME_MATCH FALLING_GEMS WIDTH HEIGHT BAR
set -euo pipefail
source "$(dirname "$0")/lib.sh"
menu_bar=$6

matcher=$2
width=$4
height=$5
frames=3600
percent=$(awk -v s="$scale" 'BEGIN { printf "%d", s * 100 + 0.5 }')

start_game "$1"
await_game_window
within $patience window_size_is "$game_window" "$width" $((height + menu_bar)) ||
    fail "client area ${client_width:-?}x${client_height:-?} in real pixels, not ${width}x$((height + menu_bar))"
focus "$game_window"

picture="${width}x${height}+$client_x+$((client_y + menu_bar))"
shows_title_frame() {
    shot_rgb "$work/picture.rgb" "$1" &&
        "$matcher" $frames "$work/picture.rgb" "$2" "$3" >"$work/match.txt"
}
within $patience shows_title_frame "$picture" "$width" "$height" ||
    fail "the picture is none of the first title frames at ${width}x$height: $(cat "$work/match.txt")"
shot "$work/window.png" "${width}x$((height + menu_bar))+$client_x+$client_y"
keep_picture "$work/window.png" "native-at-$percent"

measure_screen
covers_output() {
    measure_window "$(window_titled "$title")" && [ "$client_x" = 0 ] && [ "$client_y" = 0 ] &&
        [ "$client_width" = "$screen_width" ] && [ "$client_height" = "$screen_height" ]
}
press_until covers_output Alt_L f || fail "Alt+F did not cover the output"
await_game_window
whole_output="${screen_width}x${screen_height}+0+0"
within $patience shows_title_frame "$whole_output" "$screen_width" "$screen_height" ||
    fail "the full-desktop picture is none of the first title frames stretched: $(cat "$work/match.txt")"
shot "$work/full.png" "$whole_output"
keep_picture "$work/full.png" "native-full-desktop-at-$percent"

# The question over the full desktop, answered Yes.
focus "$game_window"
shot "$work/before.png" "$whole_output"
sky_on_output="$((384 * screen_width / 640))x$((130 * screen_height / 480))"
sky_on_output+="+$((30 * screen_width / 640))+$((69 * screen_height / 480))"
question_held() { still_for 1 "$sky_on_output"; }
press_until question_held Alt_L q || fail "Alt+Q asked no question that holds the game"
shot "$work/question.png" "$whole_output"
keep_picture "$work/question.png" "native-full-desktop-quit-at-$percent"
tap_key Return
expect_exit
