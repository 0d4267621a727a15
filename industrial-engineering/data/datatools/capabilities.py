"""Capability records: one per capability, read from the family files under capabilities/.

The record holds everything that the model document and the capability document say about the
capability, so each text is written once. The field names and their syntax are described in
README.md; this module turns the fields into a `Capability`.
"""

import re
from dataclasses import dataclass, field

from .lines import DataError, read_lines
from .notation import parse_formula, parse_runs

INPUT_TYPES = ("number", "integer", "vector", "matrix", "choice")
LIST_TYPES = ("vector", "matrix")
OUTCOMES = {
    "solved": "SOLVED",
    "needs_input": "NEEDS_INPUT",
    "unrecognized": "UNRECOGNIZED_FORMAT",
    "invalid": "INVALID_INPUT",
}
# A stated value inside a solved question: {symbol=written value}.
SLOT = re.compile(r"\{([a-z_][a-z0-9_]*)=([^{}]*)\}")
NO_TREE = object()  # an assumption without a condmath line


@dataclass
class Input:
    symbol: str
    type: str
    required: bool
    choices: list
    meaning: str
    notation: list = field(default_factory=list)  # symbols and abbreviations the field writes for it
    verbs: list = field(default_factory=list)  # verbs that say what happens to its quantity


@dataclass
class Output:
    symbol: str
    meaning: str
    called: list = field(default_factory=list)  # everyday names the field asks the result by


@dataclass
class Assumption:
    text: str
    tree: object = NO_TREE  # NO_TREE, None (an explicit null) or a formula tree


@dataclass
class Question:
    outcome: str
    text: str
    inputs: dict = field(default_factory=dict)   # symbol -> JSON value, in question order
    checks: list = field(default_factory=list)    # (text, inputs) pairs
    template: str = ""                            # solved: the text with its {symbol=value} slots
    written: dict = field(default_factory=dict)   # solved: symbol -> value as written


@dataclass
class Capability:
    key: str
    where: str
    name: str = ""
    topic: str = ""
    method: str = ""
    primary: str = ""
    purpose: str = ""
    keywords: list = field(default_factory=list)
    terms: list = field(default_factory=list)      # everyday words of the field for it
    inputs: list = field(default_factory=list)
    outputs: list = field(default_factory=list)
    assumptions: list = field(default_factory=list)
    example: list = field(default_factory=list)   # (symbol, literal) pairs
    eq: list = field(default_factory=list)
    math: object = None
    questions: list = field(default_factory=list)

    def input(self, symbol):
        return next((i for i in self.inputs if i.symbol == symbol), None)

    @property
    def structured_example(self):
        args = "".join(f", {symbol}={literal}" for symbol, literal in self.example)
        return f"solve('{self.key}'{args})"


def split_top_level(text, separator=","):
    """`text` split at every `separator` outside brackets, each piece stripped."""
    pieces, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in "[(":
            depth += 1
        elif c in "])":
            depth -= 1
        elif c == separator and depth == 0:
            pieces.append(text[start:i].strip())
            start = i + 1
    pieces.append(text[start:].strip())
    return pieces


def parse_list_text(text):
    """A bracketed list as written in questions ("[1, 2]", "[[1, 2], [3, 4]]") as nested lists of
    the element texts; None when it is not one."""
    text = text.strip()
    if not (text.startswith("[") and text.endswith("]")):
        return None
    inner = text[1:-1].strip()
    if not inner:
        return []
    items = []
    for piece in split_top_level(inner):
        if piece.startswith("["):
            sub = parse_list_text(piece)
            if sub is None:
                return None
            items.append(sub)
        else:
            items.append(piece)
    return items


def list_text(items):
    """The canonical text of a list: items joined by ", " inside brackets."""
    return "[" + ", ".join(list_text(x) if isinstance(x, list) else x for x in items) + "]"


def documented_value(inp, written, where):
    """The JSON value that a question's `inputs` holds for the written text of a stated value."""
    if inp.type in ("number", "integer"):
        try:
            if written.endswith("%"):
                return float(written[:-1]) / 100
            return float(written)
        except ValueError:
            raise DataError(where, f"{inp.symbol}: {written!r} is not a number")
    if inp.type in LIST_TYPES:
        items = parse_list_text(written)
        if items is None:
            raise DataError(where, f"{inp.symbol}: {written!r} is not a bracketed list")
        if list_text(items) != written:
            raise DataError(where, f"{inp.symbol}: write the list as {list_text(items)!r} "
                                   "(bracketed, items joined by a comma and one space)")
        return written
    return written


class _Builder:
    def __init__(self, key, line):
        self.cap = Capability(key=key, where=line.where)
        self.question = None  # the solved question whose value lines follow

    def add(self, line):
        handler = getattr(self, "f_" + line.field, None)
        if handler is None:
            line.fail(f"unknown field {line.field!r} in capability {self.cap.key}")
        if line.field != "check":
            self.question = None
        handler(line, line.value)

    def _single(self, line, attr, value):
        if getattr(self.cap, attr):
            line.fail(f"{attr} is given twice")
        setattr(self.cap, attr, value)

    def f_name(self, line, v): self._single(line, "name", v)
    def f_topic(self, line, v): self._single(line, "topic", v)
    def f_method(self, line, v): self._single(line, "method", v)
    def f_primary(self, line, v): self._single(line, "primary", v)
    def f_purpose(self, line, v): self._single(line, "purpose", v)

    def f_keyword(self, line, v):
        self.cap.keywords.append(v)

    def f_term(self, line, v):
        if v in self.cap.terms:
            line.fail(f"term {v!r} is given twice")
        self.cap.terms.append(v)

    def f_input(self, line, v):
        head, sep, meaning = v.partition(":")
        words = head.split()
        if not sep or len(words) < 2:
            line.fail("write an input as: input SYMBOL TYPE [optional] [choices=a,b]: meaning")
        symbol, type_ = words[0], words[1]
        if type_ not in INPUT_TYPES:
            line.fail(f"unknown input type {type_!r}")
        required, choices = True, []
        for word in words[2:]:
            if word == "optional":
                required = False
            elif word.startswith("choices="):
                choices = word[len("choices="):].split(",")
            else:
                line.fail(f"unknown input flag {word!r}")
        if (type_ == "choice") != bool(choices):
            line.fail("a choice input, and only a choice input, lists its choices")
        if self.cap.input(symbol):
            line.fail(f"input {symbol} is declared twice")
        self.cap.inputs.append(Input(symbol, type_, required, choices, meaning.strip()))

    def _input_forms(self, line, v, field, valid, what):
        """The input named before the colon of `v` and its comma-separated forms, each checked by
        `valid` and appended to the input's list `field` once."""
        symbol, sep, forms = v.partition(":")
        inp = self.cap.input(symbol.strip())
        if not sep or not inp:
            line.fail(f"write {field} as: {field} SYMBOL: form, form (after the input SYMBOL)")
        for form in (f.strip() for f in forms.split(",")):
            if not form or not valid(form):
                line.fail(f"{what}, not {form!r}")
            if form in getattr(inp, field):
                line.fail(f"{field} {form!r} of {inp.symbol} is given twice")
            getattr(inp, field).append(form)

    def f_notation(self, line, v):
        self._input_forms(line, v, "notation", lambda form: " " not in form,
                          "a notation form is one written symbol without spaces")

    def f_verbs(self, line, v):
        def valid(form):
            words = form.split(" ")
            return form == form.lower() and len(words) <= 2 and all(w.isalpha() for w in words)
        self._input_forms(line, v, "verbs", valid,
                          "a verb is one lower-case verb in its base form, or a verb and its particle, "
                          "or 'to' and a verb")

    def f_output(self, line, v):
        symbol, sep, meaning = v.partition(":")
        if not sep or not symbol.strip() or " " in symbol.strip():
            line.fail("write an output as: output SYMBOL: meaning")
        self.cap.outputs.append(Output(symbol.strip(), meaning.strip()))

    def f_called(self, line, v):
        symbol, sep, names = v.partition(":")
        out = next((o for o in self.cap.outputs if o.symbol == symbol.strip()), None)
        if not sep or not out:
            line.fail("write everyday names as: called SYMBOL: name, name (after the output SYMBOL)")
        for name in (n.strip() for n in names.split(",")):
            if not name:
                line.fail("an everyday name of a result is not empty")
            if name in out.called:
                line.fail(f"everyday name {name!r} of {out.symbol} is given twice")
            out.called.append(name)

    def f_assumption(self, line, v):
        self.cap.assumptions.append(Assumption(v))

    def f_condmath(self, line, v):
        if not self.cap.assumptions or self.cap.assumptions[-1].tree is not NO_TREE:
            line.fail("condmath must follow its assumption line")
        self.cap.assumptions[-1].tree = None if v == "-" else self._formula(line, v)

    def f_example(self, line, v):
        if self.cap.example:
            line.fail("example is given twice")
        for arg in split_top_level(v):
            symbol, sep, literal = arg.partition("=")
            if not sep or not symbol or not literal:
                line.fail(f"write the example as symbol=value, ...; not {arg!r}")
            self.cap.example.append((symbol.strip(), literal.strip()))

    def f_eq(self, line, v):
        if self.cap.eq:
            line.fail("eq is given twice")
        try:
            self.cap.eq = parse_runs(v)
        except DataError as e:
            line.fail(str(e))

    def f_math(self, line, v):
        if self.cap.math is not None:
            line.fail("math is given twice")
        self.cap.math = self._formula(line, v)

    @staticmethod
    def _formula(line, v):
        try:
            return parse_formula(v)
        except DataError as e:
            line.fail(str(e))

    def _question(self, line, outcome, text):
        self.cap.questions.append(Question(outcome, text))

    def f_needs_input(self, line, v): self._question(line, "NEEDS_INPUT", v)
    def f_unrecognized(self, line, v): self._question(line, "UNRECOGNIZED_FORMAT", v)
    def f_invalid(self, line, v): self._question(line, "INVALID_INPUT", v)

    def f_solved(self, line, v):
        slots = SLOT.findall(v)
        if not slots:
            line.fail("a solved question states its values as {symbol=value}")
        q = Question("SOLVED", SLOT.sub(lambda m: m.group(2), v), template=v)
        for symbol, written in slots:
            inp = self.cap.input(symbol)
            if inp is None:
                line.fail(f"{symbol} is not an input of {self.cap.key} (declare inputs first)")
            if symbol in q.inputs:
                line.fail(f"{symbol} is stated twice")
            q.inputs[symbol] = documented_value(inp, written, line.where)
            q.written[symbol] = written
        self.cap.questions.append(q)
        self.question = q

    def f_check(self, line, v):
        q = self.question
        if q is None:
            line.fail("check must follow its solved question (or another check)")
        target, sep, written = v.partition("=")
        target, written = target.strip(), written.strip()
        m = re.fullmatch(r"([a-z_][a-z0-9_]*)((?:\[[0-9]+\])*)", target)
        if not sep or not m or m.group(1) not in q.written:
            line.fail("write a check as symbol=value or symbol[i]=value, for a stated symbol")
        symbol, index_text = m.group(1), m.group(2)
        new = written
        if index_text:
            items = parse_list_text(q.written[symbol])
            path = [int(i) for i in re.findall(r"\[([0-9]+)\]", index_text)]
            node = items
            try:
                for i in path[:-1]:
                    node = node[i]
                if isinstance(node[path[-1]], list):
                    raise IndexError
                node[path[-1]] = written
            except (IndexError, TypeError):
                line.fail(f"{target} names no item of the list {q.written[symbol]}")
            new = list_text(items)
        values = dict(q.written)
        values[symbol] = new
        text = SLOT.sub(lambda s: values[s.group(1)], q.template)
        inputs = dict(q.inputs)
        inputs[symbol] = documented_value(self.cap.input(symbol), new, line.where)
        q.checks.append((text, inputs))


def read_capabilities(path):
    """The capability records of one family file, in file order."""
    caps, builder = [], None
    for line in read_lines(path):
        if line.field == "capability":
            if not re.fullmatch(r"[a-z][a-z0-9_]*", line.value):
                line.fail(f"bad capability key {line.value!r}")
            builder = _Builder(line.value, line)
            caps.append(builder.cap)
        elif builder is None:
            line.fail("the file must start with a capability line")
        else:
            builder.add(line)
    return caps
