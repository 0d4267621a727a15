#!/usr/bin/env python3
"""Writes the industrial-engineering model's three embedded documents from the data sources.

usage: generate.py OUTPUT_DIR [DATA_DIR]

The model document (industrial_engineering.json), the capability document (capabilities.json)
and the index document (index.json) are written into OUTPUT_DIR; a file whose text is unchanged
is left alone, so that what embeds it is not rebuilt. DATA_DIR defaults to this script's folder.
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from datatools.documents import build_all  # noqa: E402
from datatools.lines import DataError  # noqa: E402


def write_if_changed(path, text):
    data = text.encode("utf-8")
    try:
        with open(path, "rb") as handle:
            if handle.read() == data:
                return
    except FileNotFoundError:
        pass
    tmp = path + ".tmp"
    with open(tmp, "wb") as handle:
        handle.write(data)
    os.replace(tmp, path)


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    out_dir = argv[1]
    data_dir = argv[2] if len(argv) == 3 else os.path.dirname(os.path.abspath(__file__))
    try:
        documents = build_all(data_dir)
    except DataError as e:
        print(f"generate.py: {e}", file=sys.stderr)
        return 1
    os.makedirs(out_dir, exist_ok=True)
    for name, text in documents.items():
        write_if_changed(os.path.join(out_dir, name), text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
