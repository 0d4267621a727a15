#!/usr/bin/env python3
"""Key storm: the program's window (the vornik-probe harness) under a virtual display, given real X
key events from a fixed seed for a bounded time in every kind of text field (the question box,
the search box, a form's number fields and its list field), with Escape, Ctrl+K, Ctrl+Z, Ctrl+Y,
Ctrl+A, Backspace, Enter, Reset, typing and window resizes mixed in. The program must stay alive,
report nothing on its standard error (the sanitizer build reports memory and undefined-behaviour
faults there), and every field must hold what the keys typed into it made.

    key_storm_test.py PROBE OUT_DIR     (run under xvfb-run)

Fixed sequences first: the search box's Escape followed by an undo (which once wrote outside the
toolkit's buffer), Reset followed by an undo, undo and redo of typing, Ctrl+A within one frame,
and fast key presses (N presses a few milliseconds apart make N edits)."""
import os
import random
import sys
import time

from probe_driver import Probe, check, click, failures, finish, key, type_text, window_id, xdo

PROBE, OUT = sys.argv[1], sys.argv[2]
os.makedirs(OUT, exist_ok=True)
STORM_SECONDS = 15
CAPABILITY = "ie_exponential_smoothing"
EXAMPLE = {"data": "142, 153, 136, 150", "alpha": "0.2", "initial_forecast": "140"}
WIDTH, HEIGHT = 1320, 860
QUESTION_BOX, ELSEWHERE, RESET = (500, 22), (800, 640), (530, 507)  # at WIDTH x HEIGHT, page at its top

stderr_path = os.path.join(OUT, "stderr.txt")
stderr = open(stderr_path, "w")
probe = Probe(PROBE, "--theme", "light", "--open", "industrial_engineering/" + CAPABILITY, stderr=stderr)
probe.expect("frame 1", timeout=120)
wid = window_id()


def text_of(s, field):
    if field == "question":
        return s["question"]
    if field == "search":
        return s["search_text"]
    return s.get("form", {}).get(field)


def expect_text(field, want, what):
    probe.wait_for(lambda s: text_of(s, field) == want, "%s: %s holds %r" % (what, field, want), timeout=15)


def open_page():
    """The capability page afresh, computed, scrolled to its top."""
    probe.send("open " + CAPABILITY)
    probe.wait_for(lambda s: s.get("key") == CAPABILITY and not s["computing"], "the page opens", timeout=60)
    time.sleep(0.3)


def focus(field):
    """The caret into the field, its text selected."""
    if field == "question":
        click(wid, *QUESTION_BOX)
    elif field == "search":
        key("ctrl+k")
    else:
        if probe.state().get("key") != CAPABILITY:
            open_page()
        probe.send("focus " + field)
        time.sleep(0.3)
    key("ctrl+a")


def fast_keys(name, n, gap_ms=5):
    xdo("key", "--delay", str(gap_ms), *([name] * n))
    time.sleep(0.2)


def sanitizer_report():
    stderr.flush()
    text = open(stderr_path).read()
    for mark in ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer", "SUMMARY:"):
        if mark in text:
            return text[text.index(mark):][:2000]
    return None


def run():
    open_page()

    # 1. The search box emptied by Escape, then an undo: the toolkit's undo records of "cost" must not
    #    be replayed into the empty text.
    key("ctrl+k")
    type_text("cost")
    click(wid, *ELSEWHERE)
    key("ctrl+k")
    key("Escape")
    key("ctrl+k")
    key("ctrl+z")
    type_text("eoq")
    expect_text("search", "eoq", "Escape empties the search box and leaves nothing to undo")
    check(probe.p.poll() is None, "alive after the search box's Escape and undo")

    # 2. Undo and redo of typing, one character each.
    focus("question")
    type_text("abc")
    key("ctrl+z")
    expect_text("question", "ab", "Ctrl+Z takes back the last character")
    key("ctrl+y")
    expect_text("question", "abc", "Ctrl+Y puts it back")

    # 3. Reset puts the worked example back, and an undo afterwards has nothing of the old text to replay.
    focus("data")
    type_text("1, 2")
    focus("alpha")
    type_text("0.7")
    click(wid, *RESET)
    probe.wait_for(lambda s: s.get("form") == EXAMPLE, "Reset puts the worked example back")
    probe.send("focus alpha")
    time.sleep(0.3)
    key("End")
    key("ctrl+z")
    key("ctrl+z")
    type_text("5")
    expect_text("alpha", "0.25", "an undo after Reset changes nothing")

    # 4. Fast keys: N presses a few milliseconds apart make N edits.
    focus("search")
    type_text("abcdefghijkl")
    fast_keys("BackSpace", 10)
    expect_text("search", "ab", "ten Backspaces 5 ms apart delete ten characters")
    focus("data")
    type_text("1, 2, 3, 4, 5, 6, 7, 8")
    fast_keys("BackSpace", 20)
    expect_text("data", "1,", "twenty Backspaces 5 ms apart in the list field delete twenty characters")
    fast_keys("3", 12, gap_ms=3)
    expect_text("data", "1," + "3" * 12, "twelve presses of one key 3 ms apart type twelve characters")
    xdo("key", "ctrl+a")  # pressed and released within one frame
    type_text("7")
    expect_text("data", "7", "Ctrl+A pressed and released at once selects the whole text")

    # 5. The storm: random keys into random fields, each run of keys checked where its result is
    #    plain, and every field checked to work afterwards.
    rng = random.Random(28)
    FIELDS = ["question", "search", "data", "alpha", "initial_forecast"]
    ALPHABET = "abcdefghijklmnopqrstuvwxyz0123456789 ,."
    storm_end = time.monotonic() + STORM_SECONDS
    runs = 0
    while time.monotonic() < storm_end and probe.p.poll() is None:
        runs += 1
        field = rng.choice(FIELDS)
        focus(field)
        text = "".join(rng.choice(ALPHABET) for _ in range(rng.randint(1, 12))).strip() or "x"
        type_text(text)
        known = True  # whether `text` is what the field must hold
        for _ in range(rng.randint(2, 6)):
            op = rng.choice(["type", "type", "backspace", "select_type", "undo", "redo", "escape", "enter", "ctrl_k",
                             "resize", "reset"])
            if op == "type":
                word = "".join(rng.choice(ALPHABET) for _ in range(rng.randint(1, 6)))
                xdo("type", "--delay", "4", word)
                text += word
            elif op == "backspace":
                n = rng.randint(1, 8)
                fast_keys("BackSpace", n, gap_ms=rng.choice([2, 5, 12]))
                text = text[:max(0, len(text) - n)]
            elif op == "select_type":
                xdo("key", "ctrl+a")
                text = "".join(rng.choice(ALPHABET) for _ in range(rng.randint(1, 5)))
                xdo("type", "--delay", "4", text)
            elif op in ("undo", "redo"):
                for _ in range(rng.randint(1, 4)):
                    xdo("key", "ctrl+z" if op == "undo" else "ctrl+y")
                known = False
            elif op == "resize":
                xdo("windowsize", wid, str(rng.randint(760, 1300)), str(rng.randint(520, 850)))
                time.sleep(0.2)
                xdo("windowsize", wid, str(WIDTH), str(HEIGHT))
                time.sleep(0.2)
            else:
                # Escape, Enter, Ctrl+K and Reset move the focus or change the page: the run ends.
                known = False
                if op == "escape":
                    xdo("key", "Escape")
                elif op == "enter":
                    xdo("key", "Return")
                elif op == "ctrl_k":
                    xdo("key", "ctrl+k")
                    xdo("type", "--delay", "4", "kan")
                elif probe.state().get("key") == CAPABILITY:
                    click(wid, *RESET)
                break
        if known:
            expect_text(field, text, "storm run %d" % runs)
        time.sleep(0.2)
        if probe.state().get("key") != CAPABILITY:
            open_page()
        focus(field)
        token = "ok%d" % runs
        type_text(token)
        expect_text(field, token, "storm run %d, afterwards" % runs)
        if failures:
            break
    print("storm: %d runs of keys" % runs)


try:
    run()
except AssertionError as e:  # the program stopped answering
    check(False, str(e))
alive = probe.p.poll() is None
check(alive, "the program is alive after the keys")
if alive:
    probe.shot(os.path.join(OUT, "after-storm.png"))
    probe.quit()
    ended, how = probe.ended_normally()
    check(ended, "the program ends normally (%s)" % how)
report = sanitizer_report()
check(report is None, "no sanitizer report" + ("" if report is None else ":\n" + report))
finish()
