#!/usr/bin/env python3
"""A measurement, not a check: the program's window started under a virtual display with software
OpenGL, several times; for each start, the CPU time of the whole process (every thread) and its
resident memory once the first frame is on the screen, and the wall time from the start of the
process until the harness reads that, and the page faults it took (which, unlike its CPU time,
hardly move with the machine's load). Beside it, the same for two references: bare-window, a bare
GLFW window made as the program makes its own and cleared once (the platform's part: loading
Mesa's llvmpipe and LLVM, making the context), the floor that the goal is set against; and
toolkit-window, that window drawing one frame of Dear ImGui through OpenGL with the toolkit's own
OpenGL 2 (fixed-function) backend (what a first frame costs when OpenGL draws it: the code llvmpipe
generates for its first triangles, the drawn pixels). The program paints its first frame with the
CPU and hands it to the X server, so it does not pay that part before the first frame; the script
says how each start's first frame was shown. Every program reports once its first frame is on the
screen. Starts alternate between the three, so a change in the machine's load weighs on all alike.

Mesa keeps the shaders it compiled in an on-disk cache (MESA_SHADER_CACHE_DIR, else
$XDG_CACHE_HOME/mesa_shader_cache, else ~/.cache/mesa_shader_cache), which a user's second start
finds: one start of each program before the measured ones fills it, so that every measured start
is a warm one, the usual case. The script says where the cache is and whether the environment
turns it off.

    first_frame.py PROBE BARE_WINDOW TOOLKIT_WINDOW [RUNS]     (under xvfb-run; RUNS defaults to 15)"""
import os
import statistics
import sys
import time

from probe_driver import Probe

PROBE, BARE, TOOLKIT = sys.argv[1], sys.argv[2], sys.argv[3]
RUNS = int(sys.argv[4]) if len(sys.argv) > 4 else 15
os.environ["LIBGL_ALWAYS_SOFTWARE"] = "1"  # Mesa's llvmpipe, as on a machine without a GPU driver

PROGRAMS = {"vornik": [PROBE, "--theme", "light"], "toolkit": [TOOLKIT], "bare window": [BARE]}


def shader_cache():
    """Where Mesa's shader cache is, and what keeps it off: the environment, or a place where it
    cannot be written (Mesa then leaves it off without a word, and every start compiles)."""
    off = [v for v in ("MESA_SHADER_CACHE_DISABLE", "MESA_GLSL_CACHE_DISABLE")
           if os.environ.get(v, "").lower() in ("1", "true", "yes")]
    where = (os.environ.get("MESA_SHADER_CACHE_DIR") or
             os.path.join(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache"), "mesa_shader_cache"))
    existing = where
    while not os.path.exists(existing) and os.path.dirname(existing) != existing:
        existing = os.path.dirname(existing)
    if not os.access(existing, os.W_OK):
        off.append("%s, which cannot be written" % existing)
    return where, off


def first_frame(program):
    started = time.monotonic()
    probe = Probe(*program)
    words = probe.expect("frame 1", timeout=60).split()
    wall = (time.monotonic() - started) * 1e3
    probe.quit()
    painter = words[words.index("painted_by") + 1] if "painted_by" in words else None
    return (float(words[words.index("cpu_ms") + 1]), wall, int(words[words.index("rss_kb") + 1]) / 1024,
            int(words[words.index("faults") + 1]), painter)


where, off = shader_cache()
print("Mesa's shader cache: %s, %s" % (where, "off: " + "; ".join(off) if off else
                                      "on; one unmeasured start of each program first, so every measured start is warm"))
for program in PROGRAMS.values():
    first_frame(program)
runs = {name: [] for name in PROGRAMS}
for _ in range(RUNS):
    for name, program in PROGRAMS.items():
        runs[name].append(first_frame(program))
with open("/proc/loadavg") as f:
    load = f.read().split()[0]
print("%d starts each, load average %s at the end" % (RUNS, load))
print("vornik's first frames: %s" % ", ".join(
    "%d painted by %s" % (sum(1 for v in runs["vornik"] if v[4] == p), p) for p in sorted(set(v[4] for v in runs["vornik"]))))
cpu = {name: statistics.median(v[0] for v in values) for name, values in runs.items()}
wall = {name: statistics.median(v[1] for v in values) for name, values in runs.items()}
faults = {name: statistics.median(v[3] for v in values) for name, values in runs.items()}
print("ratio of the medians of CPU to the first frame, vornik / bare window: %.2f (goal: at most 1.2); "
      "toolkit / bare window: %.2f; vornik / toolkit: %.2f" %
      (cpu["vornik"] / cpu["bare window"], cpu["toolkit"] / cpu["bare window"], cpu["vornik"] / cpu["toolkit"]))
print("ratio of the medians of page faults to the first frame (they hardly move with the load), vornik / bare "
      "window: %.2f; toolkit / bare window: %.2f; vornik / toolkit: %.2f" %
      (faults["vornik"] / faults["bare window"], faults["toolkit"] / faults["bare window"],
       faults["vornik"] / faults["toolkit"]))
print("ratio of the medians of wall time to the first frame, vornik / bare window: %.2f; toolkit / bare window: %.2f" %
      (wall["vornik"] / wall["bare window"], wall["toolkit"] / wall["bare window"]))
for name, values in runs.items():
    c = [v[0] for v in values]
    w = [v[1] for v in values]
    r = [v[2] for v in values]
    f = [v[3] for v in values]
    print("%-12s to the first frame, ms of CPU: min %.0f median %.0f max %.0f; ms of wall time: min %.0f median %.0f "
          "max %.0f; resident memory, MB: min %.1f median %.1f max %.1f; page faults: min %d median %.0f max %d" %
          (name, min(c), statistics.median(c), max(c), min(w), statistics.median(w), max(w), min(r),
           statistics.median(r), max(r), min(f), statistics.median(f), max(f)))
