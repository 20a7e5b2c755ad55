#!/usr/bin/env bash
# Packs a folder for players as a .zip or a .tar.gz that holds nothing of the
# machine, the folder or the hour it was made on: the entries sorted by
# name, every time the release's (SOURCE_DATE_EPOCH, or else the time of the
# commit checked out), owner root, modes 644 and 755 only. Packing the same
# files twice gives the same bytes.
#
#   scripts/pack.sh ARCHIVE FOLDER NAME
#
# The archive holds FOLDER's files under NAME/, or at its top when NAME is
# "."; ARCHIVE ends in .zip or .tar.gz.
set -euo pipefail

[ $# -eq 3 ] || { echo "usage: $0 ARCHIVE FOLDER NAME" >&2; exit 2; }
archive=$(realpath -m "$1")
folder=$(cd "$2" && pwd)
name=$3
source_dir=$(cd "$(dirname "$0")/.." && pwd)

release_time() {
    if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
        echo "$SOURCE_DATE_EPOCH"
    elif git -C "$source_dir" rev-parse --verify -q HEAD >/dev/null 2>&1; then
        git -C "$source_dir" log -1 --format=%ct
    else
        # An unpacked source archive: its files bear the commit's time.
        stat -c %Y "$source_dir/CMakeLists.txt"
    fi
}
time=$(release_time)

# A copy of the folder with its times and modes set, so that the folder
# itself is left as it was.
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
top=$stage/$name
mkdir -p "$top"
cp -R "$folder"/. "$top"/
find "$top" -type d -exec chmod 755 {} +
find "$top" -type f -perm /111 -exec chmod 755 {} +
find "$top" -type f ! -perm /111 -exec chmod 644 {} +
# zip keeps local times: the same zone for every packer.
export TZ=UTC LC_ALL=C
find "$top" -exec touch -h -d "@$time" {} +

rm -f "$archive"
case $archive in
*.zip)
    (cd "$stage" && find "$name" -type f | sed 's|^\./||' | sort | zip -q -X -9 -D -@ "$archive")
    ;;
*.tar.gz)
    tar -C "$stage" --sort=name --mtime="@$time" --owner=0 --group=0 --numeric-owner \
        --format=gnu -cf - "$name" | gzip -n -9 >"$archive"
    ;;
*) echo "$0: $archive is neither .zip nor .tar.gz" >&2; exit 2 ;;
esac
