#!/usr/bin/env bash
# The game's own box in a Wayland session with no Xwayland and no zenity,
# where SDL can show no box of the platform's: the question is asked in the
# game's window and holds the game until it is answered, by the keys or by
# the mouse. Over a paused game, so that the picture stands still: the box
# shows, the game stands still under it, and once it is answered the picture
# is whole again.
#
#   boxes.sh GAME TITLE_FRAME_MATCH FALLING_GEMS
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_windowed_game "$1"
whole_window="640x$((480 + menu_bar))+$client_x+$client_y"
panel=$(panel_region)
sky=$(sky_region)
picture_moving() { frames_pass 2 "$sky"; }
box_shown() { differs_from "$work/before.png" "$whole_window"; }
whole_again() {
    within $patience eval '! differs_from "$work/before.png" "$whole_window"' ||
        fail "after $1 the window shows $(pixels_differing "$work/before.png" "$work/now.png") pixels otherwise than before"
    game_running || fail "the game ended after $1"
}
# The places of the menu's titles and items, and of the box's buttons in the
# middle of the window.
bar_y=$((client_y + 9))
optionen_x=$((client_x + 30))
question_mark_x=$((client_x + 86))
first_item=$((client_y + 34))
quit_item=$((first_item + 5 * 17 + 4))
buttons_y=$((client_y + 269))
yes_x=$((client_x + 285))

# Keys used in the box are the box's: Return, held on after it closed the
# About box, does not start a game from the title until it is let go and
# pressed again.
# A drop-down or a box holds the game: the window stands still.
window_held() { still_for 1 "$whole_window"; }
# Chooses the item at X Y of the drop-down of the title at TITLE_X, once
# the drop-down is seen open, and waits for what it shows to stand.
choose() {
    click "$1" "$bar_y"
    within $patience window_held || fail "the drop-down did not open"
    shot "$work/drop-down.png" "$whole_window"
    click "$2" "$3"
    within $patience differs_from "$work/drop-down.png" "$whole_window" ||
        fail "the drop-down did not close"
    within $patience window_held || fail "the item chosen showed no box that holds the game"
}

shot "$work/title-panel.png" "$panel"
choose "$question_mark_x" $((question_mark_x + 20)) "$first_item"
shot "$work/before.png" "$whole_window"
keys_down Return
within $patience box_shown || fail "Return held did not close the About box"
picture_moving || fail "the game stands still after the About box"
! differs_from "$work/title-panel.png" "$panel" || fail "the Return that closed the box started a game"
release Return
press_until 'differs_from "$work/title-panel.png" "$panel"' Return ||
    fail "Return pressed again did not start a game"

press_until preview_grey p || fail "P did not pause the game"
within $patience still_for 1 "$whole_window" || fail "the paused picture does not stand still"
shot "$work/before.png" "$whole_window"

# Left Alt with Q asks; Escape answers No.
press_until box_shown Alt_L q || fail "Alt+Q showed no question"
keep_picture "$work/now.png" native-quit-question
within $patience still_for 1 "$whole_window" || fail "the question does not stand still"
tap_key Escape
whole_again "the Quit? question answered No with Escape"

# About, chosen with the mouse, shows its box; Return closes it.
choose "$question_mark_x" $((question_mark_x + 20)) "$first_item"
box_shown || fail "About showed no box"
keep_picture "$work/now.png" native-about
tap_key Return
whole_again "the About box closed with Return"

# Quit from the menu: Right marks No, and Return presses it.
choose "$optionen_x" $((client_x + 40)) "$quit_item"
box_shown || fail "Quit showed no question"
tap_key Right
within $patience still_for 1 "$whole_window" || fail "the question does not stand still"
keep_picture "$work/now.png" native-quit-no-marked
tap_key Return
whole_again "the Quit? question answered No with Right and Return"

# Yes by the mouse ends the game.
press_until box_shown Alt_L q || fail "Alt+Q showed no question the last time"
within $patience still_for 1 "$whole_window" || fail "the last question does not stand still"
click "$yes_x" "$buttons_y"
expect_exit
