#!/usr/bin/env bash
# Two releases of one commit are the same, byte for byte: make dist in this
# source tree (which reuses the web, Windows and portable builds that
# make test made here), and make dist in a clone of the commit in another
# folder, where every artefact is made anew and only the libraries built
# from Debian's source packages are reused. The two are made side by side,
# the clone's from its first step and the tree's as it comes, so that
# neither waits on the other and each artefact is made at another time in
# each. Every file is compared with cmp; a difference is shown with
# diffoscope (compare.sh). Skipped (77) when the tree holds uncommitted
# changes: a release is of a commit alone.
#
#   tests/dist/reproducible.sh SOURCE_DIR WORK WEB_BUILD WINDOWS_BUILD PORTABLE_BUILD
set -euo pipefail

source_dir=$(cd "$1" && pwd)
work=$(realpath -m "$2")
web=$(realpath -m "$3") windows=$(realpath -m "$4") portable=$(realpath -m "$5")

changes=$(git -C "$source_dir" status --porcelain) ||
    { echo "SKIP: $source_dir is not a git checkout"; exit 77; }
[ -z "$changes" ] || {
    echo "SKIP: uncommitted changes; a release is made of a commit alone:"
    echo "$changes"
    exit 77
}
commit=$(git -C "$source_dir" rev-parse HEAD)

rm -rf "$work"
mkdir -p "$work"
# The make that runs the tests hands its job slots down no further.
unset MAKEFLAGS MAKELEVEL MFLAGS

make_dist() {
    local tree=$1 dist=$2
    shift 2
    echo "=== make dist in $tree, at $(date -u +%T)"
    local TIMEFORMAT="    took %0R s (processor: %0U s user, %0S s system)"
    time make -C "$tree" --no-print-directory dist DIST="$dist" BUILD="$dist-build" "$@" \
        >"$dist.log" 2>&1 || { tail -n 60 "$dist.log"; echo "FAIL: make dist in $tree"; exit 1; }
}

git clone -q --shared --no-checkout "$source_dir" "$work/clone"
git -C "$work/clone" checkout -q --detach "$commit"
make_dist "$work/clone" "$work/second" WINDOWS_DEPS="$windows/deps" PORTABLE_DEPS="$portable/deps" &
second=$!
make_dist "$source_dir" "$work/first" WEB_BUILD="$web" WINDOWS_BUILD="$windows" \
    PORTABLE_BUILD="$portable" &
first=$!
made=0
wait "$first" || made=$?
wait "$second" || made=$?
[ "$made" -eq 0 ] || exit "$made"

status=0
"$(dirname "$0")/compare.sh" "$work"/first/glintfall-* "$work"/second/glintfall-* || status=$?
# The clone and its builds are of no further use; the two releases are
# kept for a look.
rm -rf "$work/clone" "$work/first-build" "$work/second-build"
exit $status
