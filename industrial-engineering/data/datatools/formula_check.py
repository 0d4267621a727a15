"""The check that every formula tree must pass before it is typeset, and the statistics of a
set of trees (which tags, widths, fences, accents and big operators occur, and how deep)."""

import json
import math
from collections import Counter

TEXT_TAGS = set("iknoprt")


def _compact(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def _is_node(v):
    return isinstance(v, list) and len(v) >= 1 and isinstance(v[0], str)


def check_formula_node(v):
    """None when `v` is a well-formed formula tree, else the error text."""
    if not _is_node(v):
        return f"not a node: {_compact(v)}"
    tag, args = v[0], v[1:]
    n = len(args)
    arity = f"unknown node {tag} with {n} arguments"
    if tag == "^_":
        if n != 3:
            return arity
        return _nodes(args)
    if len(tag) != 1:
        return arity
    if tag == "g":
        if n < 1 or not isinstance(args[0], list):
            return "g: row"
        return _nodes(args[0])
    if tag in TEXT_TAGS:
        if n < 1 or not isinstance(args[0], str):
            return f"{tag}: text"
        return None
    if tag == "s":
        x = args[0] if n else None
        if n < 1 or isinstance(x, bool) or not isinstance(x, (int, float)) or not math.isfinite(x):
            return "s: em"
        return None
    if tag in "_^":
        return arity if n != 2 else _nodes(args)
    if tag == "f":
        return arity if n < 2 else _nodes(args[:2])
    if tag == "q":
        if n < 1:
            return arity
        return _nodes(args[:2])
    if tag == "L":
        if n != 3:
            return arity
        if not isinstance(args[0], str):
            return "L: text"
        return _nodes([a for a in args[1:] if a is not None])
    if tag == "d":
        if n != 3:
            return arity
        if not isinstance(args[0], str) or not isinstance(args[1], str):
            return "d: text"
        return check_formula_node(args[2])
    if tag == "a":
        if n != 2:
            return arity
        if not isinstance(args[0], str):
            return "a: text"
        return check_formula_node(args[1])
    if tag == "m":
        if n < 3:
            return arity
        if not isinstance(args[0], list):
            return "m: rows"
        for row in args[0]:
            if not isinstance(row, list):
                return "m: row"
            err = _nodes(row)
            if err:
                return err
        if not isinstance(args[1], str) or not isinstance(args[2], str):
            return "m: text"
        return None
    return arity


def _nodes(items):
    for item in items:
        err = check_formula_node(item)
        if err:
            return err
    return None


class TreeStats:
    """Counts gathered over well-formed trees."""

    def __init__(self):
        self.tags = Counter()
        self.widths = Counter()
        self.fences = Counter()
        self.accents = Counter()
        self.operators = Counter()
        self.limits = Counter()      # "none", "lower", "both", "upper"
        self.bar_flags = Counter()   # third arguments of "f", as compact JSON text
        self.root_indexes = 0
        self.max_depth = 0

    def add(self, node, depth=1):
        if node is None:
            return
        self.max_depth = max(self.max_depth, depth)
        tag, args = node[0], node[1:]
        self.tags[tag] += 1
        children = []
        if tag == "g":
            children = args[0]
        elif tag == "s":
            self.widths[float(args[0])] += 1
        elif tag == "f":
            children = args[:2]
            if len(args) > 2:
                self.bar_flags[_compact(args[2])] += 1
        elif tag == "q":
            children = args[:2]
            if len(args) > 1:
                self.root_indexes += 1
        elif tag == "L":
            self.operators[args[0]] += 1
            lower, upper = args[1] is not None, args[2] is not None
            self.limits["both" if lower and upper else "lower" if lower else
                        "upper" if upper else "none"] += 1
            children = [a for a in args[1:] if a is not None]
        elif tag == "d":
            self.fences[(args[0], args[1])] += 1
            children = [args[2]]
        elif tag == "a":
            self.accents[args[0]] += 1
            children = [args[1]]
        elif tag == "m":
            children = [cell for row in args[0] for cell in row]
        elif tag in ("_", "^", "^_"):
            children = args
        for child in children:
            self.add(child, depth + 1)
