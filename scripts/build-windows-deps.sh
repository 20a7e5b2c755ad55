#!/usr/bin/env bash
# Builds the libraries the Windows game links statically (SDL2, SDL2_mixer
# with WAV alone, and the sources of Dear ImGui with its SDL backends) from
# Debian's own source packages, into DEPS (build-windows/deps by default).
# Each library is built once: a finished one is left alone on later runs.
# The system's apt configuration is not touched: the source packages are
# fetched through a private sources list inside DEPS.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
deps=$(mkdir -p "${1:-$root/build-windows/deps}" && cd "${1:-$root/build-windows/deps}" && pwd)
jobs=${2:-2}
toolchain=$root/packaging/windows/mingw-w64-toolchain.cmake
prefix=$deps/prefix
sources=$deps/src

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
    (cd "$sources" && apt-get "${options[@]}" -qq source libsdl2 libsdl2-mixer imgui)
    touch "$sources/.fetched"
}

source_dir() {
    find "$sources" -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1
}

build_cmake_library() {
    local name=$1 stamp=$prefix/.$1-built
    shift
    [ -f "$stamp" ] && return
    local build=$deps/build-$name
    rm -rf "$build"
    cmake -S "$(source_dir "$name")" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
    cmake --build "$build" -j "$jobs"
    cmake --install "$build"
    touch "$stamp"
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
# The game plays WAV sounds only: every other codec is left out.
build_cmake_library libsdl2-mixer -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON \
    -DSDL2MIXER_INSTALL=ON
copy_imgui
