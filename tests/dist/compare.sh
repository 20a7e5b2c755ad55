#!/usr/bin/env bash
# Compares two releases file by file with cmp: the same files, the same
# bytes. Prints each file's size and checksum when they agree, and
# diffoscope's report on each that differs.
#
#   tests/dist/compare.sh FIRST SECOND
set -euo pipefail

first=$(cd "$1" && pwd)
second=$(cd "$2" && pwd)
echo "=== $first against $second"
status=0
diff <(cd "$first" && ls) <(cd "$second" && ls) || { echo "FAIL: not the same files"; status=1; }
for file in $(cd "$first" && ls); do
    [ -f "$second/$file" ] || continue
    if cmp -s "$first/$file" "$second/$file"; then
        printf 'same    %9d  %s  %s\n' "$(stat -c %s "$first/$file")" \
            "$(sha256sum "$first/$file" | cut -d' ' -f1)" "$file"
    else
        echo "DIFFER  $file"
        diffoscope --no-progress --text - "$first/$file" "$second/$file" || true
        status=1
    fi
done
exit $status
