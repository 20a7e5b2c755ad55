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
#
# Finished libraries are also kept in a cache shared by every clone and
# build folder (GLINTFALL_DEPS_CACHE, by default
# ${XDG_CACHE_HOME:-~/.cache}/glintfall/static-deps; "off" keeps none),
# named by a hash of this script, the toolchain, the versions of the Debian
# packages the build uses and the source packages fetched: a fresh clone
# takes them from there instead of building them again.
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
# The packages this build uses: its set of scripts/install-deps.sh.
package_set=$target
[ "$target" = linux ] && package_set=portable
cache_root=${GLINTFALL_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/glintfall/static-deps}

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

# What the libraries are made of: this script, the toolchain file, the
# installed versions of the packages that build them (compilers and the
# headers SDL looks for) and the source packages.
cache_key() {
    {
        cat "$0" "$root/packaging/windows/mingw-w64-toolchain.cmake"
        # shellcheck disable=SC2046
        dpkg-query -W $("$root/scripts/install-deps.sh" --list "$package_set") 2>/dev/null || true
        cmake --version | head -n 1
        cat "$sources"/*.dsc
    } | sha256sum | cut -c1-16
}

# Takes the finished libraries from the cache when this folder has not got
# them already.
restore_from_cache() {
    [ "$cache_root" = off ] && return
    [ -f "$prefix/.cache-key" ] && [ "$(cat "$prefix/.cache-key")" = "$key" ] && return
    [ -f "$cache_root/$target-$key/.complete" ] || return 0
    echo "Taking the $target libraries from $cache_root/$target-$key"
    rm -rf "$prefix"
    cp -a "$cache_root/$target-$key/prefix" "$prefix"
}

# Keeps the finished libraries for other folders and clones; a cache that
# cannot be written is no failure.
store_in_cache() {
    # Written only when it changes: two builds of the game may read these
    # libraries at once (the release test's two releases).
    [ "$(cat "$prefix/.cache-key" 2>/dev/null)" = "$key" ] || echo "$key" >"$prefix/.cache-key"
    [ "$cache_root" = off ] && return
    [ -f "$cache_root/$target-$key/.complete" ] && return
    local staging
    staging=$(mkdir -p "$cache_root" && mktemp -d "$cache_root/.staging-XXXXXX") || return 0
    if cp -a "$prefix" "$staging/prefix" && touch "$staging/.complete" &&
        mv -T "$staging" "$cache_root/$target-$key" 2>/dev/null; then
        echo "Kept the $target libraries in $cache_root/$target-$key"
    else
        rm -rf "$staging"
    fi
}

fetch_sources
key=$(cache_key)
restore_from_cache
build_cmake_library libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
copy_imgui
store_in_cache
