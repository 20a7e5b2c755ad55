#!/usr/bin/env bash
# Builds the Debian package and checks it the way Debian checks its own
# games: lintian, the desktop entry and AppStream validators, the dependency
# resolution of apt, the manual page, and the installed game itself starting
# on a private X screen and ending on a close request. Also checks that
# cmake --install puts the same files under any prefix and DESTDIR.
#
#   scripts/check-package.sh BUILD_DIR
#
# BUILD_DIR is a configured and built build folder; the package is built
# under BUILD_DIR/package. Prints one line per check and a closing
# "N passed, N failed"; exits non-zero on any failure.
set -uo pipefail

scripts=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$scripts")
id=org.glintfall.Glintfall

source "$scripts/poll.sh"

# --- The installed game on the X screen (run through scripts/with-xvfb.sh) ---

game_pid=""

# The id of the shown window titled exactly TITLE.
window_titled() {
    local window
    for window in $(xdotool search --onlyvisible --name "$(sed 's/[][().*+?^$|\{}]/\\&/g' <<<"$1")" 2>/dev/null); do
        [ "$(xdotool getwindowname "$window" 2>/dev/null)" = "$1" ] && return 0
    done
    return 1
}

game_ended() {
    local state
    ! state=$(ps -o stat= -p "$game_pid" 2>/dev/null) || [[ $state == Z* ]]
}

# Starts the game, waits for its title window, asks it to close and expects
# it to end with exit code 0.
run_installed_game() {
    local title=$2 log
    log=$(mktemp)
    trap '[ -z "$game_pid" ] || kill -9 "$game_pid" 2>/dev/null; rm -f "$log"' EXIT
    "$1" 2>"$log" &
    game_pid=$!
    if ! within 30 window_titled "$title"; then
        echo "no window titled '$title'; the game said:"
        grep -v '^ALSA' "$log"
        return 1
    fi
    wmctrl -c "$title"
    within 10 game_ended || { echo "the game did not end on a close request"; return 1; }
    local status=0
    wait "$game_pid" || status=$?
    game_pid=""
    [ "$status" -eq 0 ] || { echo "exit code $status, not 0"; return 1; }
}

if [ "${1:-}" = --run-installed-game ]; then
    run_installed_game "$2" "$3"
    exit
fi

# --- The checks ---

[ $# -eq 1 ] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build_dir=$(cd "$1" && pwd) || exit 2
out=$build_dir/package
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
passed=0
failed=0

# check NAME COMMAND...: runs one check, its output shown only when it fails.
check() {
    local name=$1
    shift
    if "$@" >"$work/output" 2>&1; then
        passed=$((passed + 1))
        echo "ok     $name"
    else
        failed=$((failed + 1))
        echo "FAILED $name"
        sed 's/^/       /' "$work/output"
    fi
}

finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit
}

project_version() {
    sed -n 's/^project(glintfall VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt"
}
version=$(project_version)

build_package() {
    "$scripts/build-package.sh" "$build_dir" &&
        deb=$(ls "$out"/glintfall_"$version"_amd64.deb) &&
        dpkg -x "$deb" "$root"
}

# The project, the changelog, the package, the metadata and the game itself
# name one version.
same_version() {
    local changelog package release told
    changelog=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
    package=$(dpkg-deb -f "$deb" Version)
    release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' \
        "$root/usr/share/metainfo/$id.metainfo.xml" | head -n1)
    told=$("$root/usr/games/glintfall" --version | head -n1)
    echo "project $version, changelog $changelog, package $package, release $release, --version '$told'"
    [ -n "$version" ] && [ "$changelog" = "$version" ] && [ "$package" = "$version" ] &&
        [ "$release" = "$version" ] && [ "$told" = "Glintfall $version" ]
}

# Nothing at all, overridden tags aside; lintian's own remark on running as
# root is no finding about the package.
lintian_clean() {
    local findings
    findings=$(lintian -I -E --pedantic "$out/glintfall_${version}_amd64.changes" 2>&1 |
        grep -vx 'running with root privileges is not recommended!')
    [ -z "$findings" ] || { echo "$findings"; return 1; }
}

# The validator prints hints and still exits 0: any output is a failure.
desktop_entry_valid() {
    local entry=$root/usr/share/applications/$id.desktop output
    output=$(desktop-file-validate "$entry" 2>&1) || { echo "$output"; return 1; }
    [ -z "$output" ] || { echo "$output"; return 1; }
    grep -qx 'Exec=/usr/games/glintfall' "$entry" || { echo "Exec is not the installed game"; return 1; }
    grep -qx 'Categories=Game;LogicGame;' "$entry" || { echo "not among the logic games"; return 1; }
    grep -q '^Comment\[de\]=' "$entry" || { echo "no German comment"; return 1; }
}

appstream_valid() {
    appstreamcli validate-tree --no-net --strict "$root"
}

icons_in_theme() {
    local size file
    for size in 32 64 128 256; do
        file=$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png
        [ "$(identify -format '%wx%h %[channels]' "$file")" = "${size}x$size srgba" ] || {
            echo "$file: $(identify -format '%wx%h %[channels]' "$file")"
            return 1
        }
    done
}

# The machine's package states as they would be without any glintfall
# installed, so that apt plans a fresh install of this one whatever version
# (or none) the machine holds. Written to a file of the check's own: the
# machine's states are only read.
status_without_glintfall() {
    awk 'BEGIN { RS = ""; ORS = "\n\n" } !/(^|\n)Package: glintfall(-dbgsym)?\n/' \
        /var/lib/dpkg/status >"$work/status"
}

# Every dependency is found by apt.
dependencies_resolve() {
    status_without_glintfall || return 1
    apt-get -o Dir::State::status="$work/status" install --simulate "$deb" >"$work/apt" 2>&1 ||
        { cat "$work/apt"; return 1; }
    grep -q "^Inst glintfall (${version} " "$work/apt" || { cat "$work/apt"; return 1; }
}

debug_symbols_apart() {
    local dbgsym=$out/glintfall-dbgsym_${version}_amd64.deb
    local listing
    listing=$(dpkg -c "$dbgsym") || return 1
    grep -q '/usr/lib/debug/\.build-id/.*\.debug$' <<<"$listing" || {
        echo "no debug symbols in $dbgsym"
        return 1
    }
    [[ $(file "$root/usr/games/glintfall") == *", stripped"* ]] || {
        file "$root/usr/games/glintfall"
        return 1
    }
}

installed_game_starts() {
    "$scripts/with-xvfb.sh" --screen 1280x1024x24 "$0" --run-installed-game \
        "$root/usr/games/glintfall" "$(cat "$build_dir/window_title.txt")"
}

manual_page_clean() {
    local page=$root/usr/share/man/man6/glintfall.6.gz warnings
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "$warnings"; return 1; }
    grep -q '^EXIT STATUS' <<<"$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)" || {
        echo "the page does not render"
        return 1
    }
}

# The files of the package, relative to /usr, without the doc folder that
# only the package has, and with the manual page as it is before debhelper
# compresses it.
package_files() {
    (cd "$root/usr" && find . -type f ! -path './share/doc/*' | sed 's|^\(\./share/man/.*\)\.gz$|\1|' | sort)
}

# cmake --install honours the prefix and DESTDIR: the same files as the
# package, and a menu entry that starts the game where it was installed.
cmake_install_anywhere() {
    local prefix=$work/prefix staged=$work/staged
    cmake --install "$build_dir" --prefix "$prefix" >/dev/null || return 1
    diff <(package_files) <(cd "$prefix" && find . -type f | sort) || return 1
    grep -qx "Exec=$prefix/games/glintfall" "$prefix/share/applications/$id.desktop" || {
        echo "the menu entry under $prefix does not start $prefix/games/glintfall"
        return 1
    }
    DESTDIR=$staged cmake --install "$build_dir" --prefix /opt/glintfall >/dev/null || return 1
    diff <(package_files) <(cd "$staged/opt/glintfall" && find . -type f | sort) || return 1
    grep -qx 'Exec=/opt/glintfall/games/glintfall' \
        "$staged/opt/glintfall/share/applications/$id.desktop" || {
        echo "the menu entry staged under DESTDIR does not start /opt/glintfall/games/glintfall"
        return 1
    }
}

check "package builds: $out/glintfall_${version}_amd64.deb" build_package
[ "$failed" -eq 0 ] || finish
check "one version everywhere" same_version
check "lintian -I -E --pedantic reports nothing" lintian_clean
check "desktop-file-validate prints nothing" desktop_entry_valid
check "appstreamcli validate-tree --no-net --strict passes" appstream_valid
check "icons at 32, 64, 128 and 256 pixels with alpha" icons_in_theme
check "apt-get install --simulate resolves the dependencies" dependencies_resolve
check "debug symbols in their own package, the game stripped" debug_symbols_apart
check "installed game shows its window and ends with 0 on a close request" installed_game_starts
check "man --warnings renders the page without warnings" manual_page_clean
check "cmake --install honours the prefix and DESTDIR" cmake_install_anywhere
finish
