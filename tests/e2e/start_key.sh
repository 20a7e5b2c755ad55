#!/usr/bin/env bash
# S starts a game from the title: the side panel, which stands still at the
# title, shows the next block.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_windowed_game "$1"
panel="200x480+$((client_x + 440))+$((client_y + menu_bar))"

shot "$work/title.png" "$panel"
sleep 0.3
shot "$work/title-later.png" "$panel"
[ "$(pixels_differing "$work/title.png" "$work/title-later.png")" = 0 ] ||
    fail "the panel changes at the title by itself"

press s
panel_changed() {
    shot "$work/now.png" "$panel"
    [ "$(pixels_differing "$work/title.png" "$work/now.png")" != 0 ]
}
within 5 panel_changed || fail "S did not start a game"
game_running || fail "the game ended"
