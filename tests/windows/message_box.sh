#!/usr/bin/env bash
# Started with no console and no streams to write to, as by a double click
# or a shortcut, the game shows its answers to the command line in a
# message box: --version, closed with OK, ends with 0; a wrong argument
# with 2.
#
#   message_box.sh GAME GAME.EXE: GAME is the game as the other scripts
#   start it, GAME.EXE the program itself.
set -euo pipefail
source "$(dirname "$0")/../e2e/lib.sh"

exe=$2

# Wine's start gives the program none of the streams of this script.
answers_in_box() {
    /usr/lib/wine/wine64 start /wait /unix "$exe" "$1" >"$work/streams" 2>&1 &
    game_pid=$!
    within $patience window_listed Glintfall || fail "$1: no message box titled 'Glintfall'"
    answer_box Glintfall Return
    within $patience eval '! game_running' || fail "$1: the game did not end"
    local status=0
    wait "$game_pid" || status=$?
    game_pid=""
    [ "$status" -eq "$2" ] || fail "$1: exit code $status, not $2"
    [ ! -s "$work/streams" ] || fail "$1: wrote $(cat "$work/streams")"
}

answers_in_box --version 0
answers_in_box play 2
