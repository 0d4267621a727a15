#!/usr/bin/env python3
"""The window's figures read as figure-pictures draws them: under a virtual display of the size
given, the window opens capabilities, scrolls each figure into view and takes a screenshot; every
numeric tick label of the figure's own SVG is cut from the screenshot where the figure puts it and
read by tesseract, and so is the same label of the figure drawn as figure-pictures draws it at the
size shown (the probe's `reference`). A label passes when the window's reads as its SVG text, or,
where tesseract cannot read even the reference right, as the reference's; a digit blurred into
another ("60" read "68") fails it. The screenshots and crops go to OUT_DIR for a person to look at.

    figure_ocr_test.py PROBE OUT_DIR WIDTH HEIGHT     (run under xvfb-run at WIDTH x HEIGHT)"""
import json
import os
import re
import subprocess
import sys
import time
import xml.etree.ElementTree as ET

from probe_driver import Probe, check, finish

PROBE, OUT, W, H = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
os.makedirs(OUT, exist_ok=True)

# Pages whose figures have numeric ticks of several kinds: whole numbers, decimals below one,
# thousands.
KEYS = ("ie_eoq", "ie_mm1_queue")
SVG = "{http://www.w3.org/2000/svg}"
# A tick label: a number as the axes write it.
NUMBER = re.compile(r"^[-+]?[0-9][0-9,]*(\.[0-9]+)?(e[-+]?[0-9]+)?%?$")
# The style sheet's tick text: monospace (DejaVu Sans Mono advances 0.602 em) at 14 units.
FONT, ADVANCE = 14.0, 0.602
# What tesseract may read a tick label as: digits and the marks of numbers, so that a blurred digit
# is read as another digit rather than as a letter.
ALLOWED = "0123456789.,-+e%"
# Each crop is enlarged to this height before it is read (tesseract reads glyphs of 20 to 30 pixels
# best); at most this share of the labels may be unreadable even on the reference.
READ_HEIGHT, MOST_UNREAD = 32, 0.15


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    parts = data.split(maxsplit=4)
    assert parts[0] == b"P6" and parts[3] == b"255", "not a binary 8-bit PPM"
    w, h = int(parts[1]), int(parts[2])
    return w, h, parts[4][: w * h * 3]


def cubic(t):
    """Keys' cubic convolution kernel (a = -0.5), as image libraries enlarge with it."""
    t = abs(t)
    if t < 1:
        return 1.5 * t ** 3 - 2.5 * t ** 2 + 1
    if t < 2:
        return -0.5 * t ** 3 + 2.5 * t ** 2 - 4 * t + 2
    return 0.0


def taps(n_in, n_out):
    """For each output position of a line enlarged from n_in to n_out: (first input, weights)."""
    out = []
    for o in range(n_out):
        centre = (o + 0.5) * n_in / n_out - 0.5
        first = int(centre) - 1 if centre >= 0 else -2
        ws = [cubic(centre - (first + k)) for k in range(4)]
        total = sum(ws)
        out.append((first, [w / total for w in ws]))
    return out


def enlarged(grey, w, h, height):
    """A grey image of w x h enlarged to `height` rows (width in proportion), by cubic convolution."""
    nw = max(1, round(w * height / h))
    across = taps(w, nw)
    rows = []
    for y in range(h):
        line = grey[y * w:(y + 1) * w]
        rows.append([sum(wt * line[min(w - 1, max(0, first + k))] for k, wt in enumerate(ws)) for first, ws in across])
    out = bytearray()
    for first, ws in taps(h, height):
        picked = [rows[min(h - 1, max(0, first + k))] for k in range(4)]
        for x in range(nw):
            v = sum(wt * picked[k][x] for k, wt in enumerate(ws))
            out.append(0 if v < 0 else 255 if v > 255 else int(v + 0.5))
    return nw, height, bytes(out)


def crop(image, box, margin=12):
    """The box (x0, y0, x1, y1, in pixels) of an image in grey, enlarged to READ_HEIGHT, in a white
    margin: (width, height, bytes)."""
    w, h, rgb = image
    x0, y0, x1, y1 = max(0, box[0]), max(0, box[1]), min(w, box[2]), min(h, box[3])
    grey = bytearray()
    for y in range(y0, y1):
        row = rgb[(y * w + x0) * 3:(y * w + x1) * 3]
        grey.extend((299 * row[i] + 587 * row[i + 1] + 114 * row[i + 2]) // 1000 for i in range(0, len(row), 3))
    cw, ch, pixels = enlarged(grey, x1 - x0, y1 - y0, READ_HEIGHT)
    white = b"\xff" * (cw + 2 * margin)
    body = b"".join(b"\xff" * margin + pixels[y * cw:(y + 1) * cw] + b"\xff" * margin for y in range(ch))
    return cw + 2 * margin, ch + 2 * margin, white * margin + body + white * margin


def write_pgm(path, picture):
    w, h, grey = picture
    with open(path, "wb") as f:
        f.write(b"P5\n%d %d\n255\n" % (w, h))
        f.write(grey)


def tick_labels(svg):
    """The document's width and each numeric tick text of the figure: (text, box in its units)."""
    root = ET.fromstring(svg)
    width = float(root.get("width") or root.get("viewBox").split()[2])
    labels = []
    for t in root.iter(SVG + "text"):
        if t.get("class") != "qzp-t" or t.get("transform"):
            continue
        text = "".join(t.itertext()).strip()
        if not NUMBER.match(text):
            continue
        x, y = float(t.get("x")), float(t.get("y"))
        tw = len(text) * ADVANCE * FONT
        anchor = t.get("text-anchor", "start")
        left = x - tw / 2 if anchor == "middle" else x - tw if anchor == "end" else x
        labels.append((text, (left - 3, y - 0.82 * FONT - 2, left + tw + 3, y + 0.25 * FONT + 2)))
    return width, labels


def shown(probe, n):
    """Figure n scrolled into view and drawn at the size it is shown (a figure drawn for another
    width is shown stretched until it is drawn again): its entry of `figures` then. The window is
    waited for by frames, as long as a busy machine needs, within the test's own time limit."""
    probe.send("reveal %d" % n)
    for _ in range(600):
        s = probe.state(timeout=60)  # a frame for the scroll
        probe.send("figures")
        f = json.loads(probe.expect("figures ", timeout=60)[8:])[n]
        in_view = f["y"] >= 0 and f["y"] + f["height"] <= H and f["width"] > 0
        at_size = abs(f["pixels"][0] - f["width"]) <= 1 and abs(f["pixels"][1] - f["height"]) <= 1
        if in_view and at_size and not s["computing"] and not s["rerendering"]:
            return f
        time.sleep(0.1)
    return None


def read_all(paths):
    """What tesseract reads in each crop, in one run (a page per crop, parted by form feeds): its
    model takes seconds to load."""
    listing = os.path.join(OUT, "%dx%d-crops.txt" % (W, H))
    with open(listing, "w") as f:
        f.write("\n".join(paths) + "\n")
    # One thread: tesseract's parallel loops spin for seconds on a busy machine.
    out = subprocess.run(["tesseract", listing, "stdout", "-l", "Latin", "--psm", "7", "-c",
                          "tessedit_char_whitelist=" + ALLOWED], capture_output=True, text=True, timeout=120,
                         env=dict(os.environ, OMP_THREAD_LIMIT="1"))
    check(out.returncode == 0, "tesseract reads the crops%s" % ("" if out.returncode == 0 else
                                                             ": " + out.stderr.strip()[-300:]))
    pages = out.stdout.split("\f")
    return [re.sub(r"\s+", "", pages[i]) if i < len(pages) else "" for i in range(len(paths))]


window_crops, reference_crops, expected = [], [], []
probe = Probe(PROBE, "--theme", "light", "--open", "industrial_engineering/" + KEYS[0])
probe.expect("frame 1", timeout=60)
# The frames after the first may wait for the fonts and libraries a busy machine is slow to load.
probe.state(timeout=60)
for number, key in enumerate(KEYS):
    if number > 0:
        probe.send("open " + key)
    s = probe.wait_for(lambda s: s.get("key") == key and not s["computing"] and s.get("figures", 0) > 0
                       and not s["rerendering"], "%s: its figures are drawn" % key, timeout=60)
    for n in range(s.get("figures", 0)):
        f = shown(probe, n)
        check(f is not None, "%s figure %d: scrolled into view within the %dx%d window and drawn at the size shown"
              % (key, n, W, H))
        if f is None:
            continue
        doc_width, labels = tick_labels(f["svg"])
        scale = f["width"] / doc_width
        shot = os.path.join(OUT, "%dx%d-%s-%d.ppm" % (W, H, key, n))
        probe.settled_shot(shot)
        ref = os.path.join(OUT, "%dx%d-%s-%d-reference.ppm" % (W, H, key, n))
        probe.send("reference %d %.6f %s" % (n, scale, ref))
        probe.expect("reference ")
        for image, origin, crops in ((read_ppm(shot), (f["x"], f["y"]), window_crops),
                                     (read_ppm(ref), (0.0, 0.0), reference_crops)):
            for i, (text, (x0, y0, x1, y1)) in enumerate(labels):
                box = (int(origin[0] + x0 * scale), int(origin[1] + y0 * scale),
                       int(origin[0] + x1 * scale + 1), int(origin[1] + y1 * scale + 1))
                path = os.path.join(OUT, "%dx%d-%s-%d-%d%s.pgm" % (W, H, key, n, i, "-reference" if crops is
                                                                  reference_crops else ""))
                write_pgm(path, crop(image, box))
                crops.append(path)
        expected.extend((key, f["slug"], text) for text, _ in labels)
probe.quit()
ended, how = probe.ended_normally()
check(ended, "the program ends normally (%s)" % how)

check(len(expected) >= 20, "%d tick labels found in the figures (20 at least)" % len(expected))
read = read_all(window_crops + reference_crops)
in_window, in_reference = read[:len(window_crops)], read[len(window_crops):]
misread, unread = 0, 0
for (key, slug, text), got, ref, path in zip(expected, in_window, in_reference, window_crops):
    if ref != text:
        unread += 1
        print("     %s %s: %r read as %r even on the reference" % (key, slug, text, ref))
    if got != text and got != ref:
        misread += 1
        print("     %s %s: %r read as %r in the window (%s)" % (key, slug, text, got, path))
print("     %d of %d tick labels read in the window as their SVG text" %
      (sum(got == text for (_, _, text), got in zip(expected, in_window)), len(expected)))
check(unread <= MOST_UNREAD * len(expected), "tesseract reads the reference pictures: %d of %d labels unread"
      % (unread, len(expected)))
check(misread == 0, "at %dx%d every tick label reads in the window as drawn by figure-pictures: %d of %d misread"
      % (W, H, misread, len(expected)))
finish()
