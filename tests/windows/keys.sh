#!/usr/bin/env bash
# The keys of a game, read by their position: S starts it, X turns the
# falling block's gems clockwise and Y back, Left and Right move the block,
# P pauses and goes on, and M switches the sound, as the check mark of its
# menu item shows. The block is read from the screen by its gem sprites.
set -euo pipefail
source "$(dirname "$0")/../e2e/lib.sh"

gem_finder=$2
start_windowed_game "$1"
picture="640x480+$client_x+$((client_y + menu_bar))"
panel=$(panel_region)
sky=$(sky_region)

picture_still() { still_for 1 "$sky"; }
picture_moving() { frames_pass 2 "$sky"; }

# The falling block, read from the screen into $work/block.txt: its column
# and its four gems, top left, top right, bottom right and bottom left, as
# cells of the gem sheet.
read_block() {
    import -window root -crop "$picture" -depth 8 "rgb:$work/picture.rgb" 2>/dev/null &&
        "$gem_finder" "$work/picture.rgb" >"$work/block.txt"
}
gems_are() { read_block && [ "$(cut -d' ' -f2- "$work/block.txt")" = "$*" ]; }
column_is() { read_block && [ "$(cut -d' ' -f1 "$work/block.txt")" "$@" ]; }

shot "$work/title-panel.png" "$panel"
press_until 'differs_from "$work/title-panel.png" "$panel"' s || fail "S did not start a game"

within $patience read_block || fail "the falling block never showed whole"
# A turn shows only on a block of more than one colour. A block of one colour
# is dropped: Down held drops one block, and the next falls meanwhile.
one_colour() {
    local gems
    read -r _ gems <"$work/block.txt"
    [ "$(tr ' ' '\n' <<<"$gems" | sort -u | wc -l)" = 1 ]
}
if one_colour; then
    press_until 'read_block && ! one_colour' Down || fail "no block of more than one colour fell"
fi
read -r column top_left top_right bottom_right bottom_left <"$work/block.txt"
press_until "gems_are $bottom_left $top_left $top_right $bottom_right" x ||
    fail "X did not turn the gems clockwise: $(cat "$work/block.txt")"
press_until "gems_are $top_left $top_right $bottom_right $bottom_left" y ||
    fail "Y did not turn the gems back: $(cat "$work/block.txt")"

press_until "column_is -lt $column" Left || fail "Left did not move the block from column $column"
read -r column _ <"$work/block.txt"
press_until "column_is -gt $column" Right || fail "Right did not move the block from column $column"

# The pause is seen by its grey preview: a game slowed by a loaded machine
# can also stand still for a second.
press_until preview_grey p || fail "P did not pause the game"
press_until '! preview_grey' p || fail "a second P did not let the game go on"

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
    picture_moving || fail "the drop-down did not close"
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
