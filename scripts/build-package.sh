#!/usr/bin/env bash
# Builds the Debian package of the game with dpkg-buildpackage. It builds from
# a copy of the source tree under BUILD_DIR/package, since dpkg-buildpackage
# writes into the parent of the tree it builds: so nothing is written outside
# the build folder. The package, its debug symbols, the .buildinfo and the
# .changes file are left in BUILD_DIR/package.
#
#   scripts/build-package.sh BUILD_DIR [JOBS]
set -euo pipefail

[ $# -ge 1 ] || { echo "usage: $0 BUILD_DIR [JOBS]" >&2; exit 2; }
source_dir=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
build_dir=$(cd "$1" && pwd)
jobs=${2:-2}
out=$build_dir/package
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
tree=$out/glintfall-$version

rm -rf "$out"
mkdir -p "$tree"

# The files git knows of, committed or new, that are still there; without git
# (an unpacked source archive), everything but the build folder.
copy_sources() {
    if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
            while IFS= read -r -d '' file; do
                [ -e "$source_dir/$file" ] && printf '%s\0' "$file"
            done
    else
        (cd "$source_dir" && find . -path "./${build_dir#"$source_dir"/}" -prune -o \
            -type f -print0)
    fi | tar -C "$source_dir" --null -T - -cf - | tar -C "$tree" -xf -
}
copy_sources

# The package's files keep the times of the files they were installed from:
# those of the copy are the release's (SOURCE_DATE_EPOCH, else the
# changelog's), not the hour the tree was checked out.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Timestamp)}
find "$tree" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

(cd "$tree" && dpkg-buildpackage -us -uc -b -J"$jobs")
# The copied tree with its objects is of no further use.
rm -rf "$tree"
ls "$out"
