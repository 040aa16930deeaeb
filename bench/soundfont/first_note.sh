#!/usr/bin/env bash
# The first sound-font note of a process, engine and FluidSynth directly, over many processes in both orders:
#   bench/soundfont/first_note.sh [build/release/bench/soundfont/zelvo_soundfont_note_bench] [rounds]
# Each round starts two processes (the engine's note first in one, FluidSynth's in the other), on CPUs 0 and 1.
set -euo pipefail
bench=${1:-build/release/bench/soundfont/zelvo_soundfont_note_bench}
rounds=${2:-10}
export LP_NUM_THREADS=2
for ((i = 0; i < rounds; ++i)); do
  for first in engine direct; do
    ZELVO_NOTE_FIRST=$first taskset -c 0-1 "$bench" --benchmark_filter=none 2>/dev/null | grep '^first note'
  done
done | python3 -c '
import re, statistics, sys
rows = [tuple(float(x) for x in re.findall(r"([0-9.]+) ms", line)[:4]) for line in sys.stdin]
engine = [r[0] for r in rows]
direct = [r[3] for r in rows]
print(f"first note over {len(rows)} processes: engine median {statistics.median(engine):.1f} ms, FluidSynth "
      f"directly median {statistics.median(direct):.1f} ms, ratio of medians {statistics.median(engine) / statistics.median(direct):.2f}x")
'
