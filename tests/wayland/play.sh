#!/usr/bin/env bash
# A game played in a Wayland session as the X tests play one: the window at
# its size with the first title frames in it; S starts a game; X and Y turn
# the falling block's gems, Left and Right move it (the block read from the
# screen by its gem sprites); P pauses; a drop-down of the menu bar opened
# by the mouse holds the game still and its Start starts a game; left Alt
# with Q asks first, No goes on with the picture whole, Yes ends the game.
#
#   play.sh GAME TITLE_FRAME_MATCH FALLING_GEMS [via-x]
#
# via-x: the game reaches the compositor through Xwayland, its question is
# the platform's own box beside the window; natively the game asks in its
# own window.
set -euo pipefail
[ "${4:-}" = via-x ] && via_x=1
source "$(dirname "$0")/lib.sh"

matcher=$2
gem_finder=$3
start_windowed_game "$1"
picture="640x480+$client_x+$((client_y + menu_bar))"
whole_window="640x$((480 + menu_bar))+$client_x+$client_y"
panel=$(panel_region)
sky=$(sky_region)
picture_still() { still_for 1 "$sky"; }
picture_moving() { frames_pass 2 "$sky"; }

shows_title_frame() {
    shot_rgb "$work/picture.rgb" "$picture" && "$matcher" 3600 "$work/picture.rgb" >"$work/match.txt"
}
within $patience shows_title_frame ||
    fail "the picture is none of the first title frames: $(cat "$work/match.txt")"
shot "$work/title.png" "$whole_window"
keep_picture "$work/title.png" "${via_x:+xwayland-}title"

shot "$work/title-panel.png" "$panel"
press_until 'differs_from "$work/title-panel.png" "$panel"' s || fail "S did not start a game"

read_block() {
    shot_rgb "$work/picture.rgb" "$picture" && "$gem_finder" "$work/picture.rgb" >"$work/block.txt"
}
gems_are() { read_block && [ "$(cut -d' ' -f2- "$work/block.txt")" = "$*" ]; }
column_is() { read_block && [ "$(cut -d' ' -f1 "$work/block.txt")" "$@" ]; }
one_colour() {
    local gems
    read -r _ gems <"$work/block.txt"
    [ "$(tr ' ' '\n' <<<"$gems" | sort -u | wc -l)" = 1 ]
}
within $patience read_block || fail "the falling block never showed whole"
if one_colour; then
    press_until 'read_block && ! one_colour' Down || fail "no block of more than one colour fell"
fi
read -r column top_left top_right bottom_right bottom_left <"$work/block.txt"
press_until "gems_are $bottom_left $top_left $top_right $bottom_right" x ||
    fail "X did not turn the gems clockwise: $(cat "$work/block.txt")"
press_until "gems_are $top_left $top_right $bottom_right $bottom_left" y ||
    fail "Y did not turn the gems back: $(cat "$work/block.txt")"
press_until "column_is -lt $column" Left || fail "Left did not move the block from column $column"
read -r column _ <"$work/block.txt"
press_until "column_is -gt $column" Right || fail "Right did not move the block from column $column"

press_until preview_grey p || fail "P did not pause the game"
within $patience still_for 1 "$whole_window" || fail "the paused picture does not stand still"
shot "$work/paused.png" "$whole_window"
keep_picture "$work/paused.png" "${via_x:+xwayland-}paused"
press_until '! preview_grey' p || fail "a second P did not let the game go on"

# The menu bar by the mouse: the drop-down holds the game still, and its
# Start starts a new game, whose panel shows a score of 0 again.
optionen_x=$((client_x + 30))
bar_y=$((client_y + 9))
first_item=$((client_y + 34))
shot "$work/playing-panel.png" "$panel"
click "$optionen_x" "$bar_y"
within $patience picture_still || fail "the game goes on while the drop-down is open"
shot "$work/drop-down.png" "$whole_window"
keep_picture "$work/drop-down.png" "${via_x:+xwayland-}drop-down"
click $((client_x + 40)) "$first_item"
picture_moving || fail "the game stands still after the menu closed"
game_running || fail "the game ended after Start in the menu"

# The quit question, over a paused game so that the picture stands still:
# the box shows over the window or beside it, and with No the picture is
# whole again.
press_until preview_grey p || fail "P did not pause the game again"
within $patience still_for 1 "$whole_window" || fail "the paused picture does not stand still"
shot "$work/before.png" "$whole_window"
if [ "${via_x:-0}" = 1 ]; then
    question_asked() { [ "$(count_listed "$title")" -eq 2 ]; }
    press_until question_asked Alt_L q || fail "Alt+Q asked no question"
    answer_box "$title" Escape
else
    question_shown() { differs_from "$work/before.png" "$whole_window"; }
    press_until question_shown Alt_L q || fail "Alt+Q showed no question in the window"
    keep_picture "$work/now.png" quit-question
    within $patience still_for 1 "$whole_window" || fail "the game goes on under the question"
    tap_key Escape
fi
focus "$game_window"
within $patience eval '! differs_from "$work/before.png" "$whole_window"' ||
    fail "after No the window shows $(pixels_differing "$work/before.png" "$work/now.png") pixels otherwise than before"
game_running || fail "No ended the game"

if [ "${via_x:-0}" = 1 ]; then
    press_until question_asked Alt_L q || fail "Alt+Q asked no question the second time"
    answer_box "$title" Return
else
    press_until question_shown Alt_L q || fail "Alt+Q asked no question the second time"
    tap_key Return
fi
expect_exit
