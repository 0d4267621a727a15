#!/usr/bin/env python3
"""A measurement, not a check: the program's window started under a virtual display with software
OpenGL, several times; for each start, the CPU time of the whole process (every thread) and its
resident memory when the first frame has been drawn. Beside it, the same for a bare GLFW window
made as the program makes its own and cleared once (bare-window): the part of the cost that is the
platform's (loading Mesa's llvmpipe and LLVM, making the context) rather than the program's.
Starts alternate between the two, so a change in the machine's load weighs on both alike.

    first_frame.py PROBE BARE_WINDOW [RUNS]     (run under xvfb-run; RUNS defaults to 15)"""
import os
import statistics
import sys

from probe_driver import Probe

PROBE, BARE = sys.argv[1], sys.argv[2]
RUNS = int(sys.argv[3]) if len(sys.argv) > 3 else 15
os.environ["LIBGL_ALWAYS_SOFTWARE"] = "1"  # Mesa's llvmpipe, as on a machine without a GPU driver


def first_frame(program, *args):
    probe = Probe(program, *args)
    words = probe.expect("frame 1", timeout=60).split()
    probe.quit()
    return float(words[words.index("cpu_ms") + 1]), int(words[words.index("rss_kb") + 1]) / 1024


runs = {"vornik": [], "bare window": []}
for _ in range(RUNS):
    runs["vornik"].append(first_frame(PROBE, "--theme", "light"))
    runs["bare window"].append(first_frame(BARE))
with open("/proc/loadavg") as f:
    load = f.read().split()[0]
print("%d starts each, load average %s at the end" % (RUNS, load))
medians = {name: statistics.median(c for c, _ in values) for name, values in runs.items()}
print("ratio of the medians of CPU to the first frame, vornik / bare window: %.2f (goal: at most 1.2)" %
      (medians["vornik"] / medians["bare window"]))
for name, values in runs.items():
    cpu = [c for c, _ in values]
    rss = [r for _, r in values]
    print("%-12s CPU to the first frame, ms: min %.0f median %.0f max %.0f; resident memory, MB: "
          "min %.1f median %.1f max %.1f" % (name, min(cpu), statistics.median(cpu), max(cpu), min(rss),
                                            statistics.median(rss), max(rss)))
