# Sourced by the benches that run the real game with the frame probe
# (bench/frame_probe.cpp); sets here (the bench folder) and root (the
# source tree). prepare_probed_game BUILD_FOLDER sets build (the folder),
# game (the game in it) and work (a scratch folder, removed when the script
# ends) and builds the probe into work/frame_probe.so.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
root=$(dirname "$here")

prepare_probed_game() {
    build=$(cd "$1" && pwd)
    game=$build/app/glintfall
    [ -x "$game" ] || { echo "no game at $game: build it first" >&2; exit 1; }
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    c++ -std=c++20 -O2 -shared -fPIC "$here/frame_probe.cpp" -o "$work/frame_probe.so" -ldl
}
