#!/usr/bin/env bash
# A close request ends a running game at once, without a question, with exit
# code 0.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_windowed_game "$1"
press Return
sleep 0.3
wmctrl -c "$title"
expect_exit 5
[ "$(count_listed "$title")" -eq 0 ] || fail "a window is left"
