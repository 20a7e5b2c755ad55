#!/usr/bin/env bash
# Installs the Debian packages the build, the game, the tests and the Debian
# package of the game need, when any of them is missing.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    libsdl2-dev libsdl2-mixer-dev libimgui-dev
    libgtest-dev libbenchmark-dev zlib1g-dev
    xvfb xauth x11-utils xdotool wmctrl openbox imagemagick sox
    # loads the machine, to see that the end-to-end tests hold up under load
    stress-ng
    # builds and checks the Debian package
    debhelper dpkg-dev fakeroot lintian desktop-file-utils appstream man-db groff-base file
)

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
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
