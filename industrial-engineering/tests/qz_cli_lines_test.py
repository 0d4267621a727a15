#!/usr/bin/env python3
"""The developer driver line by line: one answer per question line (blank ones too), lists with
thousands separators solved as written, a piece of a number never placed from a question, and
messages that quote at most 100 characters of a long input.

Usage: qz_cli_lines_test.py QZ_CLI"""
import json
import subprocess
import sys

QZ_CLI = sys.argv[1]
failures = []


def run(command, lines):
    text = "".join(line + "\n" for line in lines)
    out = subprocess.run([QZ_CLI, command], input=text.encode(), capture_output=True, check=True).stdout
    return [json.loads(line) for line in out.decode().splitlines()]


def check(ok, what):
    if not ok:
        failures.append(what)


EOQ = "EOQ orders per year with demand 1200, order cost 100, holding cost 6"

# Blank question lines are answered, as empty questions, so that answers line up with questions.
questions = [EOQ, "", "   ", "\t", "\r", EOQ.replace("1200", "2400")]
answers = run("ask", questions)
check(len(answers) == len(questions), f"ask: {len(answers)} answers to {len(questions)} lines")
if len(answers) == len(questions):
    for i in (1, 2, 3, 4):
        check(answers[i].get("outcome") == "UNRECOGNIZED_FORMAT" and
              answers[i].get("message") == "Type a question, e.g. one of the documented examples.",
              f"ask: blank line {i} answered {answers[i]}")
    check(answers[0].get("inputs", {}).get("demand") == 1200.0, f"ask: line 0 {answers[0]}")
    check(answers[5].get("inputs", {}).get("demand") == 2400.0, f"ask: line 5 {answers[5]}")
# A last line without a line feed still counts.
last = subprocess.run([QZ_CLI, "ask"], input=b"\n" + EOQ.encode(), capture_output=True, check=True).stdout
check(len(last.decode().splitlines()) == 2, "ask: a last line without a line feed")

# Every command answers every line, blank ones too, so that the n-th answer is the n-th line's.
EOQ_REQUEST = '{"key":"ie_eoq","inputs":{"demand":1200,"order_cost":100,"holding_cost":6}}'
for command in ("solve", "figures", "search"):
    for blank in ("", "   ", "\t", "\r"):
        lines = [EOQ_REQUEST if command != "search" else "eoq", blank, EOQ_REQUEST if command != "search" else "eoq"]
        answers = run(command, lines)
        check(len(answers) == 3, f"{command}: {len(answers)} answers to 3 lines with {blank!r} between")
        if len(answers) == 3:
            check(answers[0] == answers[2], f"{command}: the lines around a blank one answered apart")
            if command == "solve":
                check(answers[1].get("outcome") == "UNRECOGNIZED_FORMAT", f"solve: blank line {answers[1]}")
            if command == "figures":
                check(answers[1] == [] and len(answers[0]) > 0, f"figures: blank line {answers[1]}")

# Lists with thousands separators. Exponential smoothing with alpha 0.2 in exact fractions:
# 1000, 1000, 1200, 1560 and 1200, 1200, 1230, 1284.
SMOOTHING = '{"key":"ie_exponential_smoothing","inputs":{"data":"%s","alpha":0.2}}'
lists = [
    ("[1,000, 2,000, 3,000]", [1000.0, 1000.0, 1200.0, 1560.0]),
    ("1,200, 1,350, 1,500", [1200.0, 1200.0, 1230.0, 1284.0]),
    ("1,200; 1,350; 1,500", [1200.0, 1200.0, 1230.0, 1284.0]),
    ("1,000,2,000,3,000", [1000.0, 1000.0, 1200.0, 1560.0]),
    ("100,200,300", [100.0, 100.0, 120.0, 156.0]),
    ("1,2,3", [1.0, 1.0, 1.2, 1.56]),
]
for (text, forecasts), answer in zip(lists, run("solve", [SMOOTHING % text for text, _ in lists])):
    values = dict((row[0], row[1]) for row in answer.get("values", []))
    check(answer.get("outcome") == "SOLVED" and values.get("forecasts") == forecasts,
          f"solve: data {text!r} gave {answer}")

# The reader: a list with separators, and pieces of numbers.
read = run("ask", [
    "ABC analysis with values = [90,000, 15,000, 5,000, 2,000]",
    "EOQ with annual demand 1 200 300, order cost 100, holding cost 6",
    "EOQ orders per year with demand 12,00, order cost 100, holding cost 6",
    "Break-even point with fixed cost 1,20,000, price 25 per unit and variable cost 15 per unit",
    "EOQ orders per year with demand 12\u200b00, order cost 100, holding cost 6",
])
check(read[0].get("inputs") == {"annual_values": [90000, 15000, 5000, 2000]}, f"ask: ABC list {read[0]}")
for answer, symbol, written in ((read[1], "demand", "1 200 300"), (read[2], "demand", "12,00"),
                                (read[3], "fixed_cost", "1,20,000")):
    check(symbol not in answer.get("inputs", {}) and answer.get("outcome") != "SOLVED" and
          f"'{written}' is not read as a number" in answer.get("message", ""), f"ask: {written!r} gave {answer}")
check(read[4].get("outcome") == "SOLVED" and read[4].get("inputs", {}).get("demand") == 1200.0,
      f"ask: a zero-width space inside 1200 gave {read[4]}")

# A refusal quotes at most 100 characters of the input it names, then "…".
long_x = "x" * 50000
refusals = [
    {"key": "ie_eoq", "inputs": {"demand": long_x, "order_cost": 100, "holding_cost": 6}},
    {"key": "ie_eoq", "inputs": {"demand": "x" * 500000, "order_cost": 100, "holding_cost": 6}},
    {"key": "ie_eoq", "inputs": {"demand": [1] * 100000, "order_cost": 100, "holding_cost": 6}},
    {"key": "ie_eoq", "inputs": {long_x: 1, "order_cost": 100, "holding_cost": 6}},
    {"key": long_x, "inputs": {}},
    {"key": "ie_exponential_smoothing", "inputs": {"data": "[1, " + long_x + "]", "alpha": 0.2}},
    {"key": "ie_exponential_smoothing", "inputs": {"data": [1, long_x], "alpha": 0.2}},
    {"key": "ie_standard_time", "inputs": {"observed_times": [4.2], "rating": 1, "allowance": 0.1, "basis": long_x}},
    {"key": "ie_mtbf_confidence", "inputs": {"total_time": 10000, "failures": "é" * 50000, "confidence": 0.9,
                                             "test": "time"}},
]
for request, answer in zip(refusals, run("solve", [json.dumps(r) for r in refusals])):
    message = answer.get("message", "")
    check(answer.get("outcome") == "INVALID_INPUT" and "\u2026" in message and len(message) < 400,
          f"solve: a refusal of {len(json.dumps(request))} characters answered {len(message)}: {message[:200]}")
check(run("solve", [json.dumps(refusals[-1])])[0]["message"].count("é") == 100, "solve: 100 characters of é")

for f in failures:
    print(f, file=sys.stderr)
sys.exit(1 if failures else 0)
