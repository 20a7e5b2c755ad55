#!/usr/bin/env bash
# S starts a game from the title: the side panel, which stands still at the
# title, shows the next block. The press is as quick as a press can be, its
# release sent together with it: the game counts it even when both come
# between two of its frames.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_windowed_game "$1"
panel=$(panel_region)

# While the clouds drift on for a few frames, the panel stays as it was.
shot "$work/title.png" "$panel"
frames_pass 3 "$(sky_region)" || fail "the title picture stands still"
! differs_from "$work/title.png" "$panel" || fail "the panel changes at the title by itself"

xdotool keydown s keyup s
within $patience differs_from "$work/title.png" "$panel" || fail "a quick tap of S did not start a game"
game_running || fail "the game ended"
