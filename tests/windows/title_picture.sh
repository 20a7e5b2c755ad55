#!/usr/bin/env bash
# The Windows game draws the title exactly as the Linux build composes it:
# its picture, read from the screen below the menu bar, equals one of the
# first title frames pixel for pixel.
#
#   title_picture.sh GAME TITLE_FRAME_MATCH
set -euo pipefail
source "$(dirname "$0")/../e2e/lib.sh"

matcher=$2
# A minute of frames: far more than pass before the picture is first read.
frames=3600

start_windowed_game "$1"
picture="640x480+$client_x+$((client_y + menu_bar))"

# A picture read while the game shows a frame can hold parts of two frames;
# a later reading shows one whole.
shows_title_frame() {
    import -window root -crop "$picture" -depth 8 "rgb:$work/picture.rgb" 2>/dev/null &&
        "$matcher" $frames "$work/picture.rgb" >"$work/match.txt"
}
within $patience shows_title_frame ||
    fail "the picture is none of the first title frames: $(cat "$work/match.txt")"
game_running || fail "the game ended"
