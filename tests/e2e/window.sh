#!/usr/bin/env bash
# The game opens one window, titled exactly, centred on the screen, with a
# client area of 640 x 480 below its menu bar; a close request ends the
# game with exit code 0.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_windowed_game "$1"
[ "$(count_listed "$title")" -eq 1 ] || fail "more than one window titled '$title'"

# Centred as a 640 x 480 window, then grown downward by the menu bar; the
# frame of the window manager shifts it by a few pixels.
measure_screen
dx=$((client_x - (screen_width - 640) / 2))
dy=$((client_y - (screen_height - 480) / 2))
[ ${dx#-} -le 12 ] && [ ${dy#-} -le 40 ] || fail "not centred: client area at $client_x,$client_y"

wmctrl -c "$title"
expect_exit
