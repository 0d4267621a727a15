"""How the question reader learns from a documented question, reproduced for the data checks.

The reader pairs each number (or bracketed list) of a solved question with the input whose
documented value it equals, keeps only the pairings that are one to one, and keeps a pairing as a
"stated" input only when a check confirms it: a check is the same question with one token changed,
whose documented inputs differ in exactly the input that the token states. This module follows
those rules for procedure capabilities (numbers, percentages and lists; values given with units
are not used by this model) so that the checker can tell which documented questions and checks
the reader will learn from.
"""

import json
import math
import re
from dataclasses import dataclass

WORD, NUMBER, GROUP, SYMBOL = "word", "number", "group", "symbol"

REQUEST_PHRASES = [
    ["please"], ["can", "you"], ["could", "you"], ["what", "is"], ["what", "are"], ["what's"],
    ["whats"], ["find"], ["compute"], ["calculate"], ["determine"], ["evaluate"], ["give"],
    ["get"], ["obtain"], ["tell", "me"], ["work", "out"], ["me"], ["the"],
]
NORMALISE = {"\u00a0": " ", "\u00b7": "*", "\u00d7": "*", "\u22c5": "*", "\u2013": "-",
             "\u2014": "-", "\u2212": "-", "\u2018": "'", "\u2019": "'", "\u201c": '"',
             "\u201d": '"', "\u2264": "<=", "\u2265": ">="}
FLOAT = re.compile(r"^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$")


@dataclass
class Token:
    kind: str
    text: str
    lower: str
    value: float
    spaced: bool


def _is_letter(c):
    return c.isalpha() or c == "_"


def tokenize(question):
    text = "".join(NORMALISE.get(c, c) for c in question[:2000])
    tokens, i, n = [], 0, len(text)
    while i < n and len(tokens) < 400:
        c = text[i]
        if c.isspace():
            i += 1
            continue
        spaced = i == 0 or text[i - 1].isspace()
        if c == "(":
            j = i + 1
            while j < n and text[j] not in "()":
                j += 1
            if j < n and text[j] == ")":
                pieces = [p.strip() for p in text[i + 1:j].split(",")]
                if 2 <= len(pieces) <= 2000 and all(
                        p and any(ch.isdigit() for ch in p) and FLOAT.match(p) for p in pieces):
                    group = "(" + ", ".join(pieces) + ")"
                    tokens.append(Token(GROUP, group, group, math.nan, spaced))
                    i = j + 1
                    continue
        if c == "[":
            depth, j = 0, i
            while j < n:
                depth += text[j] == "["
                depth -= text[j] == "]"
                if depth == 0:
                    break
                j += 1
            if j < n:
                group = text[i:j + 1]
                tokens.append(Token(GROUP, group, group.lower(), math.nan, spaced))
                i = j + 1
                continue
        starts_number = c.isascii() and c.isdigit() or (
            c == "." and i + 1 < n and text[i + 1].isascii() and text[i + 1].isdigit())
        if c in "+-" and i + 1 < n and (
                text[i + 1].isascii() and text[i + 1].isdigit() or
                text[i + 1] == "." and i + 2 < n and text[i + 2].isdigit()) and (
                i == 0 or text[i - 1].isspace() or text[i - 1] in "([{,=:;<>"):
            starts_number = True
        if starts_number:
            j = i + 1 if c in "+-" else i
            while j < n and text[j].isascii() and text[j].isdigit():
                j += 1
            if j + 1 < n and text[j] == "." and text[j + 1].isascii() and text[j + 1].isdigit():
                j += 1
                while j < n and text[j].isascii() and text[j].isdigit():
                    j += 1
            if j < n and text[j] in "eE":
                k = j + 1
                if k < n and text[k] in "+-":
                    k += 1
                d = k
                while d < n and text[d].isascii() and text[d].isdigit():
                    d += 1
                if d > k and not (d < n and _is_letter(text[d]) and text[d] != "_"):
                    j = d
            number = text[i:j]
            try:
                value = float(number)
            except ValueError:
                value = math.nan
            tokens.append(Token(NUMBER, number, number.lower(), value, spaced))
            i = j
            continue
        if _is_letter(c):
            j = i + 1
            while j < n:
                ch = text[j]
                if ch.isalnum() or ch == "_":
                    j += 1
                elif ch in "-'" and j + 1 < n and text[j + 1].isalpha():
                    j += 1
                else:
                    break
            word = text[i:j]
            tokens.append(Token(WORD, word, word.lower(), math.nan, spaced))
            i = j
            continue
        tokens.append(Token(SYMBOL, c, c.lower(), math.nan, spaced))
        i += 1
    return tokens


def core(question):
    """The tokens of a question without its leading request phrases and trailing marks."""
    tokens = tokenize(question)
    start, end = 0, len(tokens)
    applied = True
    while applied:
        applied = False
        for phrase in REQUEST_PHRASES:
            k = len(phrase)
            if end - start > k and all(
                    tokens[start + m].kind == WORD and tokens[start + m].lower == phrase[m]
                    for m in range(k)):
                start += k
                applied = True
                break
    while end > start and tokens[end - 1].kind == SYMBOL and tokens[end - 1].text in ".?!":
        end -= 1
    return tokens[start:end]


# ---- lists and agreement --------------------------------------------------------------------

def _shape_ok(items, level=1):
    if len(items) > 2000:
        return False
    for x in items:
        if isinstance(x, list):
            if level >= 3 or not _shape_ok(x, level + 1):
                return False
        elif isinstance(x, bool) or not isinstance(x, (int, float)):
            return False
    return True


def _lenient(text, pos, depth):
    if depth > 3 or pos >= len(text) or text[pos] != "[":
        return None
    pos += 1
    items = []
    while True:
        while pos < len(text) and text[pos].isspace():
            pos += 1
        if pos >= len(text):
            return None
        if text[pos] == "]":
            return items, pos + 1
        if text[pos] == "[":
            sub = _lenient(text, pos, depth + 1)
            if sub is None:
                return None
            item, pos = sub
        else:
            start = pos
            while pos < len(text) and (text[pos].isascii() and text[pos].isdigit() or
                                       text[pos] in "+-.eE"):
                pos += 1
            run = text[start:pos]
            if not FLOAT.match(run):
                return None
            item = float(run)
            if not math.isfinite(item):
                return None
        items.append(item)
        if len(items) > 2000:
            return None
        while pos < len(text) and text[pos].isspace():
            pos += 1
        if pos >= len(text):
            return None
        if text[pos] == ",":
            pos += 1
        elif text[pos] != "]":
            return None


def read_bracket_list(text):
    t = text.strip()
    if len(t) >= 2 and t.startswith("(") and t.endswith(")"):
        t = "[" + t[1:-1] + "]"
    try:
        value = json.loads(t, parse_constant=lambda _: None)
        return value if isinstance(value, list) and _shape_ok(value) else None
    except ValueError:
        pass
    got = _lenient(t, 0, 0)
    if got is None or got[1] != len(t) or not _shape_ok(got[0]):
        return None
    return got[0]


def _close(a, b, tol):
    return (math.isfinite(a) and math.isfinite(b) and
            abs(a - b) <= max(abs(a), abs(b), 1e-300) * tol)


def lists_agree(a, b):
    if isinstance(a, list) and isinstance(b, list):
        return len(a) == len(b) and all(lists_agree(x, y) for x, y in zip(a, b))
    if isinstance(a, list) or isinstance(b, list):
        return False
    return _close(float(a), float(b), 1e-9)


def _as_list(text):
    got = read_bracket_list(text)
    return got if got is not None else read_bracket_list("[" + text + "]")


def values_agree(a, b):
    """Whether two documented values are the same, relatively within 1e-6."""
    number = (int, float)
    if isinstance(a, number) and not isinstance(a, bool) and isinstance(b, number) \
            and not isinstance(b, bool):
        return _close(float(a), float(b), 1e-6)
    if isinstance(a, str) and isinstance(b, str):
        la, lb = _as_list(a), _as_list(b)
        if la is not None and lb is not None:
            return values_agree(la, lb)
        ta, tb = tokenize(a), tokenize(b)
        return len(ta) == len(tb) and all(
            _close(x.value, y.value, 1e-9) if x.kind == NUMBER and y.kind == NUMBER
            else x.text == y.text for x, y in zip(ta, tb))
    if isinstance(a, str) and isinstance(b, list):
        la = _as_list(a)
        return la is not None and values_agree(la, b)
    if isinstance(a, list) and isinstance(b, str):
        return values_agree(b, a)
    if isinstance(a, list) and isinstance(b, list):
        return len(a) == len(b) and all(values_agree(x, y) for x, y in zip(a, b))
    return a == b and type(a) is type(b)


def _depth(items):
    return 1 + _depth(items[0]) if items and isinstance(items[0], list) else 1


# ---- pairing --------------------------------------------------------------------------------

@dataclass(frozen=True)
class Pairing:
    input: str
    position: int
    how: str            # "plain", "percent", "list_text", "list", "list_element"
    element: int = -1   # for "list_element"
    bracketed: bool = True


def candidates(tokens, inputs):
    found = []
    for p, t in enumerate(tokens):
        if t.kind not in (NUMBER, GROUP) or (p > 0 and tokens[p - 1].text == "^"):
            continue
        for name, v in inputs.items():
            is_number = isinstance(v, (int, float)) and not isinstance(v, bool)
            if t.kind == NUMBER and is_number:
                if not math.isfinite(float(v)):
                    continue
                if _close(t.value, float(v), 1e-9):
                    found.append(Pairing(name, p, "plain"))
                elif p + 1 < len(tokens) and tokens[p + 1].text == "%" and \
                        _close(t.value / 100, float(v), 1e-9):
                    found.append(Pairing(name, p, "percent"))
            elif t.kind == GROUP:
                group = read_bracket_list(t.text)
                if group is None:
                    continue
                if isinstance(v, str):
                    vt = v.strip()
                    bracketed = vt.startswith("[")
                    documented = read_bracket_list(vt if bracketed else "[" + vt + "]")
                    if documented is not None and lists_agree(group, documented):
                        found.append(Pairing(name, p, "list_text", bracketed=bracketed))
                elif isinstance(v, list):
                    if lists_agree(group, v):
                        found.append(Pairing(name, p, "list"))
                elif is_number and math.isfinite(float(v)):
                    for k, item in enumerate(group):
                        if not isinstance(item, list) and _close(float(item), float(v), 1e-9):
                            found.append(Pairing(name, p, "list_element", element=k))
    return found


def one_to_one(tokens, found):
    kept = []
    for c in found:
        clash = any(o is not c and o.position == c.position and
                    not (c.element >= 0 and o.element >= 0 and o.element != c.element)
                    for o in found)
        clash = clash or any(o is not c and o.input == c.input for o in found)
        t = tokens[c.position]
        clash = clash or any(
            q != c.position and u.kind == t.kind and u.lower == t.lower and
            not (q > 0 and tokens[q - 1].text == "^")
            for q, u in enumerate(tokens))
        if not clash:
            kept.append(c)
    return {c.input: c for c in kept}


def read_slot(token, entry_token, pairing):
    """The value a question's token gives through a pairing, or None."""
    how = pairing.how
    if how == "plain":
        return token.value if math.isfinite(token.value) else None
    if how == "percent":
        return token.value / 100
    group = read_bracket_list(token.text) if token.kind == GROUP else None
    if group is None:
        return None
    if how == "list_element":
        if pairing.element >= len(group) or isinstance(group[pairing.element], list):
            return None
        return float(group[pairing.element])
    entry = read_bracket_list(entry_token.text) if entry_token.kind == GROUP else None
    if entry is None or _depth(group) != _depth(entry):
        return None
    if how == "list":
        return group
    inner = token.text.strip()[1:-1]
    return "[" + inner + "]" if pairing.bracketed else inner


@dataclass
class Reading:
    pairings: dict          # input -> Pairing, one to one
    stated: set             # inputs confirmed by the checks
    check_faults: list      # (check index, text) for checks that confirm nothing


def learn(question, inputs, checks):
    """What the reader learns from one solved documented question with its checks."""
    tokens = core(question)
    pairings = one_to_one(tokens, candidates(tokens, inputs))
    confirmed, refuted, faults = set(), set(), []
    for index, check in enumerate(checks[:32]):
        ctokens = core(check["q"])
        if len(ctokens) != len(tokens):
            faults.append((index, "has another number of tokens than the question"))
            continue
        diff = [p for p, (a, b) in enumerate(zip(tokens, ctokens)) if a.text != b.text]
        if len(diff) != 1:
            faults.append((index, f"differs from the question in {len(diff)} tokens, not 1"))
            continue
        d = diff[0]
        s = [c for c in pairings.values() if c.position == d]
        if not s:
            faults.append((index, f"changes {tokens[d].text!r}, which states no input"))
            continue
        cin = check["inputs"]
        changed = {k for k, v in inputs.items() if k not in cin or not values_agree(v, cin[k])}
        changed |= {k for k in cin if k not in inputs}
        ok = len(changed) == len(s)
        for c in s:
            value = read_slot(ctokens[d], ctokens[d], c) if c.input in changed else None
            if value is None or c.input not in cin or not values_agree(value, cin[c.input]):
                ok = False
        if ok:
            confirmed.update(c.input for c in s)
        else:
            refuted.update(c.input for c in s)
            faults.append((index, f"does not confirm {', '.join(sorted(c.input for c in s))} "
                                  f"(its inputs change {', '.join(sorted(changed)) or 'nothing'})"))
    stated = {k for k in pairings if k in confirmed and k not in refuted}
    return Reading(pairings, stated, faults)


def numbers_of(tokens, skip=None):
    """Every number of the tokens, list items included, as (position, value), except at `skip`."""
    out = []
    for p, t in enumerate(tokens):
        if p == skip:
            continue
        if t.kind == NUMBER:
            out.append((p, t.value))
        elif t.kind == GROUP:
            def walk(items):
                for x in items:
                    if isinstance(x, list):
                        walk(x)
                    else:
                        out.append((p, float(x)))
            walk(read_bracket_list(t.text) or [])
    return out


def same_number(a, b):
    return _close(a, b, 1e-9)
