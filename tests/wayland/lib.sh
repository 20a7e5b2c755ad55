# The steps of the end-to-end tests in the Wayland session that
# scripts/with-sway.sh made: the X tests' own steps (tests/e2e/lib.sh), with
# the game, its keys, its mouse, its windows and its pictures reached
# through the compositor instead of an X server. Places and sizes are in the
# output's real pixels, as the game draws; the compositor counts in logical
# units, `scale` real pixels each.
#
# The game runs natively unless the test sets via_x=1 before sourcing this:
# then SDL reaches it through Xwayland.

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"

# The session's user may not reach the build (a clone in root's home): the
# game and the input client it runs are copied where it can.
# The game is the one given, or GLINTFALL_WAYLAND_GAME where that names
# another build of it (the portable game); the test is skipped (exit code
# 77) when that build is not there.
game_file=${GLINTFALL_WAYLAND_GAME:-$1}
if [ ! -x "$game_file" ]; then
    echo "No game at $game_file (not built): skipped"
    exit 77
fi
chmod 711 "$work"
mkdir -m 755 "$work/programs"
cp "$game_file" "$work/programs/glintfall"
cp "$(dirname "$1")/../tests/wayland/wl_input" "$work/programs/wl_input"
scale=$($SESSION_AS swaymsg -t get_outputs | jq -r '.[0].scale')
read -r desktop_width desktop_height < <($SESSION_AS swaymsg -t get_outputs |
    jq -r '.[0].rect | "\(.width) \(.height)"')
# A length in logical units, from one in real pixels.
logical() { awk -v p="$1" -v s="$scale" 'BEGIN { printf "%d", p / s }'; }
real() { awk -v p="$1" -v s="$scale" 'BEGIN { printf "%d", p * s + 0.5 }'; }

# The keys by position: the Linux input codes of the US labels.
declare -A key_codes=(
    [Escape]=1 [q]=16 [y]=21 [p]=25 [Return]=28 [s]=31 [f]=33 [z]=44 [x]=45 [b]=48 [m]=50
    [Alt_L]=56 [space]=57 [Alt_R]=100 [Up]=103 [Left]=105 [Right]=106 [Down]=108
)
codes_of() {
    local key codes=()
    for key in "$@"; do
        [ -n "${key_codes[$key]:-}" ] || fail "no key code for $key"
        codes+=("${key_codes[$key]}")
    done
    echo "${codes[*]}"
}

# The virtual keyboard and pointer, one client for the whole test: its
# answer to each command says the compositor has taken it.
coproc input { $SESSION_AS "$work/programs/wl_input" "$desktop_width" "$desktop_height" 2>&1; }
send_input() {
    local answer
    echo "$*" >&"${input[1]}"
    read -r -t $patience answer <&"${input[0]}" || fail "the input client did not answer '$*'"
    [ "$answer" = ok ] || fail "the input client said '$answer' to '$*'"
}
keys_down() { send_input down "$(codes_of "$@")"; }
release() { send_input up "$(codes_of "$@")"; }
tap_key() { send_input tap "$(codes_of "$1")"; }

press_until() {
    local condition=$1 seen=0
    shift
    keys_down "$@"
    within $patience eval "$condition" || seen=$?
    release "$@"
    return $seen
}

tap_until() {
    local deadline=$((SECONDS + patience))
    until tap_key "$2" && within 1 eval "$1"; do
        [ $SECONDS -lt $deadline ] || return 1
    done
}

# The compositor draws the pointer into the pictures until it hides, half a
# second after it last moved (scripts/with-sway.sh).
click() {
    send_input move "$(logical "$1")" "$(logical "$2")"
    send_input click
}

# The game given (the copy of it runs).
start_game() {
    if [ "${via_x:-0}" = 1 ]; then
        $SESSION_AS SDL_VIDEODRIVER=x11 "$work/programs/glintfall" 2>"$work/game.log" &
    else
        $SESSION_AS SDL_VIDEODRIVER=wayland "$work/programs/glintfall" 2>"$work/game.log" &
    fi
    game_pid=$!
}

# The compositor's windows: each shown one as "ID X Y WIDTH HEIGHT FOCUSED
# TITLE", in logical units.
list_windows() {
    $SESSION_AS swaymsg -t get_tree | jq -r '
        recurse(.nodes[]?, .floating_nodes[]?)
        | select((.type == "con" or .type == "floating_con") and .name != null and .visible)
        | "\(.id) \(.rect.x) \(.rect.y) \(.rect.width) \(.rect.height) \(.focused) \(.name)"'
}
listed_titled() { list_windows | awk -v t="$1" '{ id = $1; $1 = $2 = $3 = $4 = $5 = $6 = "" } substr($0, 7) == t { print id }'; }
window_listed() { [ -n "$(listed_titled "$1")" ]; }
count_listed() { listed_titled "$1" | grep -c . || true; }
window_titled() { listed_titled "$1" | head -n1 | grep .; }

await_game_window() {
    within $patience window_titled "$title" >/dev/null || fail "no window titled '$title'"
    game_window=$(window_titled "$title") || fail "the window titled '$title' went away"
}

# Sets client_x, client_y, client_width, client_height in real pixels.
measure_window() {
    local line
    line=$(list_windows | awk -v id="$1" '$1 == id') && [ -n "$line" ] || return 1
    read -r _ client_x client_y client_width client_height _ <<<"$line"
    client_x=$(real "$client_x")
    client_y=$(real "$client_y")
    client_width=$(real "$client_width")
    client_height=$(real "$client_height")
}
window_size_is() {
    measure_window "$1" && [ "$client_width" = "$2" ] && [ "$client_height" = "$3" ]
}
measure_screen() {
    screen_width=$(real "$desktop_width")
    screen_height=$(real "$desktop_height")
}

has_focus() { list_windows | awk -v id="$1" '$1 == id && $6 == "true" { found = 1 } END { exit !found }'; }
take_focus() {
    has_focus "$1" && return 0
    $SESSION_AS swaymsg -q "[con_id=$1] focus" || true
    return 1
}

# The whole output, in real pixels, or a part of it. grim takes a part by
# its place in logical units, which a part of whole units can give it; any
# other is cut from the whole output. The picture is a PPM, which the image
# tools read whatever its name.
in_units() {
    awk -v s="$scale" -v g="$1" 'BEGIN {
        n = split(g, v, /[x+]/)
        for (i = 1; i <= n; i++) { u[i] = v[i] / s; if (u[i] != int(u[i])) exit 1 }
        printf "%d,%d %dx%d", u[3], u[4], u[1], u[2] }'
}
shot() {
    local units
    if [ -n "${2:-}" ] && units=$(in_units "$2"); then
        $SESSION_AS grim -t ppm -g "$units" - 2>/dev/null >"$1"
    else
        $SESSION_AS grim -t ppm - 2>/dev/null >"$work/output.ppm" &&
            convert "$work/output.ppm" ${2:+-crop "$2" +repage} "$1" 2>/dev/null
    fi
}
# A part of the output as bare red, green and blue bytes.
shot_rgb() {
    shot "$work/part.ppm" "$2" && convert "$work/part.ppm" -depth 8 "rgb:$1" 2>/dev/null
}

box_titled() {
    listed_titled "$1" | awk -v game="${game_window:-}" '$1 != game' | head -n1
}
answer_box() {
    local box
    box=$(box_titled "$1")
    [ -n "$box" ] || fail "no box titled '$1' to answer"
    focus "$box"
    tap_key "$2"
    within $patience eval "[ -z \"\$(box_titled '$1')\" ]" || fail "the box '$1' did not close"
}

# keep_picture FILE NAME: a picture taken goes to GLINTFALL_TEST_PICTURES
# where it names a folder, for a look.
keep_picture() {
    [ -z "${GLINTFALL_TEST_PICTURES:-}" ] || convert "$1" "$GLINTFALL_TEST_PICTURES/$2.png"
}
