#!/usr/bin/env python3
"""Runs `vornik --selftest`, prints its report and checks it: the counts must not fall below
the floors given, nothing may crash, every figure must be drawn, every formula typeset, and the
verdict and exit code must agree with the counts (PASS, exit 0, exactly when every capability
is solved; otherwise FAIL, exit 1).

    check_selftest.py VORNIK --capabilities 94 --solved 57 --with-figures 57 --read-own 94
"""
import argparse
import os
import re
import subprocess
import sys


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("vornik")
    ap.add_argument("--capabilities", type=int, required=True)
    ap.add_argument("--solved", type=int, required=True)
    ap.add_argument("--with-figures", type=int, required=True)
    ap.add_argument("--read-own", type=int, required=True)
    args = ap.parse_args()

    env = {k: v for k, v in os.environ.items() if k != "VORNIK_SELFTEST_VERBOSE"}
    run = subprocess.run([args.vornik, "--selftest"], capture_output=True, text=True, timeout=300, env=env)
    sys.stdout.write(run.stdout)
    sys.stderr.write(run.stderr)
    problems = []
    summary = re.search(
        r"^SUMMARY models=(\d+) capabilities=(\d+) solved=(\d+) not_answered=(\d+) crashed=(\d+) "
        r"figures=(\d+) \(capabilities with figures (\d+)\) figures_not_drawn=(\d+) explained=(\d+) "
        r"slowest=(\d+)ms \((.*)\) total=([\d.]+)s threads=(\d+) => (PASS|FAIL)$", run.stdout, re.M)
    ask = re.search(r"^ASK example_questions=(\d+) read_as_own_capability=(\d+) ", run.stdout, re.M)
    math = re.search(r"^MATH formulas=(\d+) typeset=(\d+) .* failed=(\d+)$", run.stdout, re.M)
    if not (summary and ask and math):
        print(f"check_selftest: the report is incomplete (exit code {run.returncode})")
        return 1
    caps, solved, crashed = int(summary[2]), int(summary[3]), int(summary[5])
    with_figures, not_drawn, verdict = int(summary[7]), int(summary[8]), summary[14]
    if caps != args.capabilities:
        problems.append(f"capabilities={caps}, expected {args.capabilities}")
    if solved < args.solved:
        problems.append(f"solved={solved} fell below {args.solved}")
    if with_figures < args.with_figures:
        problems.append(f"capabilities with figures={with_figures} fell below {args.with_figures}")
    if int(ask[2]) < args.read_own:
        problems.append(f"read_as_own_capability={ask[2]} fell below {args.read_own}")
    if crashed:
        problems.append(f"crashed={crashed}")
    if not_drawn:
        problems.append(f"figures_not_drawn={not_drawn}")
    if int(math[3]):
        problems.append(f"MATH failed={math[3]}")
    expect_pass = solved == caps and not crashed and not not_drawn and not int(math[3]) \
        and "  not in the index: " not in run.stdout
    if verdict != ("PASS" if expect_pass else "FAIL"):
        problems.append(f"verdict {verdict} disagrees with the counts")
    if run.returncode != (0 if verdict == "PASS" else 1):
        problems.append(f"exit code {run.returncode} with verdict {verdict}")
    # Verbose: one "start" line per model on standard error, the report unchanged.
    verbose = subprocess.run([args.vornik, "--selftest"], capture_output=True, text=True, timeout=300,
                             env={**os.environ, "VORNIK_SELFTEST_VERBOSE": ""})
    if verbose.stderr.count("start industrial_engineering\n") != 1:
        problems.append(f"a verbose run wrote {verbose.stderr!r} to standard error")
    if "start " in run.stderr:
        problems.append("a run that is not verbose wrote its start line")
    for p in problems:
        print("check_selftest:", p)
    if not problems:
        print(f"check_selftest: report checked ({solved}/{caps} solved, verdict {verdict})")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
