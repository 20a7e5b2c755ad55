#!/usr/bin/env bash
# Gathers a release of the commit checked out into DIST/glintfall-VERSION:
# the Debian package (built here), the Windows zip, the web folder as a zip
# and the portable Linux archive (from their build folders, which make dist
# builds first), the source archive of the commit, NEWS and SHA256SUMS.
# Everything is made the same way whenever and wherever it is made: two
# releases of one commit are the same, byte for byte. Makes no git tag.
#
#   scripts/make-dist.sh DIST BUILD WEB_BUILD WINDOWS_BUILD PORTABLE_BUILD [JOBS]
#   scripts/make-dist.sh --committed    (only checks that all is committed)
set -euo pipefail

scripts=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$scripts")
cd "$source_dir"

# A release is of a commit: what is not committed would be in its programs
# but not in its source archive.
committed() {
    local changes
    changes=$(git status --porcelain)
    [ -z "$changes" ] || {
        echo "$0: uncommitted changes; a release is made of a commit alone:" >&2
        echo "$changes" >&2
        return 1
    }
}
if [ "${1:-}" = --committed ]; then
    committed
    exit
fi

[ $# -ge 5 ] || { echo "usage: $0 DIST BUILD WEB_BUILD WINDOWS_BUILD PORTABLE_BUILD [JOBS]" >&2; exit 2; }
dist=$(realpath -m "$1") build=$(realpath -m "$2") web=$(realpath -m "$3")
windows=$(realpath -m "$4") portable=$(realpath -m "$5") jobs=${6:-2}
committed
version=$(sed -n 's/^project(glintfall VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
commit=$(git rev-parse HEAD)
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
out=$dist/glintfall-$version
rm -rf "$out"
mkdir -p "$out"

"$scripts/build-package.sh" "$build" "$jobs"
cp "$build/package/glintfall_${version}_amd64.deb" "$out/"
cp "$windows/glintfall-$version-windows-x64.zip" "$out/"
"$scripts/pack.sh" "$out/glintfall-$version-web.zip" "$web/site" "glintfall-$version-web"
cp "$portable/glintfall-$version-linux-x86_64.tar.gz" "$out/"
git archive --format=tar --prefix="glintfall-$version/" "$commit" |
    gzip -n -9 >"$out/glintfall-$version-source-${commit:0:12}.tar.gz"
cp NEWS "$out/NEWS"
(cd "$out" && LC_ALL=C sha256sum -- * >SHA256SUMS)

echo "The release of $commit, in $out:"
(cd "$out" && ls -l)
