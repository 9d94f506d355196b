#!/usr/bin/env python3
"""Replays a finished build on fewer cores: the steps' times from .ninja_log, their order from
the build graph (`ninja -t graph`). Prints the critical path and the wall a build with N jobs
would take, and what runs alone at its end.

    scripts/ninja-schedule.py [--scale F] BUILD_DIR [CORES...]      (2 by default)

The times are the measured build's wall times, so a build measured on a loaded machine replays
slower: --scale multiplies them (scripts/build-cost.sh passes the build's CPU time over the
steps' summed wall time).
"""
import heapq
import re
import subprocess
import sys
from collections import defaultdict


def load_log(build):
    # start end mtime output hash; a step with several outputs is listed once per output
    times = {}
    with open(f"{build}/.ninja_log") as log:
        for line in log:
            if line.startswith("#"):
                continue
            start, end, _, output, _ = line.rstrip("\n").split("\t")
            times[output] = (int(end) - int(start)) / 1000.0
    return times


def load_graph(build):
    dot = subprocess.run(["ninja", "-C", build, "-t", "graph"], capture_output=True, text=True,
                         check=True).stdout
    label, is_step = {}, set()
    arrows = []
    node = re.compile(r'^"(0x[0-9a-f]+)" \[label="(.*?)"(, shape=ellipse)?\]')
    arrow = re.compile(r'^"(0x[0-9a-f]+)" -> "(0x[0-9a-f]+)"(?: \[label="(.*?)"\])?')
    for line in dot.splitlines():
        m = node.match(line)
        if m:
            label[m.group(1)] = m.group(2)
            if m.group(3):
                is_step.add(m.group(1))
            continue
        m = arrow.match(line)
        if m:
            arrows.append((m.group(1), m.group(2)))
    # a step is an ellipse node, or a direct file -> file arrow (one input, one output)
    inputs = defaultdict(set)     # step -> files it reads
    outputs = defaultdict(set)    # step -> files it writes
    for a, b in arrows:
        if b in is_step:
            inputs[b].add(a)
        elif a in is_step:
            outputs[a].add(b)
        else:
            step = f"{a}->{b}"
            inputs[step].add(a)
            outputs[step].add(b)
    producer = {}
    for step, files in outputs.items():
        for f in files:
            producer[f] = step
    deps = {step: {producer[f] for f in inputs.get(step, ()) if f in producer} for step in outputs}
    # an output nothing reads may come without a label
    names = {step: sorted(label[f] for f in files if f in label) or ["?"] for step, files in outputs.items()}
    return deps, names


def main():
    args = sys.argv[1:]
    scale = 1.0
    if args[:1] == ["--scale"]:
        scale, args = float(args[1]), args[2:]
    build = args[0]
    cores_list = [int(c) for c in args[1:]] or [2]
    times = {k: v * scale for k, v in load_log(build).items()}
    deps, names = load_graph(build)
    cost = {s: max((times.get(n, 0.0) for n in names[s]), default=0.0) for s in deps}
    users = defaultdict(list)
    for s, ds in deps.items():
        for d in ds:
            users[d].append(s)

    # longest path from each step to the end of the build
    tail = {}
    order = []
    pending = {s: len(ds) for s, ds in deps.items()}
    ready = [s for s, n in pending.items() if n == 0]
    while ready:
        s = ready.pop()
        order.append(s)
        for u in users[s]:
            pending[u] -= 1
            if pending[u] == 0:
                ready.append(u)
    for s in reversed(order):
        tail[s] = cost[s] + max((tail[u] for u in users[s]), default=0.0)
    start = max(tail, key=tail.get)
    path = [start]
    while users[path[-1]]:
        path.append(max(users[path[-1]], key=tail.get))
    total = sum(cost.values())
    print(f"steps {len([s for s in cost if cost[s] > 0])}, {total:.0f} s summed, critical path {tail[start]:.0f} s:")
    for s in path:
        if cost[s] >= 1:
            print(f"  {cost[s]:7.1f} s  {names[s][0]}")

    for cores in cores_list:
        # ninja without a critical-path order: steps start in the order they became ready
        pending = {s: len(ds) for s, ds in deps.items()}
        queue = [s for s in order if pending[s] == 0]
        running, now, seq, idle = [], 0.0, 0, 0.0
        finished = []
        while queue or running:
            while queue and len(running) < cores:
                s = queue.pop(0)
                seq += 1
                heapq.heappush(running, (now + cost[s], seq, s))
            end, _, s = heapq.heappop(running)
            idle += (cores - len(running) - 1) * (end - now)
            now = end
            finished.append((now, cost[s], s))
            for u in users[s]:
                pending[u] -= 1
                if pending[u] == 0:
                    queue.append(u)
        print(f"on {cores} cores: {now:.0f} s ({now / 60:.1f} min); bound by the CPU {total / cores / 60:.1f} min")
        print(f"  cores idle {idle / 60:.1f} core-min; the last long steps:")
        for t, c, s in [f for f in finished if f[1] >= 5][-5:]:
            print(f"  ends at {t:6.0f} s after {c:5.1f} s: {names[s][0]}")


if __name__ == "__main__":
    main()
