#!/usr/bin/env bash
# The project's version (project() in CMakeLists.txt, the one source) is the
# version of the Debian changelog's latest entry, of the AppStream data's
# latest release and of NEWS's first entry; the release date in the
# AppStream data and in NEWS is the same.
#
#   tests/dist/same_version.sh SOURCE_DIR
set -euo pipefail

source_dir=$1
project=$(sed -n 's/^project(glintfall VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
changelog=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
metainfo=$source_dir/packaging/org.glintfall.Glintfall.metainfo.xml
read -r release release_date < <(sed -n \
    's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo" | head -n1)
read -r news news_date < <(sed -n \
    's/^Glintfall \([^ ]*\) (\([0-9-]*\))$/\1 \2/p' "$source_dir/NEWS" | head -n1)

echo "project $project, changelog $changelog, metainfo $release of $release_date," \
     "NEWS $news of $news_date"
[ -n "$project" ] || { echo "FAIL: no version in CMakeLists.txt"; exit 1; }
status=0
for named in "changelog $changelog" "metainfo ${release:-}" "NEWS ${news:-}"; do
    [ "${named#* }" = "$project" ] || { echo "FAIL: $named, not $project"; status=1; }
done
[ "${news_date:-}" = "${release_date:-}" ] ||
    { echo "FAIL: NEWS dates the release ${news_date:-nowhere}, the metainfo ${release_date:-nowhere}"; status=1; }
exit $status
