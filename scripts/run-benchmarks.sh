#!/usr/bin/env bash
# Runs every benchmark against a build folder: the rules, the drawing, the
# frame composition, then the running program's pacing under Xvfb, and the
# Windows game's under Wine when it is built.
set -euo pipefail
build="${1:-build}"
here="$(cd "$(dirname "$0")/.." && pwd)"
for b in rules_bench blit_bench compose_bench stretch_bench; do
    echo "== $b"
    "$build/bench/$b" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
done
echo "== bytes a frame"
"$build/bench/frame_bytes_bench"
echo "== time a frame"
"$here/scripts/with-xvfb.sh" "$build/bench/frame_time_bench"
echo "== frame pacing"
"$here/bench/frame_pacing.sh" "$build"
# The Windows game under Wine, when make windows built it.
windows_build="${WINDOWS_BUILD:-$here/build-windows}"
if [ -f "$windows_build/glintfall.exe" ]; then
    echo "== frame pacing of the Windows game under Wine"
    "$here/bench/windows_frame_pacing.sh" "$windows_build"
fi
echo "== sound through a sound server"
"$here/bench/sound_delay.sh" "$build"
echo "== first frame"
"$here/bench/first_frame.sh" "$build"
echo "== beside quadrapassel"
"$here/bench/beside_quadrapassel.sh" "$build"
