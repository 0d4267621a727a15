#!/usr/bin/env python3
"""The figures of every capability's worked example, through the developer driver, are the same
byte for byte on a quiet machine and on one whose core they share with busy loops, and the same
when one process is asked for them twice.

Usage: qz_cli_figures_load_test.py QZ_CLI CAPABILITIES_JSON"""
import json
import os
import subprocess
import sys

QZ_CLI, CAPABILITIES = sys.argv[1], sys.argv[2]
BUSY_LOOPS = 8

caps = json.load(open(CAPABILITIES, encoding="utf-8"))["caps"]
requests = [json.dumps({"key": key, "inputs": {name: value[0] for name, value in cap["example"].items()}})
            for key, cap in caps.items() if cap.get("kind") == "procedure" and cap.get("example")]
# Sweeps that the busy machine used to cut at a different point on each run.
requests += [
    json.dumps({"key": "ie_moving_average_forecast",
                "inputs": {"data": "878, 1411, 863, 1078, 855, 929, 1200, 990", "periods": 3}}),
    json.dumps({"key": "ie_erlang_c_staffing",
                "inputs": {"arrival_rate": 2400, "service_rate": 10, "target_time": 0.0056, "target_level": 0.8}}),
    # The heaviest binomial sums, whose big coefficients once went unseen by the work count.
    json.dumps({"key": "ie_acceptance_sampling",
                "inputs": {"sample_size": 2000, "acceptance_number": 1000, "fraction_defective": 0.5,
                           "lot_size": 1000000000}}),
    json.dumps({"key": "ie_k_out_of_n_reliability", "inputs": {"component_reliability": 0.5, "k": 500, "n": 1000}}),
]
lines = "".join(r + "\n" for r in requests + requests).encode()


def figures(on_core=None):
    """The driver's answers to every request twice, run alone or pinned to one core."""
    pin = (lambda: os.sched_setaffinity(0, {on_core})) if on_core is not None else None
    out = subprocess.run([QZ_CLI, "figures"], input=lines, capture_output=True, check=True, preexec_fn=pin).stdout
    return out.decode().splitlines()


failures = []
quiet = figures()
core = min(os.sched_getaffinity(0))
loops = [subprocess.Popen(["sh", "-c", "while :; do :; done"], preexec_fn=lambda: os.sched_setaffinity(0, {core}))
         for _ in range(BUSY_LOOPS)]
try:
    loaded = figures(on_core=core)
finally:
    for p in loops:
        p.kill()
        p.wait()

n = len(requests)
if len(quiet) != 2 * n or len(loaded) != 2 * n:
    failures.append(f"{len(quiet)} and {len(loaded)} answers to {2 * n} lines")
else:
    for i, request in enumerate(requests):
        key = json.loads(request)["key"]
        if quiet[i] != quiet[n + i]:
            failures.append(f"{key}: asked twice in one quiet process, answered differently")
        if loaded[i] != loaded[n + i]:
            failures.append(f"{key}: asked twice in one process beside {BUSY_LOOPS} busy loops, answered differently")
        if quiet[i] != loaded[i]:
            failures.append(f"{key}: the figures differ between a quiet and a loaded run")
        if not quiet[i].startswith("[{"):
            failures.append(f"{key}: no figures ({quiet[i][:80]})")

for f in failures:
    print(f, file=sys.stderr)
print(f"{n} requests, twice each, quiet and beside {BUSY_LOOPS} busy loops on core {core}: {len(failures)} faults")
sys.exit(1 if failures else 0)
