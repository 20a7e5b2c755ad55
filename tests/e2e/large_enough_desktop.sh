#!/usr/bin/env bash
# A screen of exactly 800 x 600 is large enough: the game window opens and
# no "Fehler" box is shown.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_game "$1"
await_game_window
! window_listed "Fehler" || fail "a 'Fehler' box on an 800 x 600 screen"
wmctrl -c "$title"
expect_exit
