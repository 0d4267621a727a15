#!/usr/bin/env python3
"""Retakes the README's two screenshots of the window: a question read and answered at the top of
the page (light), and the same page scrolled down to its figures (dark).

    xvfb-run -a -s "-screen 0 1320x860x24" python3 desktop/tools/readme_screenshots.py \\
        build/bin/vornik-probe docs"""
import sys
import time

from probe_driver import Probe, window_id, xdo

PROBE, OUT = sys.argv[1], sys.argv[2]
QUESTION = "Economic order quantity with annual demand = 1200, ordering cost = 100, carrying cost = 6."

for theme, wheel_steps in (("light", 0), ("dark", 12)):
    probe = Probe(PROBE, "--theme", theme, "--ask", QUESTION)
    probe.expect("frame 1", timeout=60)
    probe.wait_for(lambda s: s.get("key") == "ie_eoq" and not s["computing"], "the answer computed")
    wid = window_id()
    xdo("mousemove", "--window", wid, "800", "500")
    for _ in range(wheel_steps):
        xdo("click", "5")
        time.sleep(0.05)
    time.sleep(1.0)  # the scrolling settles over a few frames
    probe.shot("%s/screenshot-%s.png" % (OUT, theme))
    probe.quit()
