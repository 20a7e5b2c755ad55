#!/usr/bin/env bash
# The menu bar by mouse: an open drop-down holds the game still; Start
# starts a game; About shows its box; Quit asks first (No goes on); left Alt
# with Q asks the same question, and Yes ends the game with exit code 0.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_windowed_game "$1"

# Places in the client area: the two titles in the bar, the items of a
# drop-down one line (17 pixels) apart below its title, Quit after the
# separator.
optionen=$((client_x + 30))
question_mark=$((client_x + 86))
bar=$((client_y + 9))
item_x=$((client_x + 40))
first_item=$((client_y + 34))
quit_item=$((first_item + 5 * 17 + 4))
sky=$(sky_region)
panel=$(panel_region)

# A running game drifts the clouds, a pixel every few frames; an open
# drop-down holds the whole picture still, the clouds below the drop-down
# too. Moving is seen as two changes of the clouds, however slowly a loaded
# machine runs the game.
picture_still() { still_for 1 "$sky"; }
picture_moving() { frames_pass 2 "$sky"; }
# The quit question bears the game's title beside the game window.
question_asked() { [ "$(count_listed "$title")" -eq 2 ]; }

picture_moving || fail "the title picture stands still by itself"
shot "$work/title-panel.png" "$panel"

click "$optionen" "$bar"
within $patience picture_still || fail "the game goes on while the drop-down is open"
click "$item_x" "$first_item"
within $patience differs_from "$work/title-panel.png" "$panel" ||
    fail "Start in the menu did not start a game"
picture_moving || fail "the game stands still after the menu closed"

click "$question_mark" "$bar"
within $patience picture_still || fail "the '?' drop-down did not open"
click "$((question_mark + 20))" "$first_item"
within $patience window_listed "About" || fail "About showed no box"
answer_box "About" Return
picture_moving || fail "the game stands still after About"
game_running || fail "the game ended after About"

click "$optionen" "$bar"
within $patience picture_still || fail "the drop-down did not open again"
click "$item_x" "$quit_item"
within $patience question_asked || fail "Quit asked no question"
answer_box "$title" Escape
picture_moving || fail "the game stands still after No"
game_running || fail "No ended the game"

focus "$game_window"
press_until question_asked Alt_L q || fail "Alt+Q asked no question"
answer_box "$title" Return
expect_exit
