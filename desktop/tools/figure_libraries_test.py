#!/usr/bin/env python3
"""The figures' libraries are loaded when the first figure is drawn, not before the first frame:
the window started under a virtual display, the libraries the process has mapped read from
/proc/PID/maps at its first frame (none of librsvg, cairo, fontconfig, Pango) and again once a
capability page has drawn its figures (librsvg among them, and the figures there).

    figure_libraries_test.py PROBE     (run under xvfb-run)"""
import sys

from probe_driver import Probe, check, finish

FIGURE_LIBRARIES = ("librsvg-2.so", "libcairo.so", "libfontconfig.so", "libpango-1.0.so")


def mapped(pid):
    with open("/proc/%d/maps" % pid) as f:
        return {line.split()[-1].rsplit("/", 1)[-1] for line in f if "/" in line}


def loaded(names, libs):
    return sorted(lib for lib in FIGURE_LIBRARIES if any(n.startswith(lib) for n in names))


probe = Probe(sys.argv[1], "--theme", "light")
probe.expect("frame 1", timeout=60)
at_first_frame = loaded(mapped(probe.p.pid), FIGURE_LIBRARIES)
check(at_first_frame == [], "no figure library is loaded at the first frame (loaded: %s)" % at_first_frame)

probe.send("open ie_eoq")
s = probe.wait_for(lambda s: s.get("key") == "ie_eoq" and not s.get("computing") and s.get("figures", 0) > 0,
                   "the EOQ page draws its figures", timeout=60)
after_figures = loaded(mapped(probe.p.pid), FIGURE_LIBRARIES)
check("librsvg-2.so" in after_figures and "libcairo.so" in after_figures,
      "the figures' libraries are loaded once figures are drawn (loaded: %s)" % after_figures)
probe.quit()
ended, how = probe.ended_normally()
check(ended, "the program ends normally, no leak reported (%s)" % how)
finish()
