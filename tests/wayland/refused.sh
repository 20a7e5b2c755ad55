#!/usr/bin/env bash
# Through Xwayland on an output of a larger scale the compositor shows X a
# screen of its logical size and no scale (960 x 540 for a 1920 x 1080
# output at 200 %): the game cannot see the real pixels there and keeps the
# 800 x 600 rule on that screen. It opens no window, says why in the
# platform's box, and ends once the box is answered, with exit code 0.
#
#   refused.sh GAME TITLE_FRAME_MATCH FALLING_GEMS
set -euo pipefail
via_x=1
source "$(dirname "$0")/lib.sh"

start_game "$1"
within $patience window_listed "Fehler" || fail "no box titled 'Fehler'"
[ "$(count_listed "$title")" -eq 0 ] || fail "a window opened on a screen too small"
answer_box "Fehler" Return
expect_exit
