#!/usr/bin/env bash
# --help and --version answer on standard output and end with 0; any other
# argument gets the one-line usage on standard error and ends with 2. None of
# them starts the game: without a display it would either stay up until the
# time limit or end with 0 and say nothing.
#
#   command_line.sh GAME VERSION
set -uo pipefail

game=$1
version=$2
usage="usage: glintfall [--help | --version]"
source "$(dirname "$0")/../support/check_list.sh"

# Sets status; the streams go to $work/out and $work/err.
run() {
    status=0
    env -u DISPLAY SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy timeout 60 "$game" "$@" \
        >"$work/out" 2>"$work/err" || status=$?
}

# answers ARGUMENT FIRST_LINE [LINE...]: exit code 0, the first line and the
# other lines on standard output, nothing on standard error.
answers() {
    local argument=$1 first=$2 line
    shift 2
    run "$argument"
    [ "$status" -eq 0 ] || fail "$argument: exit code $status, not 0"
    [ "$(head -n1 "$work/out")" = "$first" ] ||
        fail "$argument: first line '$(head -n1 "$work/out")', not '$first'"
    for line in "$@"; do
        grep -qxF -- "$line" "$work/out" || fail "$argument: no line '$line'"
    done
    [ ! -s "$work/err" ] || fail "$argument: wrote on standard error: $(cat "$work/err")"
}

# refused ARGUMENT...: exit code 2, the usage alone on standard error, nothing
# on standard output.
refused() {
    run "$@"
    local shown="'$*' (${#@} arguments)"
    [ "$status" -eq 2 ] || fail "$shown: exit code $status, not 2"
    [ "$(cat "$work/err")" = "$usage" ] ||
        fail "$shown: standard error '$(cat "$work/err")', not the usage"
    [ ! -s "$work/out" ] || fail "$shown: wrote on standard output: $(cat "$work/out")"
}

answers --help "Glintfall, a falling-gem puzzle game." \
    "$usage" \
    "least 800 x 600 pixels." \
    "  Y or Z              turn the gems counter-clockwise" \
    "  Left Alt + Q        quit" \
    "  --version           show the version"
answers --version "Glintfall $version" "MIT License"

refused -h
refused --HELP
refused --help=all
refused --help --version
refused --version --version
refused --version extra
refused ""
refused play

all_held "command line: every case as expected"
