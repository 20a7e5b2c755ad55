#!/usr/bin/env bash
# Installs the Debian packages the build, the game, the tests and the Debian
# package of the game need, when any of them is missing.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    libsdl2-dev libimgui-dev
    libgtest-dev libbenchmark-dev zlib1g-dev
    xvfb xauth x11-utils xdotool wmctrl openbox imagemagick sox
    # the menu bar's built-in font, and the X resources the scale tests set
    fonts-dejavu-core x11-xserver-utils
    # loads the machine, to see that the end-to-end tests hold up under load
    stress-ng
    # a private sound server, for the frame pacing bench's wake-ups with one
    pulseaudio
    # the key-to-picture bench: keys through the X server's test extension,
    # and two other falling-block games to measure beside the game
    libxtst-dev libxext-dev quadrapassel ltris
    # builds and checks the Debian package
    debhelper dpkg-dev fakeroot lintian desktop-file-utils appstream man-db groff-base file
    # builds the web page, and runs its tests in the three browser engines
    # (WebKit through its WebDriver), with a private sound server
    emscripten chromium firefox-esr webkit2gtk-driver pulseaudio
    # builds the Windows game (and the libraries it links, from Debian's own
    # source packages) and runs its tests under Wine
    g++-mingw-w64-x86-64-posix wine wine64 icoutils zip
    # builds the portable Linux game's SDL from Debian's source package, with
    # every desktop's video and sound backends (opened at run time)
    libx11-dev libxext-dev libxcursor-dev libxi-dev libxfixes-dev libxrandr-dev libxss-dev
    libwayland-dev libxkbcommon-dev libegl-dev libdecor-0-dev libpulse-dev libasound2-dev
    # the Wayland tests (label wayland): a private headless sway, with
    # Xwayland for the game through X, grim for its pictures, jq for the
    # compositor's answers, and the tests' own virtual keyboard and pointer
    # (wayland-scanner from libwayland-bin, the Wayland client and xkbcommon
    # headers); weston and libdecor's plugin for the check of the default
    # way in (docs/wayland.md): a compositor that draws no title bars
    sway xwayland grim jq libwayland-bin libwayland-dev libxkbcommon-dev
    weston libdecor-0-plugin-1-cairo
    # compares two builds of a release, and runs the portable game in a
    # minimal Debian system with a private sound server
    diffoscope-minimal debootstrap pulseaudio pulseaudio-utils
)
# Node and npm: Debian's, unless a Node of another origin (which carries its
# own npm and conflicts with Debian's npm package) is installed already.
if ! command -v node >/dev/null 2>&1; then
    packages+=(nodejs)
fi
if ! command -v npm >/dev/null 2>&1; then
    packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "${missing[@]}"
