#!/usr/bin/env python3
"""The window draws the same pixels with its OpenGL assembly programs as with the toolkit's GLSL
backend: pages with the interface's text in every family, formulas, form fields and cards, in both
themes, each started once with either renderer under a virtual display with
software OpenGL. Screenshots go to OUT_DIR for a person to look at.

    renderers_test.py PROBE OUT_DIR     (run under xvfb-run)"""
import os
import sys
import time

from check_picture import read_png_rgba
from probe_driver import Probe, check, finish

PROBE, OUT = sys.argv[1], sys.argv[2]
os.makedirs(OUT, exist_ok=True)
os.environ["LIBGL_ALWAYS_SOFTWARE"] = "1"  # Mesa's llvmpipe, the same rasteriser for both

PAGES = [
    ("overview-light", ["--theme", "light"], lambda s: s["page"] == "home"),
    # A question that names no result opens the form filled and computes nothing: the formulas,
    # the reading card and the fields, with no time of a computation on the page.
    ("form-dark", ["--theme", "dark", "--ask", "Break-even with fixed costs 10000, price 25, variable cost 15"],
     lambda s: s["page"] == "capability" and s.get("reading") and not s["computing"]),
]


def settled_shot(args, ready, path):
    """The PNG file of the window once the page is ready and two shots a moment apart agree (the
    probe encodes the same pixels into the same bytes)."""
    probe = Probe(PROBE, *args)
    probe.expect("frame 1", timeout=60)
    probe.wait_for(ready, "%s: the page is shown" % os.path.basename(path))
    previous = None
    for attempt in range(20):
        probe.shot(path)
        with open(path, "rb") as f:
            shot = f.read()
        if shot == previous:
            break
        previous = shot
        time.sleep(0.2)
    probe.send("quit")
    probe.p.wait(timeout=30)
    return previous


def differing(a, b):
    """The number of pixels whose colour differs, and the largest difference of one channel."""
    count, largest = 0, 0
    for row_a, row_b in zip(a[2], b[2]):
        if row_a == row_b:
            continue
        for x in range(0, len(row_a), 4):
            d = max(abs(row_a[x + k] - row_b[x + k]) for k in range(3))
            if d:
                count += 1
                largest = max(largest, d)
    return count, largest


for name, args, ready in PAGES:
    assembly = settled_shot(args, ready, os.path.join(OUT, name + "-assembly.png"))
    glsl = settled_shot(["--glsl-backend", *args], ready, os.path.join(OUT, name + "-glsl.png"))
    if assembly == glsl:
        check(True, "%s: the assembly programs draw what the GLSL backend draws" % name)
        continue
    a = read_png_rgba(os.path.join(OUT, name + "-assembly.png"))
    g = read_png_rgba(os.path.join(OUT, name + "-glsl.png"))
    count, largest = differing(a, g) if a[:2] == g[:2] else (-1, -1)
    check(False, "%s: the assembly programs draw what the GLSL backend draws (%dx%d against %dx%d; %d pixels "
          "differ, by up to %d)" % (name, a[0], a[1], g[0], g[1], count, largest))
finish()
