#!/usr/bin/env bash
# Builds the libraries that a self-contained game links statically (SDL2,
# and the sources of Dear ImGui with its SDL backends) from Debian's own
# source packages, into DEPS: for Windows with
# MinGW-w64 (build-windows/deps), or for any Linux desktop with the system's
# compiler (build-portable/deps).
#
#   scripts/build-static-deps.sh windows|linux DEPS [JOBS]
#
# Each library is built once: a finished one is left alone on later runs,
# unless the way it is built has changed since. The system's apt
# configuration is not touched: the source packages are fetched through a
# private sources list inside DEPS. No path of DEPS is left in the
# libraries, so that games built from them in other folders are the same,
# byte for byte.
set -euo pipefail

[ $# -ge 2 ] || { echo "usage: $0 windows|linux DEPS [JOBS]" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
target=$1
deps=$(mkdir -p "$2" && cd "$2" && pwd)
jobs=${3:-2}
prefix=$deps/prefix
sources=$deps/src

case $target in
windows) target_options=(-DCMAKE_TOOLCHAIN_FILE="$root/packaging/windows/mingw-w64-toolchain.cmake") ;;
# Everything a desktop may or may not have (X11, Wayland, the sound
# servers) is opened by SDL at run time, as SDL does by default.
linux) target_options=(-DCMAKE_POSITION_INDEPENDENT_CODE=ON) ;;
*) echo "$0: no such target: $target" >&2; exit 2 ;;
esac

fetch_sources() {
    [ -f "$sources/.fetched" ] && return
    local apt=$deps/apt
    rm -rf "$apt" "$sources"
    mkdir -p "$apt/sources" "$apt/lists/partial" "$sources"
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        >"$apt/sources/debian.sources"
    local options=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/sources"
                   -o "Dir::State::Lists=$apt/lists" -o Dir::Cache=/nonexistent)
    apt-get "${options[@]}" -qq update
    (cd "$sources" && apt-get "${options[@]}" -qq source libsdl2 imgui)
    touch "$sources/.fetched"
}

source_dir() {
    find "$sources" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1
}

# The stamp holds the options the library was built with: other options
# build it again.
build_cmake_library() {
    local name=$1 stamp=$prefix/.$1-built
    shift
    local flags="-ffile-prefix-map=$deps=/glintfall-deps"
    local options=("${target_options[@]}" -DCMAKE_BUILD_TYPE=Release
                   -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
                   -DBUILD_SHARED_LIBS=OFF "$@")
    # Named apart from the folders, so that any clone of the source may
    # reuse the libraries.
    local wanted="${options[*]} $flags"
    wanted=${wanted//"$deps"/DEPS}
    wanted=${wanted//"$root"/SOURCE}
    [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$wanted" ] && return
    local build=$deps/build-$name
    rm -rf "$build"
    cmake -S "$(source_dir "$name")" -B "$build" "${options[@]}" \
        -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags"
    cmake --build "$build" -j "$jobs"
    cmake --install "$build"
    echo "$wanted" >"$stamp"
}

# Dear ImGui is compiled into the game: its sources, with the two SDL
# backends, are copied where the game's build looks for them.
copy_imgui() {
    [ -f "$prefix/imgui/.copied" ] && return
    local from
    from=$(source_dir imgui)
    rm -rf "$prefix/imgui"
    mkdir -p "$prefix/imgui"
    cp "$from"/imgui*.cpp "$from"/imgui*.h "$from"/imconfig.h "$from"/imstb_*.h "$prefix/imgui/"
    cp "$from"/backends/imgui_impl_sdl.{cpp,h} "$from"/backends/imgui_impl_sdlrenderer.{cpp,h} \
        "$prefix/imgui/"
    touch "$prefix/imgui/.copied"
}

fetch_sources
build_cmake_library libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
copy_imgui
