"""The three embedded documents, built from the capability records and the model-level data.

- The model document: what the engine loads into its model pack (procedures, kinds, labels,
  situation terms, documented questions). One JSON object written with sorted keys, ", " and ": "
  as separators, ASCII only.
- The capability document: what the desktop shows of each capability (name, purpose, formula as
  runs and as a tree, conditions, outputs, worked example). Compact UTF-8 JSON.
- The index document: the model's topics and their capabilities. Compact UTF-8 JSON.
"""

import glob
import json
import os
import re
from decimal import Decimal

from .capabilities import NO_TREE, parse_list_text, read_capabilities
from .lines import DataError
from .model_data import read_model_data

MODEL_DOCUMENT = "industrial_engineering.json"
CAPABILITY_DOCUMENT = "capabilities.json"
INDEX_DOCUMENT = "index.json"


def read_sources(data_dir):
    """(model data, capability records sorted by key) of the data directory."""
    model = read_model_data(os.path.join(data_dir, "model"))
    caps = []
    for path in sorted(glob.glob(os.path.join(data_dir, "capabilities", "*.txt"))):
        caps.extend(read_capabilities(path))
    seen = {}
    for cap in caps:
        if cap.key in seen:
            raise DataError(cap.where, f"{cap.key} is also defined at {seen[cap.key]}")
        seen[cap.key] = cap.where
    return model, sorted(caps, key=lambda c: c.key)


# ---- model document -------------------------------------------------------------------------

def procedure_record(cap):
    questions = [q.text for q in cap.questions]
    return {
        "key": cap.key,
        "name": cap.name,
        "method": cap.method,
        "primary": cap.primary,
        "inputs": [{"symbol": i.symbol, "kind": "number", "meaning": i.meaning,
                    "required": i.required, "type": i.type, "choices": list(i.choices),
                    "notation": list(i.notation), "verbs": list(i.verbs)}
                   for i in cap.inputs],
        "outputs": [{"symbol": o.symbol, "kind": "number", "meaning": o.meaning, "expr": None,
                     "called": list(o.called)}
                    for o in cap.outputs],
        "conditions": [],
        "equations": [],
        "assumptions": [a.text for a in cap.assumptions],
        "structured_example": cap.structured_example,
        "native": True,
        "topic": cap.topic,
        "keywords": list(cap.keywords),
        "everyday_terms": list(cap.terms),
        "templates": questions[:1],
        "questions": questions,
    }


def documented_question(cap, q):
    form = {"q": q.text, "outcome": q.outcome}
    if q.outcome == "SOLVED":
        form["key"] = cap.key
        form["inputs"] = dict(q.inputs)
        form["checks"] = [{"q": text, "inputs": dict(inputs)} for text, inputs in q.checks]
    return form


def build_model_document(model, caps):
    ident = model.identity
    return {
        "kinds": model.kinds,
        "relations": [],
        "procedures": [procedure_record(c) for c in caps],
        "labels": model.labels,
        "model": ident["model"],
        "distribution": ident["distribution"],
        "version": ident["version"],
        "terms": model.terms,
        "forms": [documented_question(c, q) for c in caps for q in c.questions],
        "skipped": [],
    }


# ---- capability document --------------------------------------------------------------------

def plain_decimal(literal):
    """A number literal as the form expects it typed: plain decimal notation, a whole number
    without a decimal point ("1.2e+06" gives "1200000", "5.0" gives "5"); a small number written
    with a negative exponent keeps its text ("5e-05"), as the model documents it."""
    if re.fullmatch(r"[0-9.]+e-[0-9]+", literal.strip()):
        return literal.strip()
    value = Decimal(literal)
    if value == value.to_integral_value():
        return str(int(value))
    return format(value.normalize(), "f")


def form_text(literal):
    """A structured-example argument as the text that prefills its form row."""
    if literal[:1] in "'\"":
        return literal[1:-1]
    if literal.startswith("["):
        items = parse_list_text(literal)
        if items is None:
            raise DataError(None, f"the example value {literal!r} is not a list")
        if items and isinstance(items[0], list):
            return "; ".join(" ".join(plain_decimal(x) for x in row) for row in items)
        return ", ".join(plain_decimal(x) for x in items)
    return plain_decimal(literal)


def index_topic(cap, model):
    family = cap.topic.split(" / ")[0]
    name = family[:1].upper() + family[1:]
    if name not in model.topics:
        raise DataError(cap.where, f"the topic family {family!r} is not one of the index topics")
    return name


def capability_record(cap):
    record = {
        "name": cap.name,
        "kind": "procedure",
        "purpose": cap.purpose,
        "eq": cap.eq,
        "math": cap.math,
        "conditions": [a.text for a in cap.assumptions],
    }
    if any(a.tree is not NO_TREE for a in cap.assumptions):
        record["cond_math"] = [None if a.tree is NO_TREE else a.tree for a in cap.assumptions]
    record["outputs"] = [{"symbol": o.symbol, "meaning": o.meaning, "unit": ""}
                         for o in cap.outputs]
    record["question"] = cap.questions[0].text if cap.questions else ""
    try:
        record["example"] = {symbol: [form_text(literal), ""] for symbol, literal in cap.example}
    except DataError as e:
        raise DataError(cap.where, str(e))
    return record


def topics(model, caps):
    """The index topics in display order, each with its capabilities sorted by key."""
    by_topic = {name: [] for name in model.topics}
    for cap in caps:
        by_topic[index_topic(cap, model)].append(cap)
    return [(name, by_topic[name]) for name in model.topics]


def build_capability_document(model, caps):
    ident = model.identity
    return {
        "id": ident["model"],
        "dist": ident["distribution"],
        "display": ident["display"],
        "version": ident["version"],
        "field": ident["field"],
        "summary": ident["summary"],
        "topics": [{"name": name, "caps": [c.key for c in members]}
                   for name, members in topics(model, caps)],
        "caps": {cap.key: capability_record(cap) for cap in caps},
        "explain": {},
    }


# ---- index document -------------------------------------------------------------------------

def build_index_document(model, caps):
    ident = model.identity
    return [{
        "id": ident["model"],
        "display": ident["display"],
        "field": ident["field"],
        "summary": ident["summary"],
        "version": ident["version"],
        "topics": [{"name": name, "caps": [[c.key, c.name, "procedure"] for c in members]}
                   for name, members in topics(model, caps)],
    }]


# ---- writing --------------------------------------------------------------------------------

def model_document_text(doc):
    return json.dumps(doc, sort_keys=True, ensure_ascii=True, separators=(", ", ": "),
                      allow_nan=False)


def compact_text(doc):
    return json.dumps(doc, ensure_ascii=False, separators=(",", ":"), allow_nan=False)


def build_all(data_dir):
    """{file name: document text} of the three documents."""
    model, caps = read_sources(data_dir)
    return {
        MODEL_DOCUMENT: model_document_text(build_model_document(model, caps)),
        CAPABILITY_DOCUMENT: compact_text(build_capability_document(model, caps)),
        INDEX_DOCUMENT: compact_text(build_index_document(model, caps)),
    }
