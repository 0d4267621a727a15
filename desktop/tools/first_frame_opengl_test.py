#!/usr/bin/env python3
"""The first frame drawn by OpenGL, as on a GPU (the probe's --first-frame-by-opengl: the program
paints it with the CPU only under Mesa's software renderers), is the page as it settles. On the
home page its pixels are those of the page a second later, to within 2 in a channel (the font
atlas, rebuilt after the first frame with the other families, samples a glyph's edge a level
apart); with a question asked (--ask: answered, opening the form with a field to fill, or not read), the
central panel stands at its top in each of the first 12 frames and once the question is read, so
that the card answering it is in view from the first frame on, drawn by OpenGL or painted by the
CPU.

    first_frame_opengl_test.py PROBE OUT_DIR WIDTH HEIGHT     (run under xvfb-run at WIDTH x HEIGHT)"""
import os
import queue
import struct
import sys
import time
import zlib

from probe_driver import Probe, check, finish

PROBE, OUT, W, H = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
os.makedirs(OUT, exist_ok=True)
os.environ["LIBGL_ALWAYS_SOFTWARE"] = "1"  # llvmpipe, under which the CPU would paint the first frame
SCREEN = "%dx%d" % (W, H)
SCROLLBAR = 16  # the width of a panel's scrollbar, with its border


def pixels(path):
    """The PNG's size and rows of 8-bit RGBA (as the probe writes them), decoded here."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        if kind == b"IHDR":
            width, height = struct.unpack(">II", data[pos + 8:pos + 16])
        elif kind == b"IDAT":
            idat += data[pos + 8:pos + 8 + length]
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * 4, [], bytes(width * 4)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a, b, c = (line[i - 4] if i >= 4 else 0), prev[i], (prev[i - 4] if i >= 4 else 0)
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return (width, height), rows


def opened(*args, shot=None, by_opengl=True):
    """The probe started; the central panel's scroll at each of the first frames it drew (up to 12:
    a page that settles sooner draws fewer)."""
    extra = (["--first-frame-by-opengl"] if by_opengl else []) + (["--first-frame-shot", shot] if shot else [])
    probe = Probe(PROBE, *extra, "--theme", "light", *args)
    scrolls, first_line = [], None
    end = time.monotonic() + 60
    while len(scrolls) < 12 and time.monotonic() < end:
        try:
            line = probe.lines.get(timeout=60 if first_line is None else 2)
        except queue.Empty:
            break
        if line.startswith("scroll_at "):
            scrolls.append(float(line.split()[2]))
        elif line.startswith("frame 1"):
            first_line = line
    if first_line is None:
        first_line = probe.expect("frame 1", timeout=60)
    if by_opengl:
        check(first_line.endswith("painted_by opengl"),
              "%s: the first frame is drawn by OpenGL (%s)" % (SCREEN, first_line))
    return probe, scrolls


first, settled = os.path.join(OUT, SCREEN + "-first.png"), os.path.join(OUT, SCREEN + "-settled.png")
probe, _ = opened(shot=first)
probe.wait_for(lambda s: s["page"] == "home", SCREEN + ": the home page is open")
probe.settled_shot(settled)
probe.quit()
size_first, rows_first = pixels(first)
size_settled, rows_settled = pixels(settled)
# The central panel's scrollbar, at the window's right edge, is left out: its grab's length follows
# the height of the whole page, whose part below the window is laid out in the first frame before
# the monospace and formula families join the font atlas (at 800x600 the grab is 2 pixels longer).
# What the window shows of the page is compared everywhere else.
edge = 4 * (size_first[0] - SCROLLBAR)
apart = sum(1 for r1, r2 in zip(rows_first, rows_settled) for x, y in zip(r1[:edge], r2[:edge]) if abs(x - y) > 2)
check(size_first == size_settled and apart == 0,
      "%s: the first frame drawn by OpenGL is the home page as it settles (%s against %s, %d channels more than "
      "2 apart; %s, %s)" % (SCREEN, size_first, size_settled, apart, first, settled))

# A question answered at once, one that opens the form with a field to fill (focused, which would
# scroll itself into view) and one that is not read: the card answering it stays at the page's top
# in every one of the first frames.
QUESTIONS = (("EOQ orders per year with demand 1200, order cost 100, holding cost 6", lambda s: s.get("outcome") == "SOLVED"),
             ("EOQ with demand 1200", lambda s: s.get("key") == "ie_eoq" and s.get("active_widget")),
             ("hello", lambda s: s.get("failure") is not None))
for question, settled in QUESTIONS:
    for by_opengl in (True, False):
        how = "drawn by OpenGL" if by_opengl else "as the renderer decides"
        probe, scrolls = opened("--ask", question, by_opengl=by_opengl)
        s = probe.wait_for(settled, "%s: '%s' is read" % (SCREEN, question))
        check(scrolls and not any(scrolls), "%s, '%s', first frame %s: the first frames stand at the page's top "
              "(scrolled %s)" % (SCREEN, question, how, scrolls))
        check(s.get("scroll") == 0, "%s, '%s': the page stands at its top once read (scrolled %s)"
              % (SCREEN, question, s.get("scroll")))
        probe.quit()
finish()
