#!/usr/bin/env python3
"""The window on small screens, under a virtual display of the size given: it opens within the
screen, the top bar's About button is where the user can click it (its window opens), Escape closes
About again, and a question's answer is reachable. A question asked from the question box on a page
scrolled down to its figures shows the card answering it in every frame that draws the card, the
page at its top (where the card is), though the question focuses a field further down.
Screenshots go to OUT_DIR for a person to look at.

    window_fits_test.py PROBE OUT_DIR WIDTH HEIGHT     (run under xvfb-run at WIDTH x HEIGHT)"""
import json
import os
import subprocess
import sys
import time

from probe_driver import Probe, check, click, finish, key, type_text, window_id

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

probe = Probe(PROBE, "--theme", "light", "--open", "industrial_engineering/ie_eoq")
probe.expect("frame 1")
wid = window_id()
probe.wait_for(lambda s: s.get("outcome") == "SOLVED" and s["figures"] > 0, "the worked example is computed")
probe.send("reveal 0")
probe.wait_for(lambda s: s["scroll"] > 0, "the page is scrolled down to its first figure")
click(wid, 300, 22)
type_text("EOQ with demand 1200")
probe.wait_for(lambda s: s["question"] == "EOQ with demand 1200", "the question is typed into the question box")
probe.send("trace 12")
key("Return")
# Each state asked for draws a frame; the traced lines come before its answer.
traced, s = [], {}
for _ in range(200):
    probe.send("state")
    while True:
        line = probe.lines.get(timeout=60)
        if line.startswith("traced "):
            traced.append((float(line.split()[1]), line.split()[2] == "1"))
        elif line.startswith("state "):
            s = json.loads(line[6:])
            break
    if len(traced) == 12 and s.get("reading") == "ie_eoq":
        break
check(s.get("reading") == "ie_eoq" and s["active_widget"], "the question is read, a field focused")
with_card = [scroll for scroll, card in traced if card]
check(with_card and not any(with_card), "a question asked on a page scrolled down: every frame drawing its card "
      "shows the page at its top (scrolls of those frames: %s)" % with_card)
probe.quit()
finish()
