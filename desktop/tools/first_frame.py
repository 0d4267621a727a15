#!/usr/bin/env python3
"""A measurement, not a check: the program's window started under a virtual display with software
OpenGL, several times; for each start, the CPU time of the whole process (every thread) and its
resident memory when the first frame has been drawn, then the medians.

    first_frame.py PROBE [RUNS]     (run under xvfb-run)"""
import os
import statistics
import sys

from probe_driver import Probe

PROBE = sys.argv[1]
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 7
os.environ["LIBGL_ALWAYS_SOFTWARE"] = "1"  # Mesa's llvmpipe, as on a machine without a GPU driver

cpu, rss = [], []
for _ in range(RUNS):
    probe = Probe(PROBE, "--theme", "light")
    words = probe.expect("frame 1", timeout=60).split()
    cpu.append(float(words[words.index("cpu_ms") + 1]))
    rss.append(int(words[words.index("rss_kb") + 1]) / 1024)
    probe.quit()
print("CPU to the first frame, ms: %s; median %.0f" % (" ".join("%.0f" % c for c in cpu), statistics.median(cpu)))
print("resident memory at the first frame, MB: %s; median %.1f" % (" ".join("%.1f" % r for r in rss),
                                                                   statistics.median(rss)))
