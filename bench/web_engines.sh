#!/usr/bin/env bash
# The page in each browser engine beside an empty canvas page: refreshes a
# second, game frames a second, the page's own time per refresh, and the
# game frames a second against the clock on emulated 30, 40 and 50 Hz
# displays (bench/web_engines.js).
#
#   bench/web_engines.sh [PAGE] [ENGINE...]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
export GLINTFALL_WEB_PAGE=${1:-$root/build-web/glintfall.html}
shift || true
engines=("$@")
[ ${#engines[@]} -gt 0 ] || engines=(chromium firefox webkit)

for engine in "${engines[@]}"; do
    GLINTFALL_WEB_ENGINE=$engine node "$root/bench/web_engines.js"
    echo
done
