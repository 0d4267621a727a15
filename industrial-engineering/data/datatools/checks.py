"""The checks that the three documents must pass.

`check_documents` returns a list of faults (texts); an empty list means the documents are sound.
The totals of the model (94 capabilities) are enforced exactly: a capability too few or too many
shows as a total that differs.
"""

import math
import re
from collections import Counter
from decimal import Decimal, InvalidOperation

from . import questions as reader
from .formula_check import TreeStats, check_formula_node
from .reference import (CHECKS_TO_A_STATED_VALUE, CHOICES, GIVEN_LIST_CHECKS, INDEX_TOPICS,
                        MODEL_LEVEL, MODEL_TOTALS, NAME_NUMBERS, PER_PROCEDURE, SHARED_VALUES,
                        TREE_RULES, TREE_TOTALS, signature)

OUTCOME_ORDER = ["SOLVED", "SOLVED", "NEEDS_INPUT", "UNRECOGNIZED_FORMAT", "INVALID_INPUT"]


class Faults(list):
    def add(self, where, message):
        self.append(f"{where}: {message}" if where else message)


def _in_range(faults, where, what, n):
    lo, hi = PER_PROCEDURE[what]
    if not lo <= n <= hi:
        faults.add(where, f"{n} {what}, expected {lo} to {hi}")


def _totals(faults, what, counts, targets):
    for name, target in targets.items():
        n = counts.get(name, 0)
        if n != target:
            faults.add(what, f"{n} {name}, expected {target}")


# ---- structured examples --------------------------------------------------------------------

def split_args(text):
    pieces, depth, start = [], 0, 0
    for i, c in enumerate(text):
        depth += c in "[("
        depth -= c in "])"
        if c == "," and depth == 0:
            pieces.append(text[start:i].strip())
            start = i + 1
    pieces.append(text[start:].strip())
    return [p for p in pieces if p]


def parse_structured_example(key, text):
    """[(symbol, literal)] of "solve('key', a=1, b=[2, 3])", or None when malformed."""
    prefix = f"solve('{key}'"
    if not text.startswith(prefix) or not text.endswith(")"):
        return None
    rest = text[len(prefix):-1]
    if rest and not rest.startswith(", "):
        return None
    args = []
    for piece in split_args(rest[1:]):
        symbol, sep, literal = piece.partition("=")
        if not sep or not re.fullmatch(r"[a-z_][a-z0-9_]*", symbol):
            return None
        args.append((symbol, literal))
    return args


def _decimal_text(literal):
    if re.fullmatch(r"[0-9.]+e-[0-9]+", literal):
        return literal  # a small number keeps its negative exponent ("5e-05")
    d = Decimal(literal)
    if d == d.to_integral_value():
        return str(int(d))
    text = format(d, "f")
    return text.rstrip("0").rstrip(".") if "." in text else text


def literal_value(literal):
    """A structured-example literal as a Python value (float, list or text)."""
    literal = literal.strip()
    if literal[:1] in "'\"":
        return literal[1:-1]
    if literal.startswith("["):
        return reader.read_bracket_list(literal)
    return float(literal)


def typed_form_text(literal):
    """The text a user types into the form for this literal."""
    literal = literal.strip()
    if literal[:1] in "'\"":
        return literal[1:-1]
    if literal.startswith("[["):
        rows = re.findall(r"\[([^\[\]]*)\]", literal[1:-1])
        return "; ".join(" ".join(_decimal_text(x.strip()) for x in row.split(","))
                         for row in rows)
    if literal.startswith("["):
        return ", ".join(_decimal_text(x.strip()) for x in literal[1:-1].split(","))
    return _decimal_text(literal)


# ---- the model document ---------------------------------------------------------------------

def _check_values(faults, where, proc_inputs, question, inputs):
    """The documented values of a solved question, as the reader expects them written."""
    for symbol, value in inputs.items():
        inp = proc_inputs.get(symbol)
        if inp is None:
            faults.add(where, f"{symbol} is not an input of the capability")
            continue
        kind = inp["type"]
        if kind in ("number", "integer"):
            if not isinstance(value, float) or not math.isfinite(value) or "." not in repr(value):
                faults.add(where, f"{symbol} must be written as a float with a decimal point, "
                                  "such as 1200.0")
        elif kind in ("vector", "matrix"):
            items = reader.read_bracket_list(value) if isinstance(value, str) else None
            depth = 2 if kind == "matrix" else 1
            if items is None or not items or reader._depth(items) != depth:
                faults.add(where, f"{symbol} must be a bracketed {kind} written as text")
            elif value not in question:
                faults.add(where, f"{symbol} {value!r} is not written that way in the question")
            elif re.search(r"\[\s|\s\]|\s,|,(?! )|,  ", value):
                faults.add(where, f"{symbol} {value!r}: write items joined by a comma and one space")
        elif kind == "choice":
            if value not in inp["choices"]:
                faults.add(where, f"{symbol} {value!r} is not one of its choices")
    for symbol, inp in proc_inputs.items():
        if inp["required"] and symbol not in inputs:
            faults.add(where, f"the required input {symbol} is not stated")


def _check_reading(faults, where, question, inputs, checks, shared=frozenset(),
                   name_number=None, excused_checks=frozenset(), given_lists=False):
    """What the reader learns: every value stated once, and every check confirms its input.
    `shared` names inputs that the model documents with one number written for all of them
    (SHARED_VALUES); that number alone may be written twice. `name_number` is a (number, input)
    pair whose number the capability's name writes too (NAME_NUMBERS); that number may be written
    twice and that input stays fixed. `excused_checks` are the numbers of the checks that the
    model gives although they change a value to one stated elsewhere (CHECKS_TO_A_STATED_VALUE).
    With `given_lists` the checks that change a list item may give it a value stated elsewhere
    (GIVEN_LIST_CHECKS)."""
    tokens = reader.core(question)
    numeric = {k: v for k, v in inputs.items() if isinstance(v, float)}
    shared_values = {numeric.get(k) for k in shared}
    if shared and (len(shared_values) != 1 or None in shared_values):
        faults.add(where, f"{', '.join(sorted(shared))} are listed as sharing one number, "
                          "which they do not")
        shared = frozenset()
    if name_number and not (name_number[1] in numeric and
                            reader.same_number(numeric[name_number[1]], name_number[0])):
        faults.add(where, f"{name_number[1]} is listed as stated by a number of the name, "
                          "which it is not")
        name_number = None
    seen = {}
    for p, t in enumerate(tokens):
        if t.kind in (reader.NUMBER, reader.GROUP):
            excused = t.kind == reader.NUMBER and (
                shared and reader.same_number(t.value, *shared_values) or
                name_number and reader.same_number(t.value, name_number[0]))
            if t.lower in seen and not excused:
                faults.add(where, f"{t.text} is stated twice")
            seen[t.lower] = p
    names = sorted(numeric)
    for i, a in enumerate(names):
        for b in names[i + 1:]:
            if reader.values_agree(numeric[a], numeric[b]) and not {a, b} <= shared:
                faults.add(where, f"{a} and {b} have the same value")
    for p, t in enumerate(tokens):
        if t.kind != reader.GROUP:
            continue
        items = [v for q, v in reader.numbers_of(tokens) if q == p]
        for k, v in numeric.items():
            if any(reader.same_number(v, x) for x in items):
                faults.add(where, f"{k} equals an item of the list {t.text}")
    reading = reader.learn(question, inputs, checks)
    for symbol in inputs:
        if symbol in shared or name_number and symbol == name_number[1]:
            continue
        if symbol not in reading.pairings and symbol in numeric or (
                symbol not in reading.pairings and isinstance(inputs[symbol], str)
                and inputs[symbol].startswith("[")):
            faults.add(where, f"the reader cannot tell which number states {symbol}")
    for index, text in reading.check_faults:
        faults.add(where, f"check {index + 1} {text}")
    for index, check in enumerate(checks):
        cin = check.get("inputs", {})
        changed = [k for k in set(inputs) | set(cin)
                   if k not in inputs or k not in cin or not reader.values_agree(inputs[k], cin[k])]
        if len(changed) != 1:
            faults.add(where, f"check {index + 1} changes {len(changed)} inputs, not 1")
            continue
        ctokens = reader.core(check.get("q", ""))
        diff = [p for p, (a, b) in enumerate(zip(tokens, ctokens)) if a.text != b.text]
        if len(diff) != 1 or len(ctokens) != len(tokens):
            continue  # reported by learn()
        d = diff[0]
        others = [v for _, v in reader.numbers_of(ctokens, skip=d)]
        if ctokens[d].kind == reader.NUMBER:
            new = [ctokens[d].value]
        else:
            old_items = [v for _, v in reader.numbers_of(tokens) if _ == d]
            all_items = [v for _, v in reader.numbers_of(ctokens) if _ == d]
            new = [v for i, v in enumerate(all_items)
                   if i >= len(old_items) or not reader.same_number(v, old_items[i])]
            rest = [v for i, v in enumerate(all_items)
                    if i < len(old_items) and reader.same_number(v, old_items[i])]
            others += rest
        if given_lists and ctokens[d].kind == reader.GROUP:
            continue
        for v in new:
            if index + 1 not in excused_checks and any(reader.same_number(v, o) for o in others):
                faults.add(where, f"check {index + 1} changes a value to {ctokens[d].text}, "
                                  "which the question states elsewhere")
    return reading


def check_model_document(doc, faults):
    counts = Counter()
    for member, kind in (("kinds", dict), ("relations", list), ("procedures", list),
                         ("labels", dict), ("terms", dict), ("forms", list), ("skipped", list)):
        if not isinstance(doc.get(member), kind):
            faults.add("model document", f"{member} is missing or not a JSON {kind.__name__}")
            return counts, {}
    if doc["relations"] or doc["skipped"]:
        faults.add("model document", "relations and skipped must be empty")
    for member in ("model", "distribution", "version"):
        if not isinstance(doc.get(member), str) or not doc[member]:
            faults.add("model document", f"{member} is missing")

    procs = doc["procedures"]
    keys = [p.get("key", "") for p in procs]
    if keys != sorted(keys) or len(set(keys)) != len(keys):
        faults.add("model document", "procedures must be sorted by key, each key once")
    forms = list(doc["forms"])
    form_pos = 0
    readings = {}
    topics = set()
    for proc in procs:
        key = proc.get("key", "")
        where = key or "a procedure"
        counts["procedures"] += 1
        sig = signature(key)
        if sig is None:
            faults.add(where, "not a capability of the model (no entry in the dispatcher's table)")
            continue
        inputs = proc.get("inputs", [])
        declared = [(i.get("symbol"), i.get("type"), i.get("required")) for i in inputs]
        if declared != sig:
            faults.add(where, f"inputs {declared} differ from the dispatcher's {sig}")
        for inp in inputs:
            counts["inputs"] += 1
            counts["required inputs"] += inp.get("required") is True
            counts[f"inputs of type {inp.get('type')}"] += 1
            want = CHOICES.get((key, inp.get("symbol")), [])
            if inp.get("choices") != want:
                faults.add(where, f"{inp.get('symbol')}: choices must be {want}")
            if inp.get("kind") != "number" or not inp.get("meaning"):
                faults.add(where, f"{inp.get('symbol')}: kind \"number\" and a meaning expected")
        outputs = proc.get("outputs", [])
        symbols = [o.get("symbol") for o in outputs]
        counts["outputs"] += len(outputs)
        if len(set(symbols)) != len(symbols):
            faults.add(where, "an output symbol is declared twice")
        for o in outputs:
            if o.get("kind") != "number" or "expr" not in o or o["expr"] is not None \
                    or not o.get("meaning"):
                faults.add(where, f"{o.get('symbol')}: kind \"number\", expr null and a meaning "
                                  "expected")
        if proc.get("primary") not in symbols:
            faults.add(where, f"primary {proc.get('primary')!r} is not an output")
        if proc.get("conditions") != [] or proc.get("equations") != [] \
                or proc.get("native") is not True:
            faults.add(where, "conditions and equations must be empty and native true")
        for field in ("name", "method", "topic"):
            if not proc.get(field):
                faults.add(where, f"{field} is empty")
        topic = proc.get("topic", "")
        # A subfamily may hold a slash ("M/G/1 queues"), never a second " / ".
        if not re.fullmatch(r"[a-z][a-z -]*( / [A-Za-z0-9](?:(?! / ).)*)?", topic) or (
                " / " not in topic and topic != "break-even analysis"):
            faults.add(where, f"topic {topic!r} is not \"family / subfamily\"")
        topics.add(topic)
        assumptions = proc.get("assumptions", [])
        keywords = proc.get("keywords", [])
        qs = proc.get("questions", [])
        counts["assumptions"] += len(assumptions)
        counts["keywords"] += len(keywords)
        _in_range(faults, where, "inputs", len(inputs))
        _in_range(faults, where, "outputs", len(outputs))
        _in_range(faults, where, "assumptions", len(assumptions))
        _in_range(faults, where, "keywords", len(keywords))
        _in_range(faults, where, "everyday terms", len(proc.get("everyday_terms", [])))
        _in_range(faults, where, "questions", len(qs))
        if proc.get("templates") != qs[:1]:
            faults.add(where, "the one template must be the first question")

        example = parse_structured_example(key, proc.get("structured_example", ""))
        declared_symbols = {i.get("symbol") for i in inputs}
        if example is None:
            faults.add(where, f"structured_example {proc.get('structured_example')!r} is not "
                              f"\"solve('{key}', symbol=value, ...)\"")
        else:
            for symbol, _ in example:
                if symbol not in declared_symbols:
                    faults.add(where, f"the structured example names {symbol}, not an input")
            for symbol, _, required in sig:
                if required and symbol not in dict(example):
                    faults.add(where, f"the structured example lacks the required {symbol}")

        # The documented questions of this procedure, in order.
        mine = forms[form_pos:form_pos + len(qs)]
        form_pos += len(qs)
        outcomes = [f.get("outcome") for f in mine]
        required_count = sum(1 for _, _, r in sig if r)
        expected = [o for o in OUTCOME_ORDER if o != "NEEDS_INPUT" or required_count >= 2]
        if outcomes != expected:
            faults.add(where, f"documented outcomes {outcomes}, expected {expected}")
        if [f.get("q") for f in mine] != qs:
            faults.add(where, "the forms do not repeat the procedure's questions in order")
        proc_inputs = {i.get("symbol"): i for i in inputs}
        for n, form in enumerate(mine):
            counts["questions"] += 1
            outcome = form.get("outcome")
            counts[f"{outcome} questions"] += 1
            fwhere = f"{key} question {n + 1}"
            if outcome != "SOLVED":
                if set(form) != {"q", "outcome"}:
                    faults.add(fwhere, "an unsolved question carries only q and outcome")
                continue
            if form.get("key") != key or not isinstance(form.get("inputs"), dict) \
                    or not isinstance(form.get("checks"), list):
                faults.add(fwhere, "a solved question needs key, inputs and checks")
                continue
            checks = form["checks"]
            counts["checks"] += len(checks)
            counts["solved questions without checks"] += not checks
            _in_range(faults, fwhere, "checks of a solved question", len(checks))
            _check_values(faults, fwhere, proc_inputs, form["q"], form["inputs"])
            for c, check in enumerate(checks):
                if not isinstance(check.get("q"), str) or not isinstance(check.get("inputs"), dict):
                    faults.add(fwhere, f"check {c + 1} needs q and inputs")
                else:
                    _check_values(faults, f"{fwhere} check {c + 1}", proc_inputs, check["q"],
                                  check["inputs"])
            readings[(key, n)] = _check_reading(
                faults, fwhere, form["q"], form["inputs"], checks,
                SHARED_VALUES.get((key, n + 1), frozenset()), NAME_NUMBERS.get((key, n + 1)),
                CHECKS_TO_A_STATED_VALUE.get((key, n + 1), frozenset()),
                (key, n + 1) in GIVEN_LIST_CHECKS)
            if n == 0 and example is not None:
                got = {s: literal_value(lit) for s, lit in example}
                if set(got) != set(form["inputs"]) or not all(
                        reader.values_agree(form["inputs"][s], got[s]) for s in got):
                    faults.add(where, "the structured example and the first question state "
                                      "different values")
    if form_pos != len(forms):
        faults.add("model document", f"{len(forms) - form_pos} forms belong to no procedure")
    counts["topics"] = len(topics)
    _totals(faults, "model document", counts, MODEL_TOTALS)
    return counts, readings


def check_model_level(doc, faults):
    where = "model document"
    kinds = doc.get("kinds", {})
    for name, kind in kinds.items():
        dim = kind.get("dim") if isinstance(kind, dict) else None
        if not isinstance(dim, list) or len(dim) != 8 or not all(
                isinstance(x, str) and re.fullmatch(r"-?[0-4]", x) for x in dim):
            faults.add(where, f"kind {name}: dim must be eight integer texts from -4 to 4")
        if not isinstance(kind.get("unit"), str) or not isinstance(kind.get("difference"), bool):
            faults.add(where, f"kind {name}: unit text and difference flag expected")
        elif kind["difference"] != (name == "temperature_difference"):
            faults.add(where, f"kind {name}: only temperature_difference measures a difference")
    labels = doc.get("labels", {})
    terms = doc.get("terms", {})
    context = terms.get("context", [])
    for phrase, pair in labels.items():
        if not (isinstance(pair, list) and len(pair) == 2 and pair[0] in kinds
                and isinstance(pair[1], str) and pair[1] and phrase == phrase.lower()):
            faults.add(where, f"label {phrase!r}: a lower-case phrase with a known kind and a "
                              "role expected")
    for row in terms.get("implied", []):
        if row.get("kind") not in kinds or not isinstance(row.get("value"), (int, float)):
            faults.add(where, f"implied value {row!r}: known kind and a number expected")
    for kind in terms.get("kind_tags", {}):
        if kind not in kinds:
            faults.add(where, f"kind tag of an unknown kind {kind}")
    if set(terms) != {"context", "implied", "kind_tags", "refine", "role_default_tags", "sign",
                      "unsupported"}:
        faults.add(where, "terms must have the seven tables")
    counts = {
        "kinds": len(kinds),
        "labels": len(labels),
        "label kinds": len({p[0] for p in labels.values()}),
        "label roles": len({p[1] for p in labels.values()}),
        "plain labels": sum(1 for p in labels.values() if p[1] == "plain"),
        "context rows": len(context),
        "context phrases": len({r.get("phrase") for r in context}),
        "context tags": len({r.get("tag") for r in context}),
        "implied values": len(terms.get("implied", [])),
        "kind tags": len(terms.get("kind_tags", {})),
        "refine phrases": len(terms.get("refine", [])),
        "role default tags": len(terms.get("role_default_tags", [])),
        "sign phrases": len(terms.get("sign", [])),
        "unsupported phrases": len(terms.get("unsupported", [])),
    }
    _totals(faults, where, counts, MODEL_LEVEL)
    tags = {r.get("tag") for r in context}
    for tag in terms.get("role_default_tags", []):
        if tag not in tags:
            faults.add(where, f"role default tag {tag} is raised by no context phrase")


# ---- the capability and index documents -----------------------------------------------------

def json_depth(value):
    """Levels of arrays and objects, the outermost counting as the first."""
    if isinstance(value, dict):
        return 1 + max((json_depth(v) for v in value.values()), default=0)
    if isinstance(value, list):
        return 1 + max((json_depth(v) for v in value), default=0)
    return 0


def check_capability_document(cap_doc, model_doc, faults, stats):
    """Checks the capability document; returns the counts of its trees."""
    where = "capability document"
    # The desktop's reader refuses a 128th level, and then shows no capability at all.
    depth = json_depth(cap_doc)
    if depth > 127:
        faults.add(where, f"nests {depth} levels; the desktop reads at most 127")
    procs = {p.get("key"): p for p in model_doc.get("procedures", [])}
    for member in ("id", "display", "dist", "version", "field", "summary"):
        if not isinstance(cap_doc.get(member), str) or not cap_doc[member]:
            faults.add(where, f"{member} is missing")
    if cap_doc.get("id") != model_doc.get("model") or \
            cap_doc.get("dist") != model_doc.get("distribution") or \
            cap_doc.get("version") != model_doc.get("version"):
        faults.add(where, "id, dist and version must be the model document's")
    if cap_doc.get("explain") != {}:
        faults.add(where, "explain must be empty")
    caps = cap_doc.get("caps")
    if not isinstance(caps, dict):
        faults.add(where, "caps is missing")
        return
    if set(caps) != set(procs):
        faults.add(where, f"caps {sorted(set(caps) ^ set(procs))} are not in both documents")
    tree_counts = Counter()
    for key, cap in caps.items():
        proc = procs.get(key)
        if proc is None or not isinstance(cap, dict):
            continue
        w = f"{where} {key}"
        if cap.get("name") != proc.get("name"):
            faults.add(w, "name differs from the model document's")
        if cap.get("kind") != "procedure" or not cap.get("purpose"):
            faults.add(w, "kind \"procedure\" and a purpose expected")
        if "target" in cap:
            faults.add(w, "no target is set for a procedure")
        eq = cap.get("eq")
        if not isinstance(eq, list) or not eq or not all(
                isinstance(r, list) and len(r) == 2 and isinstance(r[0], str) and r[0]
                and r[1] in (0, 1, 2) and not isinstance(r[1], bool) for r in eq):
            faults.add(w, "eq must be styled runs [text, 0|1|2]")
        if cap.get("conditions") != proc.get("assumptions"):
            faults.add(w, "conditions must be the procedure's assumptions")
        outputs = [{"symbol": o.get("symbol"), "meaning": o.get("meaning"), "unit": ""}
                   for o in proc.get("outputs", [])]
        if cap.get("outputs") != outputs:
            faults.add(w, "outputs must be the procedure's symbols and meanings, unit empty")
        if cap.get("question") != (proc.get("templates") or [""])[0]:
            faults.add(w, "question must be the procedure's template")
        example = parse_structured_example(key, proc.get("structured_example", "")) or []
        want = {}
        try:
            want = {s: [typed_form_text(lit), ""] for s, lit in example}
        except (InvalidOperation, ValueError):
            faults.add(w, "the structured example holds a value that is not a number")
        got = cap.get("example")
        if not isinstance(got, dict) or got != want or list(got) != list(want):
            faults.add(w, f"example {got} must be the structured example as typed: {want}")
        # Trees.
        math_tree = cap.get("math")
        err = check_formula_node(math_tree)
        if err:
            faults.add(w, f"math: {err}")
        elif math_tree[0] != "g":
            faults.add(w, "math must be a row")
        else:
            stats.add(math_tree)
        conditions = cap.get("conditions", [])
        if "cond_math" in cap:
            cm = cap["cond_math"]
            tree_counts["capabilities with cond_math"] += 1
            if not isinstance(cm, list) or len(cm) != len(conditions):
                faults.add(w, "cond_math must have one entry per condition")
                cm = []
            for i, tree in enumerate(cm):
                tree_counts["cond_math entries"] += 1
                if tree is None:
                    tree_counts["cond_math nulls"] += 1
                    continue
                tree_counts["cond_math trees"] += 1
                err = check_formula_node(tree)
                if err:
                    faults.add(w, f"cond_math {i + 1}: {err}")
                else:
                    stats.add(tree)
        else:
            tree_counts["capabilities without cond_math"] += 1
            tree_counts["conditions shown as text only"] += len(conditions)
    check_tree_rules(faults, stats)
    tree_counts["fractions without a bar"] = stats.bar_flags.get("0", 0)
    tree_counts["big operators without limits"] = stats.limits["none"]
    tree_counts["big operators with a lower limit only"] = stats.limits["lower"]
    tree_counts["big operators with both limits"] = stats.limits["both"]
    tree_counts["bar accents"] = stats.accents["bar"]
    tree_counts["hat accents"] = stats.accents["hat"]
    _totals(faults, "formula trees", tree_counts, TREE_TOTALS)
    unused = set("girnopts_^fqLda") - set(stats.tags)
    if unused or "^_" not in stats.tags:
        faults.add("formula trees", f"every tag but k and m occurs; missing {sorted(unused)}")
    return tree_counts


def check_tree_rules(faults, stats):
    where = "formula trees"
    bad = set(stats.widths) - TREE_RULES["space widths"]
    if bad:
        faults.add(where, f"space widths {sorted(bad)} are not 1.0, 0.25 or 0.17")
    bad = set(stats.operators) - TREE_RULES["big operators"]
    if bad:
        faults.add(where, f"big operators {sorted(bad)} are not ∑, ∏, min or max")
    bad = set(stats.fences) - TREE_RULES["fences"]
    if bad:
        faults.add(where, f"fences {sorted(bad)} are not ( ), [ ], ⌈ ⌉ or | |")
    bad = set(stats.accents) - TREE_RULES["accents"]
    if bad:
        faults.add(where, f"accents {sorted(bad)} are not bar or hat")
    bad = set(stats.tags) & TREE_RULES["absent tags"]
    if bad:
        faults.add(where, f"tags {sorted(bad)} are not used by this model")
    if stats.limits["upper"]:
        faults.add(where, "a big operator has an upper limit without a lower one")
    bad = set(stats.bar_flags) - {"0"}
    if bad:
        faults.add(where, f"fraction flags {sorted(bad)}: only the integer 0 (no bar) is used")
    if stats.root_indexes:
        faults.add(where, "roots carry no index")
    if stats.max_depth > TREE_RULES["max depth"]:
        faults.add(where, f"a tree nests {stats.max_depth} levels, more than "
                          f"{TREE_RULES['max depth']}")


def check_index_document(index_doc, model_doc, cap_doc, faults):
    where = "index document"
    procs = {p.get("key"): p for p in model_doc.get("procedures", [])}
    if not isinstance(index_doc, list) or len(index_doc) != 1 or not isinstance(index_doc[0], dict):
        faults.add(where, "one model entry expected")
        return
    entry = index_doc[0]
    for member in ("id", "display", "field", "summary", "version"):
        if not isinstance(entry.get(member), str) or not entry[member]:
            faults.add(where, f"{member} is missing")
        elif member in cap_doc and entry[member] != cap_doc[member]:
            faults.add(where, f"{member} differs from the capability document's")
    topics = entry.get("topics", [])
    names = [t.get("name") for t in topics]
    if names != list(INDEX_TOPICS):
        faults.add(where, f"topics {names}, expected {list(INDEX_TOPICS)}")
    seen = Counter()
    for topic in topics:
        name = topic.get("name", "")
        caps = topic.get("caps", [])
        if len(caps) != INDEX_TOPICS.get(name):
            faults.add(where, f"{name} has {len(caps)} capabilities, expected "
                              f"{INDEX_TOPICS.get(name)}")
        keys = [c[0] for c in caps if isinstance(c, list) and c]
        if keys != sorted(keys):
            faults.add(where, f"the capabilities of {name} are listed by key")
        for triple in caps:
            if not (isinstance(triple, list) and len(triple) == 3
                    and all(isinstance(x, str) for x in triple)):
                faults.add(where, f"{triple!r} is not a [key, title, kind] triple")
                continue
            key, title, kind = triple
            seen[key] += 1
            proc = procs.get(key)
            if proc is None:
                faults.add(where, f"{key} is not a procedure of the model")
                continue
            if title != proc.get("name") or kind != "procedure":
                faults.add(where, f"{key}: title must be the name and kind \"procedure\"")
            family = proc.get("topic", "").split(" / ")[0]
            if name.lower() != family:
                faults.add(where, f"{key} of family {family!r} is listed under {name}")
    for key in procs:
        if seen[key] != 1:
            faults.add(where, f"{key} is listed {seen[key]} times, not once")
    cap_topics = [{"name": t.get("name"), "caps": [c[0] for c in t.get("caps", [])]}
                  for t in topics]
    if cap_doc.get("topics") != cap_topics:
        faults.add("capability document", "topics must be the index's topics and keys")


def check_documents(model_doc, cap_doc, index_doc):
    """(faults, progress): the faults of the three documents, and lines that compare the running
    totals with those of the finished model."""
    faults = Faults()
    counts, readings = check_model_document(model_doc, faults)
    check_model_level(model_doc, faults)
    stats = TreeStats()
    tree_counts = check_capability_document(cap_doc, model_doc, faults, stats) or Counter()
    check_index_document(index_doc, model_doc, cap_doc, faults)
    stated = sum(len(r.stated) for r in readings.values())
    fixed = sum(len(r.pairings) - len(r.stated) for r in readings.values())
    progress = [f"{stated} documented values are stated and {fixed} fixed in the solved questions"]
    for targets, got in ((MODEL_TOTALS, counts), (TREE_TOTALS, tree_counts)):
        progress += [f"{name}: {got.get(name, 0)} of {target}" for name, target in targets.items()]
    return faults, progress
