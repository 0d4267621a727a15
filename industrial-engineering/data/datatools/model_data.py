"""Model-level data: identity, index topics, quantity kinds, reader labels and situation terms.

Each lives in its own file under model/ (see README.md for the line syntax of each)."""

import os
from dataclasses import dataclass, field

from .lines import read_lines

IDENTITY_FIELDS = ("model", "distribution", "version", "display", "field", "summary")


@dataclass
class ModelData:
    identity: dict = field(default_factory=dict)
    topics: list = field(default_factory=list)   # index topics, in display order
    kinds: dict = field(default_factory=dict)    # name -> {"dim", "unit"[, "difference"]}
    labels: dict = field(default_factory=dict)   # phrase -> [kind, role]
    terms: dict = field(default_factory=dict)    # the seven tables of situation terms


def _read_identity(path, data):
    for line in read_lines(path):
        if line.field in IDENTITY_FIELDS:
            if line.field in data.identity:
                line.fail(f"{line.field} is given twice")
            data.identity[line.field] = line.value
        elif line.field == "topic":
            if line.value in data.topics:
                line.fail(f"topic {line.value!r} is listed twice")
            data.topics.append(line.value)
        else:
            line.fail(f"unknown field {line.field!r}")
    for name in IDENTITY_FIELDS:
        if name not in data.identity:
            raise SystemExit(f"{path}: {name} is missing")


def _read_kinds(path, data):
    # NAME UNIT m l t i T n J a [difference]
    for line in read_lines(path):
        words = line.value.split()
        difference = words[-1:] == ["difference"]
        if difference:
            words = words[:-1]
        if len(words) != 9:
            line.fail("write a kind as: NAME UNIT and eight exponents [difference]")
        if line.field in data.kinds:
            line.fail(f"kind {line.field} is listed twice")
        data.kinds[line.field] = {"difference": difference, "dim": words[1:], "unit": words[0]}


def _read_labels(path, data):
    # KIND ROLE phrase words
    for line in read_lines(path):
        words = line.value.split(None, 1)
        if len(words) != 2:
            line.fail("write a label as: KIND ROLE phrase")
        role, phrase = words
        if phrase in data.labels:
            line.fail(f"label {phrase!r} is listed twice")
        data.labels[phrase] = [line.field, role]


def _number(text, line):
    try:
        return int(text)
    except ValueError:
        try:
            return float(text)
        except ValueError:
            line.fail(f"{text!r} is not a number")


def _read_terms(path, data):
    terms = {"context": [], "implied": [], "kind_tags": {}, "refine": [],
             "role_default_tags": [], "sign": [], "unsupported": []}
    for line in read_lines(path):
        f, v = line.field, line.value
        if f == "context":
            words = v.split(None, 1)
            if len(words) != 2:
                line.fail("write a context row as: context TAG phrase")
            terms["context"].append({"phrase": words[1], "tag": words[0]})
        elif f == "implied":
            words = v.split(None, 4)
            if len(words) != 5:
                line.fail("write an implied value as: implied KIND ROLE UNIT VALUE phrase")
            kind, role, unit, value, phrase = words
            terms["implied"].append({"kind": kind, "phrase": phrase, "role": role,
                                     "unit": unit, "value": _number(value, line)})
        elif f == "kind_tag":
            words = v.split()
            if len(words) != 2:
                line.fail("write a kind tag as: kind_tag KIND TAG")
            terms["kind_tags"][words[0]] = words[1]
        elif f == "refine":
            terms["refine"].append(v)
        elif f == "role_default_tag":
            terms["role_default_tags"].append(v)
        elif f == "sign":
            terms["sign"].append(v)
        elif f == "unsupported":
            terms["unsupported"].append(v)
        else:
            line.fail(f"unknown field {f!r}")
    data.terms = terms


def read_model_data(directory):
    """The model-level data of the files in `directory` (model.txt, kinds.txt, labels.txt,
    terms.txt)."""
    data = ModelData()
    _read_identity(os.path.join(directory, "model.txt"), data)
    _read_kinds(os.path.join(directory, "kinds.txt"), data)
    _read_labels(os.path.join(directory, "labels.txt"), data)
    _read_terms(os.path.join(directory, "terms.txt"), data)
    return data
