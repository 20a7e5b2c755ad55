#!/usr/bin/env bash
# A close request ends a running game at once, without a question, with exit
# code 0.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_windowed_game "$1"
panel=$(panel_region)
shot "$work/title-panel.png" "$panel"
press_until 'differs_from "$work/title-panel.png" "$panel"' Return ||
    fail "Return did not start a game"
wmctrl -c "$title"
expect_exit
[ "$(count_listed "$title")" -eq 0 ] || fail "a window is left"
