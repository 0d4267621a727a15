#!/usr/bin/env python3
"""The window on small screens, under a virtual display of the size given: it opens within the
screen, the top bar's About button is where the user can click it (its window opens), Escape closes
About again, and a question's answer is reachable. Screenshots go to OUT_DIR for a person to look at.

    window_fits_test.py PROBE OUT_DIR WIDTH HEIGHT     (run under xvfb-run at WIDTH x HEIGHT)"""
import os
import subprocess
import sys
import time

from probe_driver import Probe, check, click, finish, key, window_id

PROBE, OUT, W, H = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
os.makedirs(OUT, exist_ok=True)


def geometry(wid):
    """The window's inside on the screen: x, y, width, height."""
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid], capture_output=True, text=True,
                         check=True).stdout
    g = dict(line.split("=", 1) for line in out.split())
    return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])


for theme in ("light", "dark"):
    probe = Probe(PROBE, "--theme", theme, "--ask", "EOQ orders per year with demand 1200, order cost 100, holding cost 6")
    probe.expect("frame 1")
    wid = window_id()
    x, y, w, h = geometry(wid)
    check(x >= 0 and y >= 0 and x + w <= W and y + h <= H,
          "%s: the window (%d,%d %dx%d) lies within the %dx%d screen" % (theme, x, y, w, h, W, H))
    s = probe.wait_for(lambda s: s.get("outcome") == "SOLVED", "%s: the question is answered" % theme)
    probe.shot(os.path.join(OUT, "%dx%d-%s-answer.png" % (W, H, theme)))
    # About is the last control of the top bar, at the window's right edge.
    click(wid, min(w, W - x) - 30, 22)
    s = probe.wait_for(lambda s: s["about_open"], "%s: the About button at the right edge opens About" % theme)
    time.sleep(0.3)
    probe.shot(os.path.join(OUT, "%dx%d-%s-about.png" % (W, H, theme)))
    key("Escape")
    probe.wait_for(lambda s: not s["about_open"], "%s: Escape closes About" % theme)
    probe.quit()
    ended, how = probe.ended_normally()
    check(ended, "%s: the program ends normally (%s)" % (theme, how))
finish()
