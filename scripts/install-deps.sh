#!/usr/bin/env bash
# Installs the Debian packages that one piece of work needs, when any of
# them is missing. Each piece names its set (the Makefile's commands do):
#
#   scripts/install-deps.sh SET...      e.g. scripts/install-deps.sh game
#   scripts/install-deps.sh --list SET...   prints the packages, installs nothing
#
# A set may name another set (written @name): its packages come with it.
# Work that needs a new package adds it to the one set that needs it.
set -euo pipefail

# Builds and runs the game (make run).
set_game=(
    build-essential cmake pkg-config
    libsdl2-dev libimgui-dev libx11-dev
    # the sound server's headers (libpulse is opened at run time)
    libpulse-dev
    # the menu bar's built-in font
    fonts-dejavu-core
)
# Builds the game with its tests, benchmarks and asset tools (make build),
# and runs the unit, soak, sound and X11 end-to-end tests (make check).
set_check=(
    @game
    libgtest-dev libbenchmark-dev zlib1g-dev
    xvfb xauth x11-utils xdotool wmctrl openbox imagemagick sox
    # the X resources the scale tests set
    x11-xserver-utils
    # loads the machine, to see that the end-to-end tests hold up under load
    stress-ng
    # a private sound server
    pulseaudio pulseaudio-utils
    # the tests' own Wayland keyboard and pointer, built with the rest
    libwayland-dev libwayland-bin libxkbcommon-dev
    # the key-to-picture bench, built with the rest: keys through the X
    # server's test extension, the screen read back through shared memory
    libxtst-dev libxext-dev
)
# Runs the game on a Wayland compositor (label wayland): a private headless
# sway, with Xwayland for the game through X, grim for its pictures, jq for
# the compositor's answers, and the tests' own virtual keyboard and pointer
# (wayland-scanner from libwayland-bin, the Wayland client and xkbcommon
# headers); weston and libdecor's plugin for the check of the default way
# in (docs/wayland.md): a compositor that draws no title bars.
set_wayland=(
    sway xwayland grim jq libwayland-bin libwayland-dev libxkbcommon-dev
    weston libdecor-0-plugin-1-cairo
)
# Builds the web page (make web), and the page's test driver with npm.
set_web=(
    build-essential cmake fonts-dejavu-core
    emscripten
    @node
)
# Plays the page in the three browser engines (WebKit through its
# WebDriver, on a private X screen), with a private sound server.
set_browsers=(
    @node
    chromium firefox-esr webkit2gtk-driver
    xvfb xauth pulseaudio
)
# Builds the Windows game (make windows), and the libraries it links from
# Debian's own source packages (apt-get source unpacks with dpkg-dev).
set_windows=(
    build-essential cmake pkg-config fonts-dejavu-core dpkg-dev
    g++-mingw-w64-x86-64-posix icoutils zip
)
# Runs the Windows game's tests under Wine.
set_wine=(
    wine wine64 icoutils unzip
    xvfb xauth x11-utils xdotool wmctrl openbox imagemagick
)
# Builds the portable Linux game (make portable): SDL from Debian's source
# package, with every desktop's video and sound backends (opened at run
# time); and runs it in a minimal Debian system with a private sound server.
set_portable=(
    build-essential cmake pkg-config fonts-dejavu-core dpkg-dev
    libx11-dev libxext-dev libxcursor-dev libxi-dev libxfixes-dev libxrandr-dev libxss-dev
    libwayland-dev libxkbcommon-dev libegl-dev libdecor-0-dev libpulse-dev libasound2-dev
    debootstrap pulseaudio pulseaudio-utils
)
# Builds and checks the Debian package (make package).
set_package=(
    @game
    debhelper dpkg-dev fakeroot lintian desktop-file-utils appstream man-db groff-base file
)
# Makes a release (make dist) and compares two of them.
set_dist=(
    @package @web @windows @portable
    git zip diffoscope-minimal
)
# Everything make test builds and runs.
set_tests=(
    @check @wayland @browsers @wine @dist
)
# The benchmarks (make bench, bench/): the rules to compare with, the key
# presses of the latency bench (XTest, MIT-SHM), the browsers and Wine.
set_bench=(
    @check @browsers @wine
    # two other falling-block games, timed beside the game by the
    # key-to-picture bench
    quadrapassel ltris
)

# Node and npm: Debian's, unless a Node of another origin (which carries its
# own npm and conflicts with Debian's npm package) is installed already.
set_node=()
if ! command -v node >/dev/null 2>&1; then
    set_node+=(nodejs)
fi
if ! command -v npm >/dev/null 2>&1; then
    set_node+=(npm)
fi

declare -A seen_sets seen_packages
packages=()
add_set() {
    local name=${1//-/_}
    [ -n "${seen_sets[$name]:-}" ] && return
    seen_sets[$name]=1
    declare -p "set_$name" >/dev/null 2>&1 || { echo "$0: no such set: $1" >&2; exit 2; }
    local -n members="set_$name"
    local p
    for p in "${members[@]}"; do
        if [[ $p == @* ]]; then
            add_set "${p#@}"
        elif [ -z "${seen_packages[$p]:-}" ]; then
            seen_packages[$p]=1
            packages+=("$p")
        fi
    done
}

list=false
if [ "${1:-}" = --list ]; then
    list=true
    shift
fi
[ $# -gt 0 ] || { echo "usage: $0 [--list] SET..." >&2; exit 2; }
for set in "$@"; do
    add_set "$set"
done
if $list; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

# One question to dpkg for all of them.
installed=$(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null |
    awk '/ install ok installed$/ { print $1 }' || true)
missing=()
for p in "${packages[@]}"; do
    grep -qxF "$p" <<<"$installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
