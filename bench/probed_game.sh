# Sourced by the benches that run the real game with the frame probe
# (bench/frame_probe.cpp); sets here (the bench folder) and root (the
# source tree); game_in BUILD_FOLDER names the game in a build.
# prepare_probed_game BUILD_FOLDER sets build (the folder),
# game (the game in it) and work (a scratch folder, removed when the script
# ends) and builds the probe into work/frame_probe.so.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$here")

# The game in a build folder: desktop/ now, app/ in builds of older sources,
# so that a build from before a change can be measured beside one after it.
game_in() {
    local place
    for place in desktop app; do
        [ -x "$1/$place/glintfall" ] && { echo "$1/$place/glintfall"; return 0; }
    done
    echo "no game in $1: build it first" >&2
    exit 1
}

prepare_probed_game() {
    build=$(cd "$1" && pwd)
    game=$(game_in "$build")
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    c++ -std=c++20 -O2 -shared -fPIC "$here/frame_probe.cpp" -o "$work/frame_probe.so" -ldl
}
