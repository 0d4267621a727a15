#!/usr/bin/env python3
"""Fails when a folder below the engine includes a header of qz-engine/src/engine/.

The engine (solve and its Answer) sits on top of the value runtime, the library modules and the
engine frame's own lower folders (reading, coercion, units, the model pack); nothing below it may
reach up into it."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent / "qz-engine" / "src"
BELOW_ENGINE = ["common", "num", "json", "py", "pymath", "pyfrac", "pympf", "pyfmt", "pyre",
                "sym", "pysym", "symparse", "expr", "lib", "units", "coerce", "pack", "embed"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"engine/', re.M)

faults = []
for folder in BELOW_ENGINE:
    for path in sorted((ROOT / folder).rglob("*")):
        if path.suffix in (".h", ".cpp") and INCLUDE.search(path.read_text(errors="replace")):
            faults.append(str(path.relative_to(ROOT)))
for f in faults:
    print(f"{f} includes a header of engine/", file=sys.stderr)
sys.exit(1 if faults else 0)
