#!/usr/bin/env bash
# Runs the engine's and SFML's 10,000-glyph text benchmarks one after the other in one Xvfb server, pinned to CPUs 0
# and 1 with llvmpipe on two threads, and prints the medians side by side with their ratios (SFML into a plain and
# a 4x multisampled window). The last frames are compared by their lit pixels, to show both drew the same text.
#   bench/font/run_text_draw.sh [build/release]
# ZELVO_BENCH_WARMUP and ZELVO_BENCH_FRAMES (default 60 and 300) shorten a run.
set -euo pipefail
if [[ ${1:-} == --inner ]]; then
  export LP_NUM_THREADS=2 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
  taskset -c 0-1 "$zelvo" --dump "$out/zelvo-" 2>/dev/null
  for aa in 4 0; do
    taskset -c 0-1 "$sfml" --aa $aa --dump "$out/sfml$aa-" 2>/dev/null
  done
  exit 0
fi
build=${1:-build/release}
zelvo=$build/bench/font/zelvo_text_draw_bench
sfml=$build/bench/font/sfml_text_draw_bench
out=${BENCH_OUT:-$(mktemp -d)}
export zelvo sfml out
uptime
xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$0" --inner > "$out/results.txt"

/usr/bin/python3 - "$out" <<'PY'
import sys, os
import numpy as np
out = sys.argv[1]
res = {}
for line in open(f"{out}/results.txt"):
    side, workload, ms = line.split()
    res[(side, workload)] = float(ms)
print(f"{'workload':<18}{'zelvo ms':>10}{'sfml aa4':>10}{'ratio':>8}{'sfml aa0':>10}{'ratio':>8}")
for workload in ["empty", "static-bitmap", "changing-bitmap", "static-msdf", "changing-msdf"]:
    peer = workload.replace("msdf", "bitmap")
    z = res[("zelvo", workload)]
    row = f"{workload:<18}{z:>10.2f}"
    for aa in (4, 0):
        s = res.get((f"sfml-aa{aa}", peer))
        row += f"{s:>10.2f}{z / s:>8.2f}" if s else f"{'-':>10}{'-':>8}"
    print(row + ("" if peer == workload else "   (peer: bitmap sf::Text)"))
print("ratio = zelvo / sfml; below 1.0 the engine is faster")

def lit(path):
    p = np.fromfile(path, dtype=np.uint8).reshape(-1, 4)[:, :3]
    return int((p.max(axis=1) > 127).sum())
for workload in ["static-bitmap", "changing-bitmap"]:
    z = lit(f"{out}/zelvo-{workload}.rgba")
    s = [lit(f"{out}/sfml{aa}-{workload}.rgba") for aa in (4, 0)]
    print(f"lit pixels in the last {workload} frame: zelvo {z}, sfml aa4 {s[0]}, sfml aa0 {s[1]}")
PY
