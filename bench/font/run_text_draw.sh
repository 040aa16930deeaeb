#!/usr/bin/env bash
# Runs the engine's and SFML's 10,000-glyph text benchmarks in one Xvfb server at 96 dpi, pinned to two CPUs with
# llvmpipe on two threads, and prints the medians side by side with their ratios (SFML into a 4x multisampled
# window, the engine's scene being multisampled, and into a plain one).
# The machine's load changes from minute to minute, so the programs take turns workload by workload: in every
# round each workload runs in the engine and then in SFML (4x, plain), and each such pair gives one ratio. The tables
# hold the medians over the rounds of the programs' median frames and CPU time per frame (all threads: the work
# itself, whatever else ran on the CPUs), and the medians of the pairs' ratios.
# The last frames are compared by their lit pixels.
#   bench/font/run_text_draw.sh [build/release]
# ROUNDS (default 3) and CPUS (default 0-1) choose the rounds and the CPU pair; ZELVO_BENCH_WARMUP and
# ZELVO_BENCH_FRAMES (default 60 and 300) shorten a run; ZELVO_BIN runs another engine binary.
set -euo pipefail
workloads="empty static-bitmap changing-bitmap static-msdf changing-msdf"
if [[ ${1:-} == --inner ]]; then
  export LP_NUM_THREADS=2 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
  for round in $(seq "$ROUNDS"); do
    for workload in $workloads; do
      peer=${workload/msdf/bitmap}
      echo "$round load $(cut -d' ' -f1 /proc/loadavg)"
      ZELVO_BENCH_ONLY=$workload taskset -c "$CPUS" "$zelvo" --dump "$out/zelvo-" 2>>"$out/stderr.txt" |
        sed "s/^/$round $workload /"
      for aa in 4 0; do
        ZELVO_BENCH_ONLY=$peer taskset -c "$CPUS" "$sfml" --aa $aa --dump "$out/sfml$aa-" 2>>"$out/stderr.txt" |
          sed "s/^/$round $workload /"
      done
    done
  done
  echo "end load $(cut -d' ' -f1 /proc/loadavg)"
  exit 0
fi
build=${1:-build/release}
zelvo=${ZELVO_BIN:-$build/bench/font/zelvo_text_draw_bench}
sfml=$build/bench/font/sfml_text_draw_bench
out=${BENCH_OUT:-$(mktemp -d)}
mkdir -p "$out"
ROUNDS=${ROUNDS:-3}
CPUS=${CPUS:-0-1}
export zelvo sfml out ROUNDS CPUS workloads
uptime
xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96 -nolisten tcp" "$0" --inner > "$out/results.txt"
uptime
# A window of the wrong size is refused by both programs: say so instead of printing a table with holes.
grep -h "window is" "$out/stderr.txt" | sort -u || true

/usr/bin/python3 - "$out" <<'PY'
import sys, os, collections, statistics
import numpy as np
out = sys.argv[1]
# (side, engine workload of the pair, "ms" or "cpu") -> round -> value: an SFML bitmap run counts for the engine run
# just before it.
runs = collections.defaultdict(dict)
loads = []
for line in open(f"{out}/results.txt"):
    fields = line.split()
    if fields[0] == "end" or fields[1] == "load":
        loads.append(float(fields[2]))
        continue
    round_, pair, side, workload, value = fields
    kind = "cpu" if workload.endswith("/cpu") else "ms"
    runs[(side, pair, kind)][round_] = float(value)

def median(values):
    return statistics.median(values) if values else None

rounds = max(len(v) for v in runs.values())
print(f"{rounds} round(s); one-minute load during the runs: {min(loads):.1f} to {max(loads):.1f}, "
      f"median {statistics.median(loads):.1f}")
for kind, title in [("ms", "median frame, ms (wall clock)"), ("cpu", "CPU time of the process per frame, ms (all threads)")]:
    print(f"\n{title}: the median over the rounds; ratio = the median over the rounds of engine / SFML")
    print(f"{'workload':<17}{'engine':>8}{'sfml 4x':>9}{'ratio':>7}{'sfml':>8}{'ratio':>7}   engine runs / sfml 4x runs")
    for workload in ["empty", "static-bitmap", "changing-bitmap", "static-msdf", "changing-msdf"]:
        ours = runs.get(("zelvo", workload, kind), {})
        if not ours:
            continue
        row = f"{workload:<17}{median(list(ours.values())):>8.2f}"
        for aa in (4, 0):
            theirs = runs.get((f"sfml-aa{aa}", workload, kind), {})
            ratios = [ours[r] / theirs[r] for r in ours if r in theirs]
            row += f"{median(list(theirs.values())):>8.2f}{median(ratios):>7.2f}" if theirs else f"{'-':>8}{'-':>7}"
        row += "   " + " ".join(f"{ours[r]:.1f}" for r in sorted(ours)) + " / " + \
            " ".join(f"{v:.1f}" for _, v in sorted(runs.get(("sfml-aa4", workload, kind), {}).items()))
        print(row + ("   (peer: bitmap sf::Text)" if "msdf" in workload else ""))
print("below 1.0 the engine is faster\n")

def lit(path):
    p = np.fromfile(path, dtype=np.uint8).reshape(-1, 4)[:, :3]
    return int((p.max(axis=1) > 127).sum())
for workload in ["static-bitmap", "changing-bitmap", "static-msdf", "changing-msdf"]:
    peer = workload.replace("msdf", "bitmap")
    paths = [f"{out}/zelvo-{workload}.rgba"] + [f"{out}/sfml{aa}-{peer}.rgba" for aa in (4, 0)]
    if all(os.path.exists(p) for p in paths):
        z, s4, s0 = (lit(p) for p in paths)
        print(f"lit pixels (a channel over 127) in the last {workload} frame: engine {z}, sfml 4x {s4}, sfml {s0}")
print(f"frames and logs: {out}")
PY
