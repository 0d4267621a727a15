#!/usr/bin/env python3
"""The runtime's hot-path benchmarks beside CPython doing the same work, in one run.

Runs the Google Benchmark rows of qz_engine_bench and industrial_engineering_bench (medians of
repeated runs) and times the same operations in this python3 with timeit (median of repeats),
then prints one table: operation, this runtime, CPython, and how many times faster the runtime is.

    python3 qz-engine/bench/python_reference.py [BUILD_DIR] [--repetitions N]
"""
import argparse
import json
import math
import os
import statistics
import subprocess
import sys
import timeit

# (label, benchmark binary, benchmark name, CPython statement, CPython setup)
FLOATS = "xs = [0.1 * ((i * 7919) % 1000) - 33.3 for i in range(1000)]"
ROWS = [
    ("float +, independent operands", "qz_engine_bench", "float_add",
     "a + b", "a = 1.25; b = 0.75"),
    ("float + in a dependent chain (s = s + x)", "qz_engine_bench", "float_add_accumulate",
     "s = s + x", "s = 0.0; x = 0.5"),
    ("sum of 1,000 floats", "qz_engine_bench", "BM_SumFloats1000", "sum(xs)", FLOATS),
    ("sum of 1,000 ints", "qz_engine_bench", "BM_SumInts1000", "sum(xs)",
     "xs = [i * 7919 % 1000 for i in range(1000)]"),
    ("sorted of 1,000 floats", "qz_engine_bench", "BM_Sorted1000", "sorted(xs)", FLOATS),
    ("sorted with a key over 1,000 pairs", "qz_engine_bench", "BM_SortedKey1000",
     "sorted(ps, key=lambda p: p[1])",
     "ps = [(i, (i * 7919) % 1000 * 0.5) for i in range(1000)]"),
    ("math.comb(60, 30)", "qz_engine_bench", "BM_CombFastPath", "comb(60, 30)",
     "from math import comb"),
    ("math.comb(200, 7)", "qz_engine_bench", "BM_CombSmallK", "comb(200, 7)",
     "from math import comb"),
    ("math.gamma(7.25)", "qz_engine_bench", "BM_Gamma", "gamma(7.25)", "from math import gamma"),
    ("format(x, '.12g')", "qz_engine_bench", "BM_FormatFloat12g", "format(x, '.12g')",
     "x = 12345.678901234"),
    ("dict get of the last of 50 str keys", "qz_engine_bench", "BM_DictGet50", "d.get('key49')",
     "d = {'key%d' % i: i for i in range(50)}"),
    ("ie_eoq request text to Answer text", "industrial_engineering_bench", "Solve/ie_eoq",
     "solve_eoq(request)", "from __main__ import solve_eoq, EOQ_REQUEST as request"),
]

EOQ_REQUEST = '{"key": "ie_eoq", "inputs": {"demand": 1200, "order_cost": 100, "holding_cost": 6}}'


def eoq(demand, order_cost, holding_cost):
    q = math.sqrt(2 * demand * order_cost / holding_cost)
    orders = demand / q
    return {"Q": q, "orders_per_year": orders, "cycle_time": q / demand,
            "ordering_cost": demand * order_cost / q, "holding_cost_per_year": holding_cost * q / 2,
            "total_cost": demand * order_cost / q + holding_cost * q / 2}


def solve_eoq(request):
    """The same work in Python: read the request, check and coerce the inputs, run the
    procedure twice (the self-check), round the values to 12 digits, write the Answer."""
    req = json.loads(request)
    inputs = {k: float(v) for k, v in req["inputs"].items()}
    for k in ("demand", "order_cost", "holding_cost"):
        if not inputs[k] > 0:
            raise ValueError(k)
    first = eoq(inputs["demand"], inputs["order_cost"], inputs["holding_cost"])
    again = eoq(inputs["demand"], inputs["order_cost"], inputs["holding_cost"])
    residual = abs(first["Q"] - again["Q"])
    answer = {"outcome": "SOLVED", "message": "", "value": float(format(first["Q"], ".12g")),
              "unit": "", "solved_for": "Q", "si": [[k, v] for k, v in inputs.items()],
              "values": [[k, float(format(v, ".12g")), ""] for k, v in first.items()],
              "target": "Q", "phrase": "economic order quantity Q*",
              "assumptions": ["demand > 0", "order_cost > 0", "holding_cost > 0 (per unit per year)"],
              "name": "Economic order quantity (EOQ)", "residual": residual,
              "equation": "Q* = sqrt(2 D S / H); TC = D S / Q + H Q / 2 = sqrt(2 D S H)"}
    return json.dumps(answer, separators=(",", ":"))


def cpython_ns(stmt, setup, repeats):
    timer = timeit.Timer(stmt, setup, globals={"__name__": "__main__"})
    number, _ = timer.autorange()
    number = max(number, 1) * 4
    runs = timer.repeat(repeat=repeats, number=number)
    return statistics.median(runs) / number * 1e9


def runtime_ns(build, binary, names, repetitions):
    pattern = "^(" + "|".join(names) + ")$"
    out = subprocess.run(
        [os.path.join(build, "bin", binary), "--benchmark_filter=" + pattern,
         "--benchmark_repetitions=%d" % repetitions, "--benchmark_report_aggregates_only=true",
         "--benchmark_format=json"], check=True, capture_output=True, text=True).stdout
    medians = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            scale = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
            medians[b["run_name"]] = b["real_time"] * scale
    return medians


def show(ns):
    return "%.1f ns" % ns if ns < 1000 else "%.2f µs" % (ns / 1000)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default=os.path.join(here, "..", "..", "build"))
    parser.add_argument("--repetitions", type=int, default=9)
    args = parser.parse_args()
    ours = {}
    for binary in sorted({r[1] for r in ROWS}):
        ours.update(runtime_ns(args.build, binary, [r[2] for r in ROWS if r[1] == binary],
                               args.repetitions))
    print("| operation | this runtime | CPython %d.%d | CPython / runtime |" % sys.version_info[:2])
    print("|---|---|---|---|")
    for label, _, name, stmt, setup in ROWS:
        py = cpython_ns(stmt, setup, args.repetitions)
        mine = ours.get(name)
        if mine is None:
            print("| %s | (no benchmark %s) | %s | |" % (label, name, show(py)))
        else:
            print("| %s | %s | %s | %.2fx |" % (label, show(mine), show(py), py / mine))


if __name__ == "__main__":
    main()
