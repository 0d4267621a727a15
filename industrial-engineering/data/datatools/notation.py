"""The two compact notations of the capability records: styled text runs ("eq") and formula
trees ("math", "condmath").

Styled runs. Plain text, in which `^{...}` is a superscript run and `_{...}` a subscript run:
"Q_{BE} = F/(p - v)" gives [["Q", 0], ["BE", 2], [" = F/(p - v)", 0]]. Spaces are kept as written.

Formula trees. A small s-expression language whose nodes are the typesetter's nodes:

    [a b c]              a row, ["g", [a, b, c]]
    (tag arg ...)        the node [tag, arg, ...]; see TAG_SHAPES for what each tag takes
    atom or "text"       a leaf, classified by its text: a number gives "n", a word that starts
                         with a letter gives "i", "," ";" "." give "p", a bracket gives "r",
                         anything else "o"
    nil                  null, where a tag allows it (the limits of "L")

Atoms run until white space, a bracket, a parenthesis or a quotation mark; quoted texts take
backslash escapes for the quotation mark and the backslash.
"""

import re

from .lines import DataError

NUMBER = re.compile(r"^[0-9]+(\.[0-9]+)?([eE][+-]?[0-9]+)?$|^\.[0-9]+$")
PUNCTUATION = {",", ";", "."}
BRACKETS = {"(", ")", "[", "]", "{", "}", "⌈", "⌉", "⌊", "⌋", "|", "‖"}

TEXT_TAGS = {"i", "r", "n", "o", "p", "k", "t"}
# Argument shapes of the structural tags: "node", "text", "node?" (a node or nil), "flag" (a
# JSON number), "rows" (a list of rows of cells); a trailing "*" marks optional arguments.
TAG_SHAPES = {
    "_": ["node", "node"],
    "^": ["node", "node"],
    "^_": ["node", "node", "node"],
    "f": ["node", "node", "flag*"],
    "q": ["node", "node*"],
    "L": ["text", "node?", "node?"],
    "d": ["text", "text", "node"],
    "a": ["text", "node"],
    "m": ["rows", "text", "text", "text*"],
}


def parse_runs(text):
    """The styled runs of `eq` notation, as [text, style] pairs."""
    runs = []
    plain = []
    i = 0
    while i < len(text):
        if text[i] in "^_" and text[i + 1:i + 2] == "{":
            close = text.find("}", i + 2)
            if close < 0:
                raise DataError(None, f"unclosed {text[i]}{{ in styled text {text!r}")
            if plain:
                runs.append(["".join(plain), 0])
                plain = []
            runs.append([text[i + 2:close], 1 if text[i] == "^" else 2])
            i = close + 1
        else:
            plain.append(text[i])
            i += 1
    if plain:
        runs.append(["".join(plain), 0])
    return runs


def _tokens(text):
    i = 0
    while i < len(text):
        c = text[i]
        if c.isspace():
            i += 1
        elif c in "()[]":
            yield ("punct", c)
            i += 1
        elif c == '"':
            out = []
            i += 1
            while True:
                if i >= len(text):
                    raise DataError(None, f"unclosed quotation mark in formula {text!r}")
                if text[i] == "\\" and i + 1 < len(text):
                    out.append(text[i + 1])
                    i += 2
                elif text[i] == '"':
                    i += 1
                    break
                else:
                    out.append(text[i])
                    i += 1
            yield ("text", "".join(out))
        else:
            start = i
            while i < len(text) and not text[i].isspace() and text[i] not in '()[]"':
                i += 1
            yield ("atom", text[start:i])


def _read(tokens, pos, source):
    """The expression starting at tokens[pos]: (parsed, next position). Parsed values are
    ("list", items), ("call", items) or the leaf tokens themselves."""
    if pos >= len(tokens):
        raise DataError(None, f"formula ends early: {source!r}")
    kind, value = tokens[pos]
    if kind == "punct":
        if value in "([":
            close = ")" if value == "(" else "]"
            items = []
            pos += 1
            while True:
                if pos >= len(tokens):
                    raise DataError(None, f"unclosed {value} in formula {source!r}")
                if tokens[pos] == ("punct", close):
                    return (("call" if value == "(" else "list", items), pos + 1)
                item, pos = _read(tokens, pos, source)
                items.append(item)
        raise DataError(None, f"unexpected {value} in formula {source!r}")
    return ((kind, value), pos + 1)


def _leaf_text(item, source):
    if item[0] in ("atom", "text"):
        return item[1]
    raise DataError(None, f"a text was expected in formula {source!r}")


def classify(text):
    """The leaf node of a bare atom or quoted text."""
    if NUMBER.match(text):
        return ["n", text]
    if text[:1].isalpha():
        return ["i", text]
    if text in PUNCTUATION:
        return ["p", text]
    if text in BRACKETS:
        return ["r", text]
    return ["o", text]


def _number(text, source):
    if not re.match(r"^-?[0-9]+$", text) and not NUMBER.match(text.lstrip("-")):
        raise DataError(None, f"a number was expected, not {text!r}, in formula {source!r}")
    return int(text) if re.match(r"^-?[0-9]+$", text) else float(text)


def _node(item, source):
    kind = item[0]
    if kind in ("atom", "text"):
        return classify(item[1])
    items = item[1]
    if kind == "list":
        return ["g", [_node(x, source) for x in items]]
    if not items:
        raise DataError(None, f"empty () in formula {source!r}")
    tag = _leaf_text(items[0], source)
    args = items[1:]
    if tag == "g":
        return ["g", [_node(x, source) for x in args]]
    if tag in TEXT_TAGS:
        if len(args) != 1:
            raise DataError(None, f"({tag} ...) takes one text in formula {source!r}")
        return [tag, _leaf_text(args[0], source)]
    if tag == "s":
        if len(args) != 1:
            raise DataError(None, f"(s ...) takes one width in formula {source!r}")
        return ["s", _number(_leaf_text(args[0], source), source)]
    shape = TAG_SHAPES.get(tag)
    if shape is None:
        raise DataError(None, f"unknown tag {tag!r} in formula {source!r}")
    required = [s for s in shape if not s.endswith("*")]
    if not len(required) <= len(args) <= len(shape):
        raise DataError(None, f"({tag} ...) takes {len(required)} to {len(shape)} arguments, "
                              f"not {len(args)}, in formula {source!r}")
    node = [tag]
    for want, arg in zip(shape, args):
        want = want.rstrip("*")
        if want == "node":
            node.append(_node(arg, source))
        elif want == "node?":
            node.append(None if arg == ("atom", "nil") else _node(arg, source))
        elif want == "text":
            node.append(_leaf_text(arg, source))
        elif want == "flag":
            node.append(_number(_leaf_text(arg, source), source))
        elif want == "rows":
            if arg[0] != "list" or any(row[0] != "list" for row in arg[1]):
                raise DataError(None, f"(m ...) takes [[cell ...] ...] rows in formula {source!r}")
            node.append([[_node(cell, source) for cell in row[1]] for row in arg[1]])
    return node


def parse_formula(text):
    """The formula tree (a JSON-ready list) written in the compact notation `text`."""
    tokens = list(_tokens(text))
    item, pos = _read(tokens, 0, text)
    if pos != len(tokens):
        raise DataError(None, f"text after the end of formula {text!r}")
    return _node(item, text)
