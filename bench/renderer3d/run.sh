#!/usr/bin/env bash
# Runs the engine's and Irrlicht's 3D benchmarks one after the other in one Xvfb server (at 96 dpi, so the window
# is 800 x 600), pinned to the same two CPUs, and prints the medians side by side with their ratios. Irrlicht runs
# into a 4x multisampled window (like the engine's scene target) and into a plain one. The three programs take
# turns ZELVO_BENCH_ROUNDS times (default 3); each figure is the median of its rounds' medians.
#   bench/renderer3d/run.sh [build/release]
# ZELVO_BENCH_WARMUP and ZELVO_BENCH_FRAMES (default 60 and 300) shorten a run; ZELVO_BENCH_CPUS (default 0-1)
# picks the CPUs.
set -euo pipefail
if [[ ${1:-} == --inner ]]; then
  export LP_NUM_THREADS=2 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
  for round in $(seq "${ZELVO_BENCH_ROUNDS:-3}"); do
    taskset -c "$cpus" "$zelvo" 2>/dev/null
    taskset -c "$cpus" "$irrlicht" --aa 4 2>/dev/null | grep '^irrlicht'
    taskset -c "$cpus" "$irrlicht" 2>/dev/null | grep '^irrlicht'
  done
  exit 0
fi
build=${1:-build/release}
zelvo=$build/bench/renderer3d/zelvo_renderer3d_bench
irrlicht=$build/bench/renderer3d/irrlicht_renderer3d_bench
cpus=${ZELVO_BENCH_CPUS:-0-1}
out=${BENCH_OUT:-$(mktemp -d)}
export zelvo irrlicht cpus
uptime
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -nolisten tcp" "$0" --inner > "$out/results.txt"
uptime

/usr/bin/python3 - "$out/results.txt" <<'PY'
import sys, statistics, collections
results = collections.defaultdict(list)
hashes = []
for line in open(sys.argv[1]):
    if line.startswith("output hash"):
        hashes.append(line.strip())
        continue
    side, workload, ms = line.split()
    results[(side, workload)].append(float(ms))
def med(side, w):
    v = results.get((side, w))
    return statistics.median(v) if v else None
print(f"{'workload':<14}{'zelvo ms':>10}{'irr aa4 ms':>12}{'ratio':>8}{'irr aa0 ms':>12}{'ratio':>8}   rounds (zelvo)")
for w in ["empty", "boxes-1000", "boxes-10000"]:
    z = med("zelvo", w)
    cells = ""
    for side in ["irrlicht-aa4", "irrlicht"]:
        i = med(side, w)
        cells += f"{i if i else float('nan'):>12.2f}" + (f"{z / i:>8.2f}" if (z and i) else f"{'-':>8}")
    rounds = " ".join(f"{v:.2f}" for v in results.get(("zelvo", w), []))
    print(f"{w:<14}{z if z else float('nan'):>10.2f}{cells}   {rounds}")
print("ratio = zelvo / irrlicht (median of the rounds' median frame times)")
for h in sorted(set(hashes)):
    print(f"{h}   ({hashes.count(h)} rounds)")
PY
