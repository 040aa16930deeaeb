#!/usr/bin/env bash
# Runs the engine's and Irrlicht's 3D benchmarks one after the other in one Xvfb server, pinned to CPUs 0 and 1,
# and prints the medians side by side with their ratios.
#   bench/renderer3d/run.sh [build/release]
# ZELVO_BENCH_WARMUP and ZELVO_BENCH_FRAMES (default 60 and 300) shorten a run.
set -euo pipefail
if [[ ${1:-} == --inner ]]; then
  export LP_NUM_THREADS=2 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
  taskset -c 0-1 "$zelvo" 2>/dev/null
  taskset -c 0-1 "$irrlicht" 2>/dev/null | grep '^irrlicht '
  exit 0
fi
build=${1:-build/release}
zelvo=$build/bench/renderer3d/zelvo_renderer3d_bench
irrlicht=$build/bench/renderer3d/irrlicht_renderer3d_bench
out=${BENCH_OUT:-$(mktemp -d)}
export zelvo irrlicht
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" --inner > "$out/results.txt"

/usr/bin/python3 - "$out/results.txt" <<'PY'
import sys
results = {}
for line in open(sys.argv[1]):
    side, workload, ms = line.split()
    results[(side, workload)] = float(ms)
print(f"{'workload':<14}{'zelvo ms':>10}{'irrlicht ms':>13}{'ratio':>8}")
for w in ["empty", "boxes-1000", "boxes-10000"]:
    z = results.get(("zelvo", w))
    i = results.get(("irrlicht", w))
    ratio = f"{z / i:>8.2f}" if (z and i) else f"{'-':>8}"
    print(f"{w:<14}{z if z else float('nan'):>10.2f}{i if i else float('nan'):>13.2f}{ratio}")
print("ratio = zelvo / irrlicht (median frame time)")
PY
