#!/usr/bin/env bash
# The portable Linux game as players unpack it, run in a minimal Debian 12
# system that has the X11 client libraries and libpulse0 and no SDL at all,
# on the host's private X screen (run through scripts/with-xvfb.sh) and with
# a private PulseAudio server on the host: its window opens, S starts a
# game, a turn plays its sound through the server, left Alt with Q and Yes
# end it with exit code 0; and ldd finds every library it needs and no SDL
# among them. Skipped (77) when the portable game was not built.
#
#   tests/dist/portable_root.sh PORTABLE_BUILD DEBIAN_ROOT
#
# With GLINTFALL_SHOTS set, the window's pictures at the title and in the
# game are kept there (portable-title.png, portable-game.png).
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$(dirname "$here")")
portable_build=$(realpath -m "$1")
debian_root=$(realpath -m "$2")
version=$(sed -n 's/^project(glintfall VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
archive=$portable_build/glintfall-$version-linux-x86_64.tar.gz
[ -f "$archive" ] || { echo "SKIP: $archive was not built (make portable)"; exit 77; }

# What any X11 desktop has, and PulseAudio's client library.
"$source_dir/scripts/make-debian-root.sh" "$debian_root" libx11-6 libxext6 libxcursor1 libxi6 \
    libxfixes3 libxrandr2 libxss1 libpulse0 >"$debian_root.log" 2>&1 ||
    { cat "$debian_root.log"; echo "FAIL: the minimal system could not be made"; exit 1; }

# The game, run as any player's command through lib.sh: a program beside
# whose folder lies window_title.txt.
game_dir=$(mktemp -d)
mkdir -p "$game_dir/unpacked" "$game_dir/bin" "$game_dir/pulse"
tar -C "$game_dir/unpacked" -xzf "$archive"
cp "$portable_build/window_title.txt" "$game_dir/"

# in_root COMMAND...: runs the command in the minimal system with the game
# at /opt/glintfall, the X screens' sockets and the sound server's socket
# bind-mounted in a mount namespace of its own, which goes with the command:
# nothing stays mounted in the kept system.
cat >"$game_dir/bin/in_root" <<EOF
#!/bin/sh
exec unshare --mount --propagation private sh -c '
    set -e
    mkdir -p "$debian_root/opt/glintfall" "$debian_root/tmp/.X11-unix" "$debian_root/run/pulse"
    mount --bind /dev "$debian_root/dev"
    mount -t proc proc "$debian_root/proc"
    mount --bind "$game_dir/unpacked/glintfall-$version-linux-x86_64" "$debian_root/opt/glintfall"
    mount --bind /tmp/.X11-unix "$debian_root/tmp/.X11-unix"
    mount --bind "$game_dir/pulse" "$debian_root/run/pulse"
    exec chroot "$debian_root" env -i PATH=/usr/bin:/bin HOME=/root DISPLAY="\$DISPLAY" \
        PULSE_SERVER=unix:/run/pulse/native "\$@"' in_root "\$@"
EOF
printf '#!/bin/sh\nexec "%s" /opt/glintfall/glintfall "$@"\n' "$game_dir/bin/in_root" \
    >"$game_dir/bin/glintfall"
chmod +x "$game_dir/bin/in_root" "$game_dir/bin/glintfall"

# The private sound server: a sink that plays into nothing, whose monitor
# the test records, and one socket for the game and the test alike.
export XDG_RUNTIME_DIR=$game_dir/pulse-runtime HOME=$game_dir/home
export PULSE_SERVER=unix:$game_dir/pulse/native
mkdir -p "$XDG_RUNTIME_DIR" "$HOME"
pulseaudio -n --daemonize=yes --exit-idle-time=-1 --use-pid-file=yes \
    -L "module-null-sink sink_name=silent" \
    -L "module-native-protocol-unix auth-anonymous=1 socket=$game_dir/pulse/native" \
    2>"$game_dir/pulseaudio.log" ||
    { cat "$game_dir/pulseaudio.log"; echo "FAIL: no private sound server"; exit 1; }
recorder_pid=""
stop_sound() {
    [ -z "$recorder_pid" ] || kill "$recorder_pid" 2>/dev/null || true
    pulseaudio --kill 2>/dev/null || true
    rm -rf "$game_dir"
}

set -- "$game_dir/bin/glintfall"
source "$source_dir/tests/e2e/lib.sh"
trap 'finish; stop_sound' EXIT

libraries=$("$game_dir/bin/in_root" ldd /opt/glintfall/glintfall) || fail "ldd failed: $libraries"
echo "$libraries"
! grep -qi 'not found' <<<"$libraries" || fail "a library is missing"
! grep -qi 'sdl\|imgui\|stdc++' <<<"$libraries" || fail "a library the game should carry is linked"

# The sound the server mixes, from the start.
parec -d silent.monitor --format=s16le --channels=1 --rate=22050 --raw >"$game_dir/heard" &
recorder_pid=$!
# Silence is all zero bytes.
sound_heard() { [ -n "$(tr -d '\0' <"$game_dir/heard" | head -c 1)" ]; }
# The server has no other client that plays.
game_stream() { pactl list short sink-inputs | grep -q .; }

# keep_shot NAME: the window's picture, kept when GLINTFALL_SHOTS asks.
keep_shot() {
    [ -n "${GLINTFALL_SHOTS:-}" ] || return 0
    mkdir -p "$GLINTFALL_SHOTS"
    shot "$GLINTFALL_SHOTS/$1.png" "${client_width}x${client_height}+$client_x+$client_y"
}

start_windowed_game "$1"
keep_shot portable-title
within $patience game_stream || fail "the game opened no sound on the private server"
! sound_heard || fail "a sound is heard before any was played"

panel=$(panel_region)
shot "$work/title-panel.png" "$panel"
press_until 'differs_from "$work/title-panel.png" "$panel"' s || fail "S did not start a game"
# A turn of the falling block ends with its sound.
tap_until sound_heard x || fail "no sound reached the server after a turn"
keep_shot portable-game

question_asked() { [ "$(count_listed "$title")" -eq 2 ]; }
press_until question_asked Alt_L q || fail "Alt+Q asked no question"
answer_box "$title" Return
expect_exit
echo "window, start, sound and quit in the minimal system: ok"
