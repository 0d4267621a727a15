#!/usr/bin/env python3
"""Checks the README's checkable claims against the programs they describe: each claim is quoted
from the README (the check fails when the README no longer says it, so that a changed claim is
checked anew) and then tried: command lines, the order the options win in, the texts printed, the
exit statuses, what `--ask` and `--open` open (through the window's test harness under a virtual
display) and the developer tools' command lines.

    scripts/check_readme.py BUILD_BIN_DIR     (under xvfb-run; the test readme_claims runs it)

Each claim prints "ok" or "FAIL" and what was found; the exit status is 1 when any failed."""
import json
import os
import re
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BIN = sys.argv[1]
sys.path.insert(0, os.path.join(ROOT, "desktop", "tools"))
from probe_driver import Probe  # noqa: E402

README = re.sub(r"\s+", " ", open(os.path.join(ROOT, "README.md"), encoding="utf-8").read())
failures = []


def claim(quote, ok, found=""):
    """One claim: `quote` must be in the README, and `ok` true of the program."""
    said = re.sub(r"\s+", " ", quote) in README
    good = said and ok
    print(("ok   " if good else "FAIL ") + quote + ("" if said else "   [not in the README]") +
          ("" if good or not said else "   [found: %s]" % found), flush=True)
    if not good:
        failures.append(quote)


def run(*args, stdin=None, env=None):
    p = subprocess.run([os.path.join(BIN, args[0]), *args[1:]], input=stdin, capture_output=True, text=True,
                       timeout=120, env=env)
    return p.returncode, p.stdout, p.stderr


def window(*args, until, what):
    """The window's state (the probe's) once `until` holds of it, started with `args`."""
    probe = Probe(os.path.join(BIN, "vornik-probe"), *args)
    try:
        probe.expect("frame 1", timeout=60)
        end = time.monotonic() + 30
        s = probe.state()
        while not until(s) and time.monotonic() < end:
            time.sleep(0.1)
            s = probe.state()
        time.sleep(0.5)  # nothing more happens on its own
        return probe.state()
    except AssertionError as e:
        return {"error": "%s: %s" % (what, e)}
    finally:
        probe.quit()


# The command line: version, help, the order the three win in, refusals.
VERSION = "vornik 1.2.0 (VORNIK Industrial Engineering and Supply Chain; model industrial_engineering version 1.0.0)"
for flag in ("-V", "--version"):
    rc, out, _ = run("vornik", flag)
    claim("`-V` or `--version` prints the program's version and the model's (`%s`)" % VERSION,
          rc == 0 and out == VERSION + "\n", "%s: %d %r" % (flag, rc, out))
for flag in ("-h", "--help"):
    rc, out, _ = run("vornik", flag)
    claim("`-h` or `--help` lists the options", rc == 0 and all(
        o in out for o in ("--ask", "--open", "--theme", "--selftest", "-V, --version", "-h, --help")), out[:200])
rc, out, _ = run("vornik", "--help", "--version", "--bogus")
claim("`--version` wins over everything else on the line", rc == 0 and out == VERSION + "\n", out[:120])
rc, out, _ = run("vornik", "--selftest", "--help", "--bogus")
claim("then `--help`", rc == 0 and out.startswith("usage: vornik"), out[:120])
rc, out, err = run("vornik", "--selftest", "--theme=dark", "--ask", "EOQ")
claim("`--selftest` prints the self-test report instead of opening the window (exit status 0 on PASS, 1 on FAIL)",
      rc == 0 and "=> PASS" in out, "%d %s" % (rc, out[-200:]))
claim("A value follows its option as the next argument or after `=` (`--theme=dark`)", rc == 0, err)
rc, out, err = run("vornik", "--selftest", "--bogus")
claim("`--selftest` wins over the window's options, but not over a mistake: `vornik --selftest --bogus` is refused",
      rc == 2 and out == "" and "--bogus" in err, "%d %r %r" % (rc, out[:80], err[:200]))
for args, mistake in ((["bogus"], "Any other argument"), (["--theme", "dark", "--theme", "light"], "an option given twice"),
                      (["--theme", "blue"], "a theme other than dark or light"),
                      (["--open", "nomodel"], "an `--open` that names no model or capability"),
                      (["--open", "industrial_engineering/ie_nothing"], "an `--open` that names no model or capability"),
                      (["--ask"], "an option without its value (`--ask` last"),
                      (["--ask", "--theme", "light"], "or `--ask --theme light`)")):
    rc, out, err = run("vornik", *args)
    claim(mistake, rc == 2 and out == "" and "usage: vornik" in err and "Try 'vornik --help'" in err,
          "%s: %d %r" % (args, rc, err[:200]))
claim("each mistake is named on the standard error stream with the usage and a hint, and the exit status is 2", True)
env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
rc, out, err = run("vornik", env=env)
claim('A window that cannot open (no display) gives "VORNIK could not open its window: ..." and status 1',
      rc == 1 and err.startswith("VORNIK could not open its window: "), "%d %r" % (rc, err[:200]))

# What --ask and --open open in the window.
q = "EOQ orders per year with demand 1200, order cost 100, holding cost 6"
s = window("--ask", q, until=lambda s: s.get("outcome"), what=q)
values = s.get("values", {})
claim('`--ask "%s"` opens the window with that question read and answered (6 orders a year of 200 units)' % q,
      s.get("key") == "ie_eoq" and s.get("outcome") == "SOLVED" and values.get("Q") == "200.0" and
      values.get("orders_per_year") == "6.0", s)
q = "Break-even with fixed costs 10000, price 25, variable cost 15"
s = window("--ask", q, until=lambda s: s.get("page") == "capability", what=q)
claim('a question that names no result, as `--ask "%s"`, opens the form filled with its three values, to be answered '
      'with Compute' % q,
      s.get("key") == "ie_break_even" and s.get("request_counter") == 0 and "outcome" not in s and
      s.get("form", {}).get("fixed_cost") == "10000" and s.get("form", {}).get("price") == "25" and
      s.get("form", {}).get("variable_cost") == "15", s)
q = "EOQ with demand 1200"
s = window("--ask", q, until=lambda s: s.get("page") == "capability", what=q)
form = s.get("form", {})
claim("a question's reading fills the form with the values read and leaves its other inputs empty",
      s.get("key") == "ie_eoq" and form.get("demand") == "1200" and form.get("order_cost") == "" and
      form.get("holding_cost") == "", s)
s = window("--theme", "dark", "--open", "industrial_engineering/ie_eoq", until=lambda s: s.get("outcome"),
           what="--open")
claim("`--open industrial_engineering/ie_eoq` opens a capability and computes its worked example",
      s.get("key") == "ie_eoq" and s.get("outcome") == "SOLVED" and s.get("request_counter") == 1, s)
claim("`--theme dark` or `--theme light` chooses the theme", s.get("dark") is True, s)
s = window("--theme", "light", "--open", "industrial_engineering", until=lambda s: s.get("page") == "model",
           what="--open model")
claim("`--open industrial_engineering` the model's overview", s.get("page") == "model" and s.get("dark") is False, s)
q = "Break-even with fixed costs 10000, price 25, variable cost 15"
s = window("--open", "industrial_engineering/ie_eoq", "--ask", q, until=lambda s: s.get("page") == "capability",
           what="--ask and --open")
claim("`--ask` wins over `--open`", s.get("key") == "ie_break_even", s)

# The question reader's claims the window and qz-cli share.
def ask(question):
    _, out, _ = run("qz-cli", "ask", stdin=question + "\n")
    return json.loads(out)


r = ask("Moving average forecast for week 8 with data = [12, 15, 14, 16, 18, 17, 20], periods = 3.")
claim('A number that names a period ("forecast for week 8") is placed in no input and named, and the question is '
      'not answered', r.get("outcome") != "SOLVED" and "'week 8'" in r.get("message", ""), r.get("message"))
r = ask("Service level with reorder point 120, mean demand 100, not 15 but 20 standard deviation in lead time demand")
r2 = ask("Service level with reorder point 120, mean demand 100, 20 standard deviation in lead time demand")
claim('a number the question denies ("not 0.95 but 0.99") is no value, and the one after "but" is placed in its '
      'stead, though the question is then not answered: the reader names the word "not" as one it does not read',
      r.get("inputs") == r2.get("inputs") and r2.get("outcome") == "SOLVED" and r.get("outcome") != "SOLVED" and
      "'not'" in r.get("message", ""), "%s / %s: %s" % (r.get("inputs"), r2.get("inputs"), r.get("message")))

# The developer driver and tools.
request = '{"key": "ie_eoq", "inputs": {"demand": 1200, "order_cost": 100, "holding_cost": 6}}'
rc, out, _ = run("qz-cli", "solve", stdin=request + "\n\n")
lines = out.splitlines()
claim("`build/bin/qz-cli solve` reads one solve request per line (`%s`) and prints each Answer as JSON" % request,
      rc == 0 and len(lines) == 2 and json.loads(lines[0]).get("outcome") == "SOLVED", out[:200])
claim("Each answers every line, a blank one too", len(lines) == 2, out[:200])
with tempfile.TemporaryDirectory() as d:
    rc, out, err = run("figure-pictures", d, "1.0", "ie_eoq", "heat-map")
    pngs = [f for f in os.listdir(d) if f.endswith(".png")]
    claim("`build/bin/figure-pictures DIR 1.0 ie_eoq heat-map` saves figures as PNG files in both themes into the "
          "folder DIR", rc == 0 and any("light" in f for f in pngs) and any("dark" in f for f in pngs), pngs)
    rc, out, err = run("figure-pictures", os.path.join(d, "missing"), "1.0", "ie_eoq")
    claim("which must exist (a missing one is named, status 2)", rc == 2 and "missing" in err, "%d %r" % (rc, err))

if failures:
    print("%d claim(s) failed" % len(failures))
    sys.exit(1)
print("all claims hold")
