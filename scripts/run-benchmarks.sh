#!/usr/bin/env bash
# Runs every benchmark against a build folder: the rules, the drawing, the
# frame composition, then the running program's pacing under Xvfb.
set -euo pipefail
build="${1:-build}"
here="$(cd "$(dirname "$0")/.." && pwd)"
for b in rules_bench blit_bench compose_bench stretch_bench; do
    echo "== $b"
    "$build/bench/$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done
echo "== frame pacing"
"$here/bench/frame_pacing.sh" "$build"
echo "== first frame"
"$here/bench/first_frame.sh" "$build"
echo "== beside quadrapassel"
"$here/bench/beside_quadrapassel.sh" "$build"
