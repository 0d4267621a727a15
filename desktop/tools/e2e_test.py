#!/usr/bin/env python3
"""End-to-end test of the desktop interface under a virtual display: runs the program's window
(the vornik-probe harness), drives it with real X input events through xdotool, and checks the
result from the interface's state and from screenshots.

    e2e_test.py PROBE OUT_DIR     (run under xvfb-run)

Steps: type a worked-example question and ask it; open a capability from the search panel;
answer a question that leaves an input empty by typing into the input the caret was put in and
pressing Enter; compute with Ctrl+Enter from a form field (one computation, not two); switch the
theme and wait for the figures drawn again. It also reports the time from start to the first
frame (every_page_memory.py measures the resident memory after opening every capability)."""
import json
import os
import sys
import time

from check_picture import read_png_rgba as read_png
from probe_driver import Probe as ProbeProcess, check, click, finish, key, type_text, window_id, xdo

PROBE, OUT = sys.argv[1], sys.argv[2]
os.makedirs(OUT, exist_ok=True)


class Probe(ProbeProcess):
    def __init__(self, *args):
        super().__init__(PROBE, *args)

    def shot(self, name):
        path = os.path.join(OUT, name)
        super().shot(path)
        return read_png(path)


def pixel(img, x, y):
    _, _, rows = img
    return tuple(rows[y][x * 4:x * 4 + 3])


def count_colour(img, colour, box, tol=6):
    _, _, rows = img
    x0, y0, x1, y1 = box
    n = 0
    for y in range(y0, y1, 2):
        line = rows[y]
        for x in range(x0, x1, 2):
            if all(abs(line[x * 4 + i] - colour[i]) <= tol for i in range(3)):
                n += 1
    return n


LIGHT_BG, DARK_BG = (0xf5, 0xf4, 0xf8), (0x12, 0x11, 0x17)
LIGHT_SUCCESS, DARK_SUCCESS = (0x12, 0x8a, 0x5e), (0x3d, 0xd6, 0x9b)

probe = Probe("--theme", "light")
probe.expect("frame 1")
first_frame_ms = (time.monotonic() - probe.started) * 1000
wid = window_id()
s = probe.state()
check(s["page"] == "home" and not s["dark"], "starts on the home page in the light theme")
img = probe.shot("01-home-light.png")
check(count_colour(img, LIGHT_BG, (400, 60, 1300, 840)) > 2000, "the central panel has the light background")

# 1. A worked example's question, typed into the question box and asked with Enter.
click(wid, 500, 22)
type_text("Economic order quantity with annual demand = 1200, ordering cost = 100, carrying cost = 6.")
key("Return")
s = probe.wait_for(lambda s: s.get("key") == "ie_eoq" and s.get("outcome") == "SOLVED" and s["figures"] > 0,
                   "the question opens ie_eoq and computes it with figures")
check(s.get("values", {}).get("Q") == "200.0", "EOQ answer Q = 200.0")
check(s["reading"] == "ie_eoq" and s["request_counter"] == 1, "one computation for the read question")
img = probe.shot("02-question-light.png")
check(count_colour(img, LIGHT_SUCCESS, (350, 60, 1320, 860), tol=10) > 20, "the answer heading shows in green")

card = s.get("card") or {}
check(card.get("read") == "Read from the question: demand = 1200, holding_cost = 6, order_cost = 100." and
      card.get("changed") is None, "the reading card lists the values read, none changed: %s" % card)

# 1b. A value read, typed over and computed: the card names it as changed since the reading.
counter = s["request_counter"]
probe.send("focus demand")
time.sleep(0.3)
key("ctrl+a")
type_text("5000")
key("ctrl+Return")
s = probe.wait_for(lambda s: s["request_counter"] == counter + 1 and not s["computing"], "Ctrl+Enter computes the edit")
card = s.get("card") or {}
check(s.get("values", {}).get("Q", "").startswith("408.248") and
      card.get("changed") == "Changed in the form since: demand = 5000.",
      "the answer to the edited form sits under a card that names the edit: %s %s" % (s.get("values"), card))
probe.shot("02b-edited-after-reading-light.png")

# 2. Ctrl+K, a search, and the first result opened with a click.
counter = s["request_counter"]
key("ctrl+k")
type_text("kanban")
s = probe.wait_for(lambda s: s["search_text"] == "kanban", "Ctrl+K puts the caret into the search box")
check(s["question"].startswith("Economic order quantity"), "Ctrl+K typed nothing into the question box")
time.sleep(0.3)
probe.shot("03-search-light.png")
click(wid, 150, 108)
s = probe.wait_for(lambda s: s["page"] == "capability" and s.get("key") != "ie_eoq" and s.get("outcome") == "SOLVED",
                   "a search result opens its capability and computes it")
check(s["request_counter"] == counter + 1, "opening from the search list computes once")
check("kanban" in s.get("key", ""), "the first result for kanban is the kanban capability: %s" % s.get("key"))

# 3. A question that leaves inputs empty: the caret goes into the first one it needs; typing the
#    values (Tab to the next field) and Enter computes.
click(wid, 500, 22)
time.sleep(0.3)
key("--delay", "100", "ctrl+a")
type_text("Economic order quantity with annual demand = 1200.")
probe.wait_for(lambda s: s["question"] == "Economic order quantity with annual demand = 1200.",
               "Ctrl+A and typing replace the question")
key("Return")
s = probe.wait_for(lambda s: s.get("key") == "ie_eoq" and s["form"].get("order_cost") == "" and not s["computing"],
                   "an incomplete question opens ie_eoq with the missing inputs empty and computes nothing")
counter = s["request_counter"]
check(s.get("outcome") is None, "nothing computed for the incomplete reading")
type_text("100")
key("Tab")
type_text("6")
key("Return")
s = probe.wait_for(lambda s: s["request_counter"] == counter + 1 and s.get("outcome") == "SOLVED" and not s["computing"],
                   "typing into the focused inputs and Enter computes")
check(s["form"].get("order_cost") == "100" and s["form"].get("holding_cost") == "6" and
      s.get("values", {}).get("Q") == "200.0", "the typed inputs reach the answer")
card = s.get("card") or {}
check(card.get("note") is None and card.get("answered_from_form") and
      card.get("changed") == "Changed in the form since: order_cost = 100, holding_cost = 6.",
      "the card above the answer to the form filled by hand says so, not that the reading is incomplete: %s" % card)
probe.shot("04-typed-light.png")

# 4. Ctrl+Enter from the form field computes exactly once (the field never sees it).
click(wid, 500, 22)  # caret into the question box
counter = probe.state()["request_counter"]
key("ctrl+Return")
s = probe.wait_for(lambda s: s["request_counter"] == counter + 1 and not s["computing"], "Ctrl+Enter computes")
time.sleep(0.5)
s = probe.state()
check(s["request_counter"] == counter + 1 and s.get("reading") == "ie_eoq", "Ctrl+Enter computed once and asked nothing")

# 5. The theme switch: the panels turn dark and the figures are drawn again in the dark theme.
click(wid, 1208, 22)
s = probe.wait_for(lambda s: s["dark"] and s["figures_dark"] and s["figures"] > 0,
                   "the theme switch re-renders the figures in the dark theme")
time.sleep(0.3)
img = probe.shot("05-answer-dark.png")
check(count_colour(img, DARK_BG, (400, 60, 1300, 840)) > 2000, "the central panel has the dark background")
check(count_colour(img, DARK_SUCCESS, (350, 60, 1320, 860), tol=10) > 20, "the answer heading shows in the dark green")
xdo("mousemove", "--window", wid, "800", "600")
for _ in range(12):
    xdo("click", "5")
time.sleep(0.5)
probe.shot("06-figures-dark.png")
click(wid, 1208, 22)
s = probe.wait_for(lambda s: not s["dark"] and not s["figures_dark"], "switching back re-renders in the light theme")
time.sleep(0.3)
probe.shot("07-figures-light.png")

# 6. About.
click(wid, 1278, 22)
s = probe.wait_for(lambda s: s["about_open"], "About opens its window")
probe.shot("08-about-light.png")

print("start to first frame: %.0f ms" % first_frame_ms)
probe.quit()
finish()
