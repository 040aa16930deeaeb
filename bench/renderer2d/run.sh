#!/usr/bin/env bash
# Runs the engine's and SFML's 2D benchmarks one after the other in one Xvfb server, pinned to CPUs 0 and 1, and
# prints the medians side by side with their ratios. SFML runs into a plain and a 4x multisampled window, each
# with glibc's default heap and with its trim and mmap thresholds fixed; the faster of the two counts.
#   bench/renderer2d/run.sh [build/release]
# ZELVO_BENCH_WARMUP and ZELVO_BENCH_FRAMES (default 60 and 300) shorten a run; SFML_AA="4" skips the plain window;
# ZELVO_BENCH_ROUNDS (default 1) repeats every program that many times, and each figure is the median of its rounds.
# ZELVO_BENCH_ONLY="sprites-10000,vertexarray-10000" runs only the workloads it lists.
set -euo pipefail
if [[ ${1:-} == --inner ]]; then
  # Inside the X server: every program one after the other on the same two CPUs, for a number of rounds whose
  # order turns, so that no side always runs first or right after the same neighbour.
  export LP_NUM_THREADS=2 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
  progs=("zelvo")
  for aa in ${SFML_AA:-4 0}; do progs+=("default $aa" "tuned $aa"); done
  for round in $(seq "${ZELVO_BENCH_ROUNDS:-1}"); do
    for k in "${!progs[@]}"; do
      p=${progs[$(((k + round - 1) % ${#progs[@]}))]}
      dump=""
      [[ $round == 1 ]] && dump=1
      case $p in
        zelvo) taskset -c 0-1 "$zelvo" ${dump:+--dump "$out/zelvo.rgba"} 2>/dev/null | sed 's/^/default /' ;;
        default*) taskset -c 0-1 "$sfml" --aa "${p#default }" ${dump:+--dump "$out/sfml${p#default }.rgba"} \
                    2>/dev/null | sed 's/^/default /' ;;
        tuned*) GLIBC_TUNABLES=$tunables taskset -c 0-1 "$sfml" --aa "${p#tuned }" 2>/dev/null | sed 's/^/tuned /' ;;
      esac
    done
  done
  exit 0
fi
build=${1:-build/release}
zelvo=$build/bench/renderer2d/zelvo_renderer2d_bench
sfml=$build/bench/renderer2d/sfml_renderer2d_bench
out=${BENCH_OUT:-$(mktemp -d)}
tunables='glibc.malloc.trim_threshold=1073741824:glibc.malloc.top_pad=67108864:glibc.malloc.mmap_threshold=33554432'

export zelvo sfml out tunables
echo "load before: $(uptime)"
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -nolisten tcp" "$0" --inner > "$out/results.txt"
echo "load after:  $(uptime)"

/usr/bin/python3 - "$out" <<'PY'
import os, sys, collections, statistics
import numpy as np
out = sys.argv[1]
rounds = collections.defaultdict(list)   # (heap, side, workload) -> one median per round
for line in open(f"{out}/results.txt"):
    heap, side, workload, ms = line.split()
    rounds[(heap, side, workload)].append(float(ms))
best = collections.defaultdict(dict)   # side -> workload -> (ms, heap)
ours = {}
for (heap, side, workload), values in rounds.items():
    ms = statistics.median(values)
    if side == "zelvo":
        ours[workload] = ms
        continue
    prev = best[side].get(workload)
    if prev is None or ms < prev[0]:
        best[side][workload] = (ms, heap)

print(f"{'workload':<18}{'zelvo ms':>10}{'sfml aa4':>14}{'ratio':>8}{'sfml aa0':>14}{'ratio':>8}")
def cell(side, key):
    v = best[side].get(key)
    return (f"{v[0]:>8.2f} ({v[1][0]})", v[0]) if v else (f"{'-':>12}", None)
rows = [("empty", "empty"), ("sprites-1000", "vertexarray-1000"), ("sprites-10000", "vertexarray-10000"),
        ("sprites-50000", "vertexarray-50000"), ("sprites-1000", "sprites-1000"), ("sprites-10000", "sprites-10000"),
        ("sprites-50000", "sprites-50000"), ("circles-1000", "circles-1000"), ("circles-10000", "circles-10000")]
for workload, peer in rows:
    label = workload if peer == workload else f"{workload} vs VA"
    if workload not in ours:
        continue
    z = ours[workload]
    a, av = cell("sfml-aa4", peer)
    b, bv = cell("sfml-aa0", peer)
    ra = f"{z / av:>8.2f}" if av else f"{'-':>8}"
    rb = f"{z / bv:>8.2f}" if bv else f"{'-':>8}"
    print(f"{label:<22}{z:>6.2f}{a:>14}{ra}{b:>14}{rb}")
print("(d) glibc default heap, (t) glibc heap thresholds fixed; ratio = zelvo / sfml; "
      f"median of {max(len(v) for v in rounds.values())} round(s)")

if not os.path.exists(f"{out}/zelvo.rgba"):
    sys.exit(0)
z = np.fromfile(f"{out}/zelvo.rgba", dtype=np.uint8).reshape(-1, 4)[:, :3].astype(int)
for aa in [int(a) for a in os.environ.get("SFML_AA", "4 0").split()]:
    s = np.fromfile(f"{out}/sfml{aa}.rgba", dtype=np.uint8).reshape(-1, 4)[:, :3].astype(int)
    diff = np.abs(z - s).max()
    over = int((np.abs(z - s).max(axis=1) > 2).sum())
    print(f"last 10,000-sprite frame vs sfml aa{aa}: max channel difference {diff}, pixels over 2: {over}")
PY
