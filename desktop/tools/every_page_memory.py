#!/usr/bin/env python3
"""A measurement, not a check: the program's window under a virtual display opens every capability
of the index once, each computed and drawn, and the resident memory is printed afterwards.

    every_page_memory.py PROBE INDEX_JSON     (run under xvfb-run)"""
import json
import sys

from probe_driver import Probe, finish

PROBE, INDEX = sys.argv[1], sys.argv[2]

probe = Probe(PROBE, "--theme", "light")
probe.expect("frame 1")
index = json.load(open(INDEX))
keys = [c[0] for m in index if m["id"] == "industrial_engineering" for t in m["topics"] for c in t["caps"]]
for k in keys:
    probe.send("open " + k)
    probe.wait_for(lambda s, k=k: s.get("key") == k and not s["computing"], "opening " + k, timeout=30)
probe.send("rss")
rss_kb = int(probe.expect("rss ").split()[1])
print("resident memory after opening %d capabilities: %.1f MB" % (len(keys), rss_kb / 1024))
probe.quit()
finish()
