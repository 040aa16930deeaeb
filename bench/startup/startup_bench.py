#!/usr/bin/env python3
"""Start-up time of a program on the engine, beside a bare SDL2 program, in one run.

    xvfb-run -a -s "-screen 0 1280x1024x24" python3 bench/startup/startup_bench.py \
        [LABEL=]build/release/bench/startup [LABEL=OTHER_FOLDER...] [--rounds 30] [--cpus 2-3] [--dbus]

Each round starts, in a shuffled order: the engine headless, the engine with OpenGL (for each folder given, so
that two builds compare side by side), and the bare SDL2 program (a GL 4.1 core window cleared and presented
once). A program's time runs from just before the process is created
to the moment its first frame has returned (printed by the program from the same monotonic clock). Every process
runs on the given CPUs. One warm-up round first fills the user cache (engine fonts, Mesa's shader cache), which
lives in a private folder for the run.

Reported: the median of each program, and the median over rounds of the windowed / bare ratio (paired: both were
measured in the same round, so a noisy moment of the machine touches both). The exit time runs from the moment the
last System::Update has returned false (the bare program: its frame is presented) to the end of the process; a
build whose probe prints no "last-update" line is timed from its first frame. The probe also times its first
System::Update and the one after it (printed per program as medians, with their ratio and difference).

--dbus runs a private session bus (dbus-daemon) for the programs, as a desktop has one; without it the programs
see no session bus at all. A start that prints no first frame is counted and its status and the last lines of its
standard error are printed; the run goes on.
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


class FailedStart(Exception):
    pass


def run_once(command, env, cpus):
    start = time.clock_gettime(time.CLOCK_MONOTONIC)
    proc = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
                          errors="replace", preexec_fn=lambda: os.sched_setaffinity(0, cpus), timeout=120)
    end = time.clock_gettime(time.CLOCK_MONOTONIC)
    first = last = None
    updates = None
    for line in proc.stdout.splitlines():
        if line.startswith("first-update "):
            first = float(line.split()[1])
        elif line.startswith("last-update "):
            last = float(line.split()[1])
        elif line.startswith("update-ms "):
            updates = tuple(float(x) for x in line.split()[1:3])
    if first is None:
        tail = "\n    ".join(proc.stderr.splitlines()[-8:])
        raise FailedStart(f"{command[0]} printed no first-update line (exit {proc.returncode}):\n    {tail}")
    return first - start, end - start, end - (last if last is not None else first), updates


def start_session_bus():
    """A private session bus; its address and the daemon's process."""
    daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    address = daemon.stdout.readline().strip()
    if not address:
        daemon.kill()
        raise RuntimeError("dbus-daemon printed no address")
    return address, daemon


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bindirs", nargs="+",
                        help="[LABEL=]folder holding zelvo_startup_probe and zelvo_startup_bare_sdl")
    parser.add_argument("--rounds", type=int, default=30)
    parser.add_argument("--cpus", default="2-3")
    parser.add_argument("--dbus", action="store_true", help="run a private session bus for the programs")
    args = parser.parse_args()
    cpus = parse_cpus(args.cpus)

    home = tempfile.mkdtemp(prefix="zelvo-startup-")
    bus = start_session_bus() if args.dbus else None
    try:
        return measure(args, cpus, home, bus[0] if bus else None)
    finally:
        if bus:
            bus[1].terminate()
            bus[1].wait()
        # The engine's fonts and Mesa's shader cache fill it with tens of megabytes.
        shutil.rmtree(home, ignore_errors=True)


def measure(args, cpus, home, bus_address):
    base = dict(os.environ, HOME=home, XDG_CACHE_HOME=os.path.join(home, "cache"))
    base.pop("DBUS_SESSION_BUS_ADDRESS", None)
    if bus_address:
        base["DBUS_SESSION_BUS_ADDRESS"] = bus_address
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
    for name, (command, env) in programs.items():
        try:
            run_once(command, env, cpus)
        except FailedStart as failure:
            print(f"  failed warm-up start of {name}: {failure}", flush=True)

    times = {name: [] for name in programs}
    exits = {name: [] for name in programs}
    exit_times = {name: [] for name in programs}
    update_times = {name: [] for name in programs}
    failures = {name: 0 for name in programs}
    starts = {name: 0 for name in programs}
    ratios = {label: [] for label in builds}
    headless_ratios = {label: [] for label in builds}
    for _ in range(args.rounds):
        order = list(programs)
        random.shuffle(order)
        this_round = {}
        for name in order:
            command, env = programs[name]
            starts[name] += 1
            try:
                first, total, exit_time, updates = run_once(command, env, cpus)
            except FailedStart as failure:
                failures[name] += 1
                print(f"  failed start of {name}: {failure}", flush=True)
                continue
            this_round[name] = first
            times[name].append(first)
            exits[name].append(total)
            exit_times[name].append(exit_time)
            if updates:
                update_times[name].append(updates)
        for label in builds:
            if bare_name not in this_round:
                continue
            if f"{label} windowed" in this_round:
                ratios[label].append(this_round[f"{label} windowed"] / this_round[bare_name])
            if f"{label} headless" in this_round:
                headless_ratios[label].append(this_round[f"{label} headless"] / this_round[bare_name])

    bus = "a private session bus" if bus_address else "no session bus"
    print(f"start-up to the first frame: {args.rounds} rounds on CPUs {args.cpus}, {bus}")
    width = max(len(name) for name in programs)
    for name in programs:
        t = sorted(times[name])
        if not t:
            print(f"  {name:{width}s}  no start printed a first frame")
            continue
        q1, q3 = t[len(t) // 4], t[(3 * len(t)) // 4]
        print(f"  {name:{width}s}  median {statistics.median(t) * 1000:7.1f} ms   (quartiles {q1 * 1000:.1f} to "
              f"{q3 * 1000:.1f}; to exit {statistics.median(exits[name]) * 1000:.1f} ms; exit itself "
              f"{statistics.median(exit_times[name]) * 1000:.1f} ms)")
    for label in builds:
        if ratios[label] and headless_ratios[label]:
            print(f"  {label}: windowed / bare SDL2 {statistics.median(ratios[label]):.2f}x, headless / bare SDL2 "
                  f"{statistics.median(headless_ratios[label]):.2f}x (medians of paired rounds)")
    for name in programs:
        if update_times[name]:
            firsts = [u[0] for u in update_times[name]]
            laters = [u[1] for u in update_times[name]]
            print(f"  {name}: the first System::Update median {statistics.median(firsts):.3f} ms, the second "
                  f"{statistics.median(laters):.3f} ms: ratio {statistics.median(a / b for a, b in update_times[name]):.2f}x, "
                  f"{statistics.median(a - b for a, b in update_times[name]):.3f} ms more (medians over starts)")
    for name in programs:
        if failures[name]:
            print(f"  {name}: {failures[name]} of {starts[name]} starts printed no first frame")
    print(f"  failed starts: {sum(failures.values())} of {sum(starts.values())}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
