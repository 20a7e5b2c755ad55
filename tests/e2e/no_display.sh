#!/usr/bin/env bash
# Without a display (none named, or one that no X server serves) the graphics
# layer does not come up: the game says so with its "Fehler" message on
# standard error, where no box can be shown, and ends with exit code 0
# instead of running unseen. How quickly it ends is printed, not held to a
# figure: a loaded machine can take seconds to start any program.
set -euo pipefail
source "$(dirname "$0")/lib.sh"

message="Fehler: DirectX 7.0 oder höher konnte nicht korrekt initialisiert werden."

# run_without_display WHAT ENVIRONMENT...: the game with only that display.
run_without_display() {
    local what=$1 started status=0 elapsed_ms
    shift
    started=$(date +%s%N)
    timeout 60 env -u WAYLAND_DISPLAY "$@" "$game" 2>"$work/game.log" || status=$?
    elapsed_ms=$((($(date +%s%N) - started) / 1000000))
    [ "$status" -ne 124 ] || fail "$what: the game did not end"
    [ "$status" -eq 0 ] || fail "$what: exit code $status, not 0"
    grep -qxF "$message" "$work/game.log" || fail "$what: no message on standard error"
    echo "$what: ended after $elapsed_ms ms"
}

game=$1
run_without_display "no display" -u DISPLAY
run_without_display "a display without a server" DISPLAY=:64999
