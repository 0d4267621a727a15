#!/usr/bin/env python3
"""Keys and clicks on a slow window: the program's window (the vornik-probe harness) under a virtual
display drawing a frame only every SLOW_MS milliseconds, as on a busy machine, given real X events
at a user's speed: a click into a field, Ctrl+A, a number typed 10 to 30 ms a key, and at once a
click into the next field and its number. Every key must reach the field that had the focus when it
was typed, and nothing typed may be lost.

    slow_frames_test.py PROBE OUT_DIR     (run under xvfb-run)"""
import os
import sys
import time

from probe_driver import Probe, check, finish, xdo, window_id

PROBE, OUT = sys.argv[1], sys.argv[2]
os.makedirs(OUT, exist_ok=True)
CAPABILITY = "ie_eoq"
FIELDS = ["demand", "order_cost", "holding_cost"]
SLOW_MS = 90  # about 11 frames a second
# (ms between keys, the number typed into each field in turn)
ROUNDS = [(30, ["2400", "75", "12"]), (20, ["3600", "75", "4.5"]), (10, ["18000", "250", "1.25"])]

probe = Probe(PROBE, "--theme", "light", "--open", "industrial_engineering/" + CAPABILITY)
probe.expect("frame 1", timeout=120)
wid = window_id()
probe.wait_for(lambda s: s.get("key") == CAPABILITY and not s["computing"], "the page opens", timeout=60)


def target(field, taken):
    """A point inside the field's text box, right of its text (once the focus has moved there from
    the fields located before)."""
    probe.send("focus " + field)
    end = time.monotonic() + 10
    while time.monotonic() < end:
        probe.send("where")
        answer = probe.expect("where ").split()
        if len(answer) == 4:
            x, y, h = (float(v) for v in answer[1:])
            at = (int(x) + 40, int(y + h / 2))
            if at not in taken:
                return at
        time.sleep(0.1)
    raise AssertionError("the caret does not move into " + field)


targets = {}
for f in FIELDS:
    targets[f] = target(f, targets.values())
probe.send("slow %d" % SLOW_MS)
for delay, numbers in ROUNDS:
    # One uninterrupted stream of X events: click, select all, type; the next field at once.
    events = []
    for field, number in zip(FIELDS, numbers):
        x, y = targets[field]
        events += ["mousemove", "--window", wid, str(x), str(y), "click", "1", "key", "--delay", str(delay), "ctrl+a",
                   "type", "--args", "1", "--delay", str(delay), number]
    started = time.monotonic()
    xdo(*events)
    want = dict(zip(FIELDS, numbers))
    s = probe.wait_for(lambda s: s.get("form") == want,
                       "%d ms a key at %d ms a frame: each field holds what was typed into it" % (delay, SLOW_MS),
                       timeout=10)
    print("     %d ms a key: settled %.1f s after the first event" % (delay, time.monotonic() - started), flush=True)
probe.send("slow 0")
probe.shot(os.path.join(OUT, "after.png"))
probe.quit()
ended, how = probe.ended_normally()
check(ended, "the program ends normally (%s)" % how)
finish()
