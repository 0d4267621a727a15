#!/usr/bin/env python3
"""How much of each continuous sweep is left undrawn, for the worked examples and generated requests.

    python3 industrial-engineering/bench/figures_undrawn.py build/bin/qz-cli \
        build/industrial-engineering/documents/industrial_engineering.json [--over 0.3] [--list]

The requests: every capability's worked example, and the same with one number input at a time
moved towards each of its bounds (times 1e-3 and 1e3; a fraction in (0, 1) also a thousand times
nearer 0 and 1; a whole number times 10 and 1,000), kept where `qz-cli solve` answers SOLVED.
A sweep is continuous where its curve is drawn as a path (not a walk over whole values, whose
points are dots by design). Its undrawn share is the part of the path's horizontal extent that no
drawn segment covers (a riser, its pixel column): lone points, and the places the pen is lifted. Prints the counts (and
how many of those over the share say in their caption that the figure's solves ran out) and, with --list, each sweep
over the share.
"""
import ast
import json
import re
import subprocess
import sys


def worked_examples(document):
    model = json.load(open(document))
    for proc in model["procedures"]:
        example = proc.get("structured_example") or ""
        try:
            call = ast.parse(example.strip(), mode="eval").body
        except SyntaxError:
            continue
        if not isinstance(call, ast.Call) or not call.args:
            continue
        try:
            key = ast.literal_eval(call.args[0])
            inputs = {kw.arg: ast.literal_eval(kw.value) for kw in call.keywords if kw.arg}
        except ValueError:
            continue
        yield {"key": key, "inputs": inputs}


def near_bounds(request):
    for name, value in request["inputs"].items():
        if isinstance(value, bool) or not isinstance(value, (int, float)):
            continue
        moved = [value * 1e-3, value * 1e3]
        if isinstance(value, int):
            moved = [value * 10, value * 1000]
        elif 0 < value < 1:
            moved += [value / 1000, 1 - (1 - value) / 1000]
        for v in moved:
            inputs = dict(request["inputs"])
            inputs[name] = v
            yield {"key": request["key"], "inputs": inputs}


def run(cli, command, requests):
    text = "".join(json.dumps(r) + "\n" for r in requests)
    out = subprocess.run([cli, command], input=text, capture_output=True, text=True, check=True).stdout
    return [json.loads(line) for line in out.splitlines()]


def undrawn_share(svg):
    """The undrawn share of the curve paths of one figure, or None where it draws no path."""
    paths = re.findall(r'<path class="qzp-c[^"]*" d="([^"]*)"', svg)
    if not paths:
        return None
    covered, lo, hi = [], float("inf"), float("-inf")
    for d in paths:
        pen = None
        for op, x, y in re.findall(r"([ML])\s*(-?[\d.]+),(-?[\d.]+)", d):
            x = float(x)
            lo, hi = min(lo, x), max(hi, x)
            if op == "L" and pen is not None:
                # A riser (a band's column, a step) covers its pixel column.
                covered.append((min(pen, x), max(pen, x)) if pen != x else (x - 0.5, x + 0.5))
            pen = x
    if not hi > lo:
        return None
    covered.sort()
    drawn, end = 0.0, lo
    for a, b in covered:
        a = max(a, end)
        if b > a:
            drawn += b - a
            end = b
    return 1 - drawn / (hi - lo)


def main():
    cli, document = sys.argv[1], sys.argv[2]
    over = float(sys.argv[sys.argv.index("--over") + 1]) if "--over" in sys.argv else 0.3
    examples = list(worked_examples(document))
    generated = [r for e in examples for r in near_bounds(e)]
    answers = run(cli, "solve", generated)
    generated = [r for r, a in zip(generated, answers) if a.get("outcome") == "SOLVED"]
    for name, requests in (("worked examples", examples), ("generated near bounds", generated)):
        sweeps = undrawn = ran_out = 0
        listed = []
        for request, figures in zip(requests, run(cli, "figures", requests)):
            for number, figure in enumerate(figures, 1):
                if " runs from " not in figure["caption"] or "whole values" in figure["caption"]:
                    continue
                share = undrawn_share(figure["svg"])
                if share is None:
                    continue
                sweeps += 1
                if share > over:
                    undrawn += 1
                    said = "ran out first" in figure["caption"]
                    ran_out += said
                    listed.append(f"  {share:.0%} figure {number}{' (solves ran out)' if said else ''}: "
                                  f"{json.dumps(request)[:160]}")
        print(f"{name}: {len(requests)} requests, {sweeps} continuous sweeps, {undrawn} over {over:.0%} undrawn"
              f" ({ran_out} of them where the caption says the solves ran out)")
        if "--list" in sys.argv:
            print("\n".join(listed))


if __name__ == "__main__":
    main()
