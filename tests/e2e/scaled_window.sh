#!/usr/bin/env bash
# The window at the display's scale: with the scale set as a desktop sets
# it, the window's picture area below a menu bar of the scaled height is
# WIDTH x HEIGHT, the window lies in the middle of the screen, and the
# picture is one of the first title frames as the game composes them,
# stretched to that size.
#
#   scaled_window.sh GAME TITLE_FRAME_MATCH SETTINGS WIDTH HEIGHT BAR
#
# SETTINGS, separated by commas: xft-dpi=N (the X resources, as KDE, Xfce
# and i3 set them), gdk-scale=N (the environment, as GNOME on X sets it),
# log-pixels=N (Wine's registry, as Windows' scale setting).
set -euo pipefail
source "$(dirname "$0")/lib.sh"

matcher=$2
width=$4
height=$5
menu_bar=$6
frames=3600

wine_dpi() {
    /usr/lib/wine/wine64 reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
        /d "$1" /f >/dev/null 2>&1
}
# The Wine prefix is shared with the other tests of the Windows game: it is
# left at 96 dots per inch, as it was made.
leave_prefix_as_made() {
    wine_dpi 96 || true
    finish
}

IFS=, read -ra settings <<<"$3"
for setting in "${settings[@]}"; do
    case $setting in
    xft-dpi=*) echo "Xft.dpi: ${setting#*=}" | xrdb -merge ;;
    gdk-scale=*) export GDK_SCALE=${setting#*=} ;;
    log-pixels=*)
        trap leave_prefix_as_made EXIT
        wine_dpi "${setting#*=}" || fail "Wine's registry refused LogPixels"
        ;;
    *) fail "unknown setting $setting" ;;
    esac
done

start_game "$1"
await_game_window
within $patience window_size_is "$game_window" "$width" $((height + menu_bar)) ||
    fail "client area ${client_width:-?}x${client_height:-?}, not ${width}x$((height + menu_bar))"
focus "$game_window"

# The window manager's frame shifts the client area by a few pixels.
measure_screen
dx=$((client_x - (screen_width - width) / 2))
dy=$((client_y - (screen_height - height - menu_bar) / 2))
[ ${dx#-} -le 12 ] && [ ${dy#-} -le 40 ] || fail "not centred: client area at $client_x,$client_y"

picture="${width}x${height}+$client_x+$((client_y + menu_bar))"
shows_title_frame() {
    import -window root -crop "$picture" -depth 8 "rgb:$work/picture.rgb" 2>/dev/null &&
        "$matcher" $frames "$work/picture.rgb" "$width" "$height" >"$work/match.txt"
}
within $patience shows_title_frame ||
    fail "the picture is none of the first title frames: $(cat "$work/match.txt")"
game_running || fail "the game ended"

wmctrl -c "$title"
expect_exit
