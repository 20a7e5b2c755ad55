#!/usr/bin/env bash
# On a screen smaller than 800 x 600 the game shows only the "Fehler" box,
# opens no window of its own, and ends with exit code 0 once it is answered.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_game "$1"
within $patience window_listed "Fehler" || fail "no 'Fehler' box"
[ "$(count_listed "$title")" -eq 0 ] || fail "a game window opened"
game_running || fail "the game ended before the box was answered"

answer_box "Fehler" Return
expect_exit
