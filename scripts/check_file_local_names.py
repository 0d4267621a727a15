#!/usr/bin/env python3
"""Fails when a file compiled in batches defines a file-local name that another file of its batch
could meet.

The files of the engine (qz-engine/src/), of the industrial engineering library and of the
desktop library are compiled a batch to a translation unit (cmake/Targets.cmake), and the
files of one batch share one anonymous namespace: a name two files define is a redefinition at
best, and at worst two overloads, each file's calls then free to reach the other's function. A
file-local name that a header of the files' namespace (or of an enclosing one) declares too hides
that one from the file-local code of every file after it. Each file-local name (of an anonymous
namespace, or static at file scope) must be defined by one file of its folder and declared by no
such header."""
import pathlib
import re
import sys

TOP = pathlib.Path(__file__).resolve().parent.parent
# Each folder checked: the sources whose file-local names must be their own, the folder of the
# headers they include, and the namespaces whose names their file-local code would see (their
# own and the enclosing ones). The engine's batches cross its folders, and a file's using-directive
# (using namespace arith) reaches the files after it in its batch: its files are one group, and
# every namespace of its headers (qz, qz::ask, qz::json, qz::arith, ...) is seen by each of them.
CHECKED = [
    (TOP / "qz-engine/src", TOP / "qz-engine/src", re.compile(r"\bnamespace\s+\w+(?:::\w+)*\s*\{")),
    (TOP / "industrial-engineering/src", TOP / "industrial-engineering/src",
     re.compile(r"\bnamespace\s+ie\s*\{")),
    (TOP / "desktop/src", TOP / "desktop/src", re.compile(r"\bnamespace\s+vornik(?:::ui)?\s*\{")),
]


def digit_separator(text, i):
    """Whether the quote at text[i] separates the digits of a number (1'000) rather than opening
    a character literal ('a', U'$')."""
    word = re.search(r"\w*$", text[max(0, i - 64):i]).group()
    return word[:1].isdigit()


def code_of(text):
    """The text without comments, string and character literals (each literal left empty)."""
    out, i, n = [], 0, len(text)
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            i = text.find("*/", i) + 2
        elif m := re.match(r'(?:u8|u|U|L)?R"([^(\s]*)\(', text[i:i + 40]):
            i = text.find(")" + m.group(1) + '"', i + m.end()) + len(m.group(1)) + 2
            out.append('""')
        elif text[i] == '"' or (text[i] == "'" and not digit_separator(text, i)):
            j = i + 1
            while j < n and text[j] != text[i]:
                j += 2 if text[j] == "\\" else 1
            out.append(text[i] * 2)
            i = j + 1
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def top_level(body):
    """The text of a block outside its nested braces, each nested block left as one '{'."""
    out, depth = [], 0
    for c in body:
        if c == "{":
            if depth == 0:
                out.append("{")
            depth += 1
        elif c == "}":
            depth -= 1
        elif depth == 0:
            out.append(c)
    return "".join(out)


def declared_name(statement):
    s = statement.strip()
    if not s or s.startswith("#") or s.startswith("static_assert"):
        return None
    s = re.sub(r"^template\s*<.*?>\s*", "", s, flags=re.S)
    if m := re.match(r"(?:struct|class|union|enum(?:\s+class)?)\s+(\w+)", s):
        return m.group(1)
    if m := re.match(r"using\s+(\w+)\s*=", s):
        return m.group(1)
    if s.startswith("using ") or s.startswith("namespace "):
        return None
    paren, eq = s.find("("), s.find("=")
    if paren >= 0 and (eq < 0 or paren < eq):
        # A member defined outside its class (Class::name) is no name of the namespace.
        m = re.search(r"(::\s*)?(\boperator\s*\S+|[A-Za-z_]\w*)\s*$", s[:paren])
        return m.group(2) if m and not m.group(1) and not m.group(2).startswith("operator") else None
    head = re.sub(r"\[.*?\]", "", s if eq < 0 else s[:eq]).strip()
    m = re.search(r"([A-Za-z_]\w*)\s*$", head)
    return m.group(1) if m else None


def block_after(code, opening):
    depth, i = 1, opening.end()
    while depth and i < len(code):
        depth += {"{": 1, "}": -1}.get(code[i], 0)
        i += 1
    return code[opening.end():i - 1]


def file_local_names(code):
    names = set()
    for opening in re.finditer(r"\bnamespace\s*\{", code):
        for statement in re.split(r"[;{]", top_level(block_after(code, opening))):
            if name := declared_name(statement):
                names.add(name)
    for m in re.finditer(r"^static\s+[^;{=(]*?(\w+)\s*[(=\[{;]", code, re.M):
        names.add(m.group(1))
    return names


def faults_of(sources, headers, seen):
    # The names the headers declare in the files' namespaces.
    declared = set()
    for header in headers.rglob("*.h"):
        code = code_of(header.read_text(errors="replace"))
        for opening in seen.finditer(code):
            for statement in re.split(r"[;{]", top_level(block_after(code, opening))):
                if name := declared_name(statement):
                    declared.add(name)
    owners = {}
    for path in sorted(sources.rglob("*.cpp")):
        for name in file_local_names(code_of(path.read_text(errors="replace"))):
            owners.setdefault(name, []).append(path.relative_to(TOP).as_posix())
    faults = []
    for name, files in sorted(owners.items()):
        if len(files) > 1:
            faults.append(f"{name}: file-local in {', '.join(files)}")
        if name in declared:
            faults.append(f"{name}: file-local in {', '.join(files)} and declared by a header")
    return faults


faults = [fault for checked in CHECKED for fault in faults_of(*checked)]
for fault in faults:
    print(fault, file=sys.stderr)
sys.exit(1 if faults else 0)
