#!/usr/bin/env bash
# Runs the engine's graphics benchmark and SDL2's renderer in one Xvfb server at 96 dpi, pinned to CPUs 0 and 1,
# alternating the programs for a number of rounds (ZELVO_BENCH_ROUNDS, default 5), and prints the median of each
# side's per-round medians with the ratios. SDL runs into a plain and into a 4x multisampled window.
#   bench/graphics/run.sh [build/release]
# ZELVO_BENCH_WARMUP / ZELVO_BENCH_FRAMES (default 60 / 300) and ZELVO_BENCH_UPLOADS (200) shorten a run.
set -euo pipefail
if [[ ${1:-} == --inner ]]; then
  export LP_NUM_THREADS=2 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
  for round in $(seq "${ZELVO_BENCH_ROUNDS:-5}"); do
    # The order turns each round, so no side always runs right after another's start-up.
    progs=("zelvo" "sdl 0" "sdl 4")
    for k in 0 1 2; do
      p=${progs[$(((k + round) % 3))]}
      case $p in
        zelvo) taskset -c 0-1 "$zelvo" 2>/dev/null ;;
        sdl*) taskset -c 0-1 "$sdl" --aa "${p#sdl }" 2>/dev/null ;;
      esac
    done
  done
  exit 0
fi
build=${1:-build/release}
zelvo=$build/bench/graphics/zelvo_graphics_bench
sdl=$build/bench/graphics/sdl_graphics_bench
out=${BENCH_OUT:-$(mktemp -d)}
export zelvo sdl
echo "load before: $(uptime)"
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -nolisten tcp" "$0" --inner > "$out/results.txt"
echo "load after:  $(uptime)"

/usr/bin/python3 - "$out/results.txt" <<'PY'
import sys, collections, statistics
runs = collections.defaultdict(list)
for line in open(sys.argv[1]):
    side, workload, ms = line.split()
    runs[(side, workload)].append(float(ms))
def med(key):
    v = runs.get(key)
    return statistics.median(v) if v else None
def spread(key):
    v = runs.get(key, [])
    return f"{min(v):.3f}-{max(v):.3f}" if v else "-"
z = med(("zelvo", "empty"))
print(f"{'case':<26}{'zelvo ms':>10}{'peer ms':>10}{'ratio':>8}   rounds (zelvo / peer min-max)")
for peer in ("sdl-aa0", "sdl-aa4"):
    p = med((peer, "empty"))
    if z and p:
        print(f"{'empty vs ' + peer:<26}{z:>10.3f}{p:>10.3f}{z / p:>8.2f}   {spread(('zelvo', 'empty'))} / {spread((peer, 'empty'))}")
zu, gu = med(("zelvo", "upload")), med(("gl", "upload"))
if zu and gu:
    print(f"{'upload 1024x1024 vs gl':<26}{zu:>10.3f}{gu:>10.3f}{zu / gu:>8.2f}   {spread(('zelvo', 'upload'))} / {spread(('gl', 'upload'))}")
print(f"rounds: {len(runs.get(('zelvo', 'empty'), []))}; raw lines in {sys.argv[1]}")
PY
