#!/usr/bin/env bash
# S starts a game from the title: the side panel, which stands still at the
# title, shows the next block.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_windowed_game "$1"
panel=$(panel_region)

shot "$work/title.png" "$panel"
sleep 0.3
! differs_from "$work/title.png" "$panel" || fail "the panel changes at the title by itself"

press s
within 5 differs_from "$work/title.png" "$panel" || fail "S did not start a game"
game_running || fail "the game ended"
