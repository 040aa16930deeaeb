#!/usr/bin/env python3
"""Start-up time of a program on the engine, beside a bare SDL2 program, in one run.

    xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/startup/startup_bench.py \
        [LABEL=]build/release/bench/startup [LABEL=OTHER_FOLDER...] [--rounds 30] [--cpus 2-3]

Each round starts, in a shuffled order: the engine headless, the engine with OpenGL (for each folder given, so
that two builds compare side by side), and the bare SDL2 program (a GL 4.1 core window cleared and presented
once). A program's time runs from just before the process is created
to the moment its first frame has returned (printed by the program from the same monotonic clock). Every process
runs on the given CPUs. One warm-up round first fills the user cache (engine fonts, Mesa's shader cache), which
lives in a private folder for the run.

Reported: the median of each program, and the median over rounds of the windowed / bare ratio (paired: both were
measured in the same round, so a noisy moment of the machine touches both).
"""
import argparse
import os
import random
import shutil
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
    parser.add_argument("bindirs", nargs="+",
                        help="[LABEL=]folder holding zelvo_startup_probe and zelvo_startup_bare_sdl")
    parser.add_argument("--rounds", type=int, default=30)
    parser.add_argument("--cpus", default="2-3")
    args = parser.parse_args()
    cpus = parse_cpus(args.cpus)

    home = tempfile.mkdtemp(prefix="zelvo-startup-")
    try:
        return measure(args, cpus, home)
    finally:
        # The engine's fonts and Mesa's shader cache fill it with tens of megabytes.
        shutil.rmtree(home, ignore_errors=True)


def measure(args, cpus, home):
    base = dict(os.environ, HOME=home, XDG_CACHE_HOME=os.path.join(home, "cache"))
    programs = {}
    builds = []
    for spec in args.bindirs:
        label, _, folder = spec.rpartition("=")
        label = label or os.path.basename(os.path.normpath(folder))
        builds.append(label)
        probe = os.path.join(folder, "zelvo_startup_probe")
        programs[f"{label} headless"] = ([probe], dict(base, ZELVO_STARTUP_MODE="headless"))
        programs[f"{label} windowed"] = ([probe], dict(base, ZELVO_STARTUP_MODE="windowed"))
    bare_name = "bare SDL2"
    first_folder = args.bindirs[0].rpartition("=")[2]
    programs[bare_name] = ([os.path.join(first_folder, "zelvo_startup_bare_sdl")], base)
    for command, env in programs.values():
        run_once(command, env, cpus)

    times = {name: [] for name in programs}
    exits = {name: [] for name in programs}
    ratios = {label: [] for label in builds}
    headless_ratios = {label: [] for label in builds}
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
        for label in builds:
            ratios[label].append(this_round[f"{label} windowed"] / this_round[bare_name])
            headless_ratios[label].append(this_round[f"{label} headless"] / this_round[bare_name])

    print(f"start-up to the first frame: {args.rounds} rounds on CPUs {args.cpus}")
    width = max(len(name) for name in programs)
    for name in programs:
        t = sorted(times[name])
        q1, q3 = t[len(t) // 4], t[(3 * len(t)) // 4]
        print(f"  {name:{width}s}  median {statistics.median(t) * 1000:7.1f} ms   (quartiles {q1 * 1000:.1f} to "
              f"{q3 * 1000:.1f}; to exit {statistics.median(exits[name]) * 1000:.1f} ms)")
    for label in builds:
        print(f"  {label}: windowed / bare SDL2 {statistics.median(ratios[label]):.2f}x, headless / bare SDL2 "
              f"{statistics.median(headless_ratios[label]):.2f}x (medians of paired rounds)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
