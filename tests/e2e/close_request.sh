#!/usr/bin/env bash
# A close request ends a running game at once, without a question, with exit
# code 0.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_game "$1"
await_game_window
focus "$game_window"
press Return
sleep 0.3
wmctrl -c "$title"
expect_exit 5
[ "$(count_listed "$title")" -eq 0 ] || fail "a window is left"
