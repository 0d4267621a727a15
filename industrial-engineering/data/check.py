#!/usr/bin/env python3
"""Checks the three documents that generate.py wrote: the counts of the model document, the
agreement of the capability and index documents with it, documented questions that the reader
can learn from, and well-formed formula trees.

usage: check.py DOCUMENTS_DIR
"""

import json
import os
import sys

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from datatools.checks import check_documents  # noqa: E402
from datatools.documents import CAPABILITY_DOCUMENT, INDEX_DOCUMENT, MODEL_DOCUMENT  # noqa: E402


def load(directory, name):
    with open(os.path.join(directory, name), encoding="utf-8") as handle:
        return json.load(handle)


def main(argv):
    if len(argv) != 2:
        print("usage: check.py DOCUMENTS_DIR", file=sys.stderr)
        return 2
    directory = argv[1]
    model_text = open(os.path.join(directory, MODEL_DOCUMENT), "rb").read()
    if not model_text.isascii():
        print("check.py: the model document must be ASCII", file=sys.stderr)
        return 1
    faults, progress = check_documents(load(directory, MODEL_DOCUMENT),
                                      load(directory, CAPABILITY_DOCUMENT),
                                      load(directory, INDEX_DOCUMENT))
    for fault in faults:
        print(fault)
    sys.stdout.flush()
    if faults:
        print(f"check.py: {len(faults)} faults", file=sys.stderr)
        return 1
    print("check.py: the documents are sound; totals so far against the finished model:")
    for line in progress:
        print(f"  {line}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
