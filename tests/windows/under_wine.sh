#!/usr/bin/env bash
# Runs a test of the Windows game with Wine set up: a private Wine prefix
# (made on first use, which takes Wine some seconds) and, afterwards, no
# Wine process left behind. Skipped (exit code 77) when the game was not
# built.
#
#   under_wine.sh GAME.EXE PREFIX COMMAND [ARGUMENT...]
set -euo pipefail

exe=$1
export WINEPREFIX=$2
shift 2
if [ ! -f "$exe" ]; then
    echo "SKIP: $exe is not built (make windows builds it)"
    exit 77
fi

export WINEDEBUG=-all
# No downloads of Wine's .NET and browser engines, which the game does not
# use: their offer would wait for an answer.
export WINEDLLOVERRIDES="mscoree,mshtml="

stop_wine() {
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
}
trap stop_wine EXIT

if [ ! -f "$WINEPREFIX/system.reg" ]; then
    rm -rf "$WINEPREFIX"
    /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
    wineserver -w
fi
# One Wine server for the whole test: left to itself it ends a few seconds
# after each program, and a program started just then can fail to reach it.
wineserver -p
status=0
"$@" || status=$?
exit $status
