#!/usr/bin/env bash
# Without a compositor the X server keeps nothing of a covered window: what
# another window hid, or the whole window while it was minimised, is gone
# from the screen until the game shows it again. A paused game, whose
# picture stands still, must show it whole again after each: the Quit? box
# answered No, the About box closed, another window laid over it and taken
# away, a minimise and a restore.
#
#   picture_whole.sh GAME [CASE...]   CASE: quit, about, cover, minimise (all)
set -euo pipefail
source "$(dirname "$0")/lib.sh"

start_windowed_game "$1"
panel=$(panel_region)
shot "$work/title-panel.png" "$panel"
press_until 'differs_from "$work/title-panel.png" "$panel"' s || fail "S did not start a game"
client="640x$((480 + menu_bar))+$client_x+$client_y"
press_until preview_grey p || fail "P did not pause the game"
within $patience still_for 1 "$client" || fail "the paused picture does not stand still"

shot "$work/before.png" "$client"

# The window shows again exactly what it showed before. The pictures before
# and after go to GLINTFALL_TEST_PICTURES where it names a folder, for a
# look.
whole_again() {
    local case=$1 what=$2 whole=0
    within $patience eval '! differs_from "$work/before.png" "$client"' || whole=$?
    if [ -n "${GLINTFALL_TEST_PICTURES:-}" ]; then
        cp "$work/before.png" "$GLINTFALL_TEST_PICTURES/picture_whole-before.png"
        cp "$work/now.png" "$GLINTFALL_TEST_PICTURES/picture_whole-$case.png"
    fi
    [ $whole -eq 0 ] ||
        fail "after $what the window shows $(pixels_differing "$work/before.png" "$work/now.png") pixels otherwise than before"
    game_running || fail "the game ended after $what"
}
covered() { differs_from "$work/before.png" "$client"; }
quit_question_asked() { [ "$(count_listed "$title")" -eq 2 ]; }

quit() {
    focus "$game_window"
    press_until quit_question_asked Alt_L q || fail "Alt+Q asked no question"
    answer_box "$title" Escape
    whole_again quit "the Quit? box answered No"
}

about() {
    focus "$game_window"
    click $((client_x + 86)) $((client_y + 9))
    within $patience covered || fail "the '?' drop-down did not open"
    click $((client_x + 106)) $((client_y + 34))
    within $patience window_listed "About" || fail "About showed no box"
    answer_box "About" Return
    whole_again about "the About box closed"
}

# A window of another program over the middle of the game's.
cover() {
    xmessage -name cover -geometry "400x300+$((client_x + 120))+$((client_y + 100))" \
        "covering the game" 2>/dev/null &
    local cover_pid=$!
    within $patience window_listed "cover" || fail "the covering window never came"
    within $patience covered || fail "the covering window does not cover the game"
    kill "$cover_pid"
    wait "$cover_pid" 2>/dev/null || true
    within $patience eval '! window_listed cover' || fail "the covering window stayed"
    whole_again cover "another window laid over it and taken away"
}

map_state() { xwininfo -id "$game_window" | awk '/Map State:/ {print $3}'; }
minimise() {
    xdotool windowminimize "$game_window"
    within $patience eval '[ "$(map_state)" != IsViewable ]' || fail "the window was not minimised"
    xdotool windowactivate "$game_window" 2>/dev/null || wmctrl -i -a "$game_window"
    within $patience eval '[ "$(map_state)" = IsViewable ]' || fail "the window was not restored"
    whole_again minimise "a minimise and a restore"
}

cases=("${@:2}")
[ ${#cases[@]} -gt 0 ] || cases=(quit about cover minimise)
for case in "${cases[@]}"; do
    "$case"
done
