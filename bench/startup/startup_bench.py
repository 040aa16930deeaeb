#!/usr/bin/env python3
"""Start-up time of a program on the engine, beside a bare SDL2 program, in one run.

    xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/startup/startup_bench.py \
        build/release/bench/startup [--rounds 30] [--cpus 2-3] [--label before]

Each round starts, in a shuffled order: the engine headless, the engine with OpenGL, and the bare SDL2 program
(a GL 4.1 core window cleared and presented once). A program's time runs from just before the process is created
to the moment its first frame has returned (printed by the program from the same monotonic clock). Every process
runs on the given CPUs. One warm-up round first fills the user cache (engine fonts, Mesa's shader cache), which
lives in a private folder for the run.

Reported: the median of each program, and the median over rounds of the windowed / bare ratio (paired: both were
measured in the same round, so a noisy moment of the machine touches both).
"""
import argparse
import os
import random
import statistics
import subprocess
import sys
import tempfile
import time


def parse_cpus(text):
    cpus = set()
    for part in text.split(","):
        if "-" in part:
            a, b = part.split("-")
            cpus.update(range(int(a), int(b) + 1))
        else:
            cpus.add(int(part))
    return cpus


def run_once(command, env, cpus):
    start = time.clock_gettime(time.CLOCK_MONOTONIC)
    proc = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                          preexec_fn=lambda: os.sched_setaffinity(0, cpus), timeout=120)
    end = time.clock_gettime(time.CLOCK_MONOTONIC)
    for line in proc.stdout.splitlines():
        if line.startswith("first-update "):
            return float(line.split()[1]) - start, end - start
    raise RuntimeError(f"{command[0]} printed no first-update line (exit {proc.returncode})")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bindir", help="the folder holding zelvo_startup_probe and zelvo_startup_bare_sdl")
    parser.add_argument("--rounds", type=int, default=30)
    parser.add_argument("--cpus", default="2-3")
    parser.add_argument("--label", default="")
    args = parser.parse_args()
    cpus = parse_cpus(args.cpus)

    probe = os.path.join(args.bindir, "zelvo_startup_probe")
    bare = os.path.join(args.bindir, "zelvo_startup_bare_sdl")
    home = tempfile.mkdtemp(prefix="zelvo-startup-")
    base = dict(os.environ, HOME=home, XDG_CACHE_HOME=os.path.join(home, "cache"))
    programs = {
        "headless": ([probe], dict(base, ZELVO_STARTUP_MODE="headless")),
        "windowed": ([probe], dict(base, ZELVO_STARTUP_MODE="windowed")),
        "bare SDL2": ([bare], base),
    }
    for command, env in programs.values():
        run_once(command, env, cpus)

    times = {name: [] for name in programs}
    exits = {name: [] for name in programs}
    ratios = []
    for _ in range(args.rounds):
        order = list(programs)
        random.shuffle(order)
        this_round = {}
        for name in order:
            command, env = programs[name]
            first, total = run_once(command, env, cpus)
            this_round[name] = first
            times[name].append(first)
            exits[name].append(total)
        ratios.append(this_round["windowed"] / this_round["bare SDL2"])

    label = f" ({args.label})" if args.label else ""
    print(f"start-up to the first frame{label}: {args.rounds} rounds on CPUs {args.cpus}")
    for name in programs:
        t = sorted(times[name])
        q1, q3 = t[len(t) // 4], t[(3 * len(t)) // 4]
        print(f"  {name:10s} median {statistics.median(t) * 1000:7.1f} ms   (quartiles {q1 * 1000:.1f} to "
              f"{q3 * 1000:.1f}; to exit {statistics.median(exits[name]) * 1000:.1f} ms)")
    print(f"  windowed / bare SDL2, median of paired rounds: {statistics.median(ratios):.2f}x")
    return 0


if __name__ == "__main__":
    sys.exit(main())
