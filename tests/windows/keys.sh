#!/usr/bin/env bash
# The keys of a game, read by their position: S starts it, Left and Right
# move the falling block a column and more, P pauses and goes on, and M
# switches the sound, as the check mark of its menu item shows.
set -euo pipefail
source "$(dirname "$0")/../e2e/lib.sh"

start_windowed_game "$1"
panel=$(panel_region)
sky=$(sky_region)
# The well below the band of drifting clouds: there only the block moves.
lower_well="384x252+$((client_x + 29))+$((client_y + menu_bar + 200))"
cell=32

picture_still() { still_for 1 "$sky"; }
picture_moving() { ! picture_still; }

# The left edge, in the screen, of what changes in the lower well while the
# block falls through it: the block's left column.
block_left() {
    shot "$work/before.png" "$lower_well"
    within $patience differs_from "$work/before.png" "$lower_well" || return 1
    convert "$work/before.png" "$work/now.png" -compose difference -composite \
        -threshold 0 -format '%@' info: 2>/dev/null | sed 's/^[0-9]*x[0-9]*+\([0-9]*\)+.*/\1/'
}
left_of() { local x; x=$(block_left) && [ "$x" -le $(($1 - cell)) ]; }
right_of() { local x; x=$(block_left) && [ "$x" -ge $(($1 + cell)) ]; }

shot "$work/title-panel.png" "$panel"
press_until 'differs_from "$work/title-panel.png" "$panel"' s || fail "S did not start a game"

start=$(block_left) || fail "no block falls through the well"
press_until "left_of $start" Left || fail "Left did not move the block"
moved=$(block_left) || fail "the block stopped"
press_until "right_of $moved" Right || fail "Right did not move the block"

press_until picture_still p || fail "P did not pause the game"
press_until picture_moving p || fail "a second P did not let the game go on"

# The sound item, fifth in the drop-down: its check mark is the sound's
# state. The drop-down holds the game still while it is open.
optionen_x=$((client_x + 30))
bar_y=$((client_y + 9))
# The check mark sits at the right end of the item, on the drop-down's dark
# background, which lets the picture below show through a little: a change
# of at most a quarter of the colour range is that picture, not the mark.
sound_mark_area="30x17+$((client_x + 215))+$((client_y + 26 + 4 * 17))"
marks_differing() { compare -metric AE -fuzz 25% "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
sound_mark() {
    click "$optionen_x" "$bar_y"
    within $patience picture_still || fail "the drop-down did not open"
    shot "$1" "$sound_mark_area"
    click "$optionen_x" "$bar_y"
    within $patience picture_moving || fail "the drop-down did not close"
}
press_m() {
    xdotool keydown m
    frames_pass 2 "$sky" || fail "the game stood still with M held"
    release m
}
sound_mark "$work/sound-on.png"
press_m
sound_mark "$work/sound-off.png"
[ "$(marks_differing "$work/sound-on.png" "$work/sound-off.png")" != 0 ] ||
    fail "M did not switch the sound's check mark"
press_m
sound_mark "$work/sound-again.png"
[ "$(marks_differing "$work/sound-on.png" "$work/sound-again.png")" = 0 ] ||
    fail "a second M did not switch the sound back"
game_running || fail "the game ended"
