#!/usr/bin/env python3
"""Writes the reader's lexicon of English words from WordNet and GNU units.

make_lexicon.py OUT [WORDNET_DIR] [UNITS_FILE]

The reader asks one thing of a word it meets beside a value: can this word change what the value
means? WordNet (Debian's wordnet-base) gives every English word's parts of speech, the frequency of
each and its senses; a noun sense under "measure, quantity, amount" names a quantity (a unit, a
period, a count of things, an amount of money), and an adjective or adverb derived from a time
period ("monthly", "hourly") says a period. GNU units (Debian's units) gives the words that name a
unit of measurement. Everything else WordNet knows is a word that names no quantity: a verb, a
preposition, a common noun.

Each line of OUT is a word (lower case, single words only) and its letters:
  w  WordNet knows the word
  n  its commonest part of speech is the noun (by WordNet's tagged-sense counts)
  q  one of its first three noun senses names a quantity
  a  any of its noun senses names a quantity
  t  one of its noun senses is a period of time
  l  one of its noun senses is a length of time: a period, a unit or an interval of time ("time",
     "wait", "delay"), what a result measured in a unit of time is called
  p  an adjective or adverb derived from a period of time ("monthly", "nightly")
  g  GNU units defines it as a unit
  c  a thing: its commonest part of speech is the noun, its first noun sense is a thing one can count
     or point at (an artifact, a food, a person, a place, an animal, a plant, a natural object) and
     none of its senses names a quantity or a period ("cake", "card", "machine", "customer", "depot")
  h  its first noun sense is a person ("customer", "clerk")
  v  WordNet knows it as a verb, in any of its senses ("estimate", "run")
  d  it names a statistical distribution: WordNet writes "<word> distribution" for one ("poisson",
     "normal", "binomial")
  o  WordNet knows it as a noun, in any of its senses ("move", "load"; not "twice")
  x  the verb it writes scales a quantity by a factor: one of its senses is under "multiply"
     (increase by a factor: "double", "treble") or its commonest sense is of WordNet's domain of
     arithmetic ("halve", "subtract"); after a value it changes the value
  r  a physical dimension: its commonest part of speech is the noun, its first noun sense is a
     physical property, a dimension or a fundamental quantity ("diameter", "temperature", "length",
     "mass") and none of its senses is a period or a length of time: it says what a value measures,
     not the unit it is measured in
  b  WordNet knows it as an adverb, in any of its senses ("inside", "overtime")
  s  a verb of dividing or spreading: one of its first two verb senses is, or is a kind of, dividing
     or splitting, separating, spreading or distributing, or dealing out ("spread", "split",
     "allocate"); what it is done "over" is what the whole is divided among, not a bound
  e  a verb of being equal to or amounting to a quantity: one of its senses is being identical or
     equivalent to, being tantamount to, or adding up in number or quantity ("equal", "total",
     "amount", "come" of "the bill came to $2,000"); "be" itself, whose forms are read as they are,
     is left out. Between a name and its value it joins them as "=" does
  m  a material or a made thing: its commonest part of speech is the noun and its first noun sense
     is an artifact, a food or a substance ("fabric", "wood", "kettle", "bag", "flour"), whatever
     its later senses ("bag": a bagful). Beside a value it says what the money is spent on or what
     is counted, not what the value is per or measured in
  k  a group: its commonest part of speech is the noun and its first noun sense is a group of people
     or things ("crew", "team", "staff", "fleet"): counted, it counts those who act together as one
and lines "=form base" give WordNet's irregular forms ("geese" -> "goose"), and lines "+verb noun..."
the nouns WordNet derives from a verb ("replenish" -> "replenishment", "sell" -> "selling"): the act,
event or process the verb names, not the one who does it ("seller") nor a thing ("holder").
"""
import os
import re
import sys

MEASURE = "00033615"       # measure, quantity, amount
TIME_PERIOD = "15113229"   # time period, period of time, period
TIME_UNIT = "15154774"     # time unit, unit of time
TIME_INTERVAL = "15269513" # time interval, interval
# physical property; dimension (two senses); fundamental quantity, fundamental measure
DIMENSIONS = {"05009170", "05093581", "06011446", "13575869"}
MULTIPLY_BY_FACTOR = "00247390"  # multiply, manifold: combine by multiplication, increase by a factor
ARITHMETIC = "06004067"          # arithmetic: the domain of "add", "divide", "halve"
# divide, split; separate, divide; spread, distribute; distribute, administer, mete out
DIVIDING = {"02467662", "02621853", "01378574", "02294454"}
# equal, be: be identical or equivalent to; amount: be tantamount or equivalent to; total, number,
# add up, come, amount: add up in number or quantity
EQUATING = {"02664769", "02664992", "02645007"}

WORD = re.compile(r"^[a-z][a-z'-]*$")


def read_data(path):
    """offset -> (pos, lemmas, hypernym offsets, derived-noun offsets, lexicographer file, derivation
    links as (source lemma number, target offset, target pos, target lemma number), topic domains)"""
    synsets = {}
    with open(path, encoding="latin-1") as f:
        for line in f:
            if line.startswith("  "):
                continue
            parts = line.split(" | ")[0].split()
            offset, pos = parts[0], parts[2]
            n = int(parts[3], 16)
            lemmas = [parts[4 + 2 * i] for i in range(n)]
            k = 4 + 2 * n
            p = int(parts[k])
            hyper, derived, links, domains = [], [], [], []
            for i in range(p):
                sym, off, ppos, st = parts[k + 1 + 4 * i: k + 5 + 4 * i]
                if sym == ";c":
                    domains.append(off)
                if sym in ("@", "@i"):
                    hyper.append(off)
                elif sym in ("+", "\\") :
                    derived.append((off, ppos))
                if sym == "+":
                    links.append((int(st[:2], 16), off, ppos, int(st[2:], 16)))
            synsets[offset] = (pos, lemmas, hyper, derived, parts[1], links, domains)
    return synsets


ACTS = {"04", "11", "22"}  # noun.act, noun.event, noun.process
# noun.animal, noun.artifact, noun.food, noun.location, noun.object, noun.person, noun.plant
THINGS = {"05", "06", "13", "15", "17", "18", "20"}
PERSON = "18"
GROUP = "14"  # noun.group
MATERIALS = {"06", "13", "27"}  # noun.artifact, noun.food, noun.substance


def verb_nouns(nouns, verbs):
    """verb lemma -> nouns derived from it, by the derivation pointers of WordNet's verbs"""
    out = {}
    for pos, lemmas, hyper, derived, lexfile, links, _ in verbs.values():
        for source, off, ppos, target in links:
            if ppos != "n" or source == 0 or target == 0 or off not in nouns or nouns[off][4] not in ACTS:
                continue
            verb, noun = lemmas[source - 1].lower(), nouns[off][1][target - 1].lower()
            if verb != noun and WORD.match(verb) and WORD.match(noun):
                out.setdefault(verb, set()).add(noun)
    return out


def read_index(path):
    """lemma -> (tagged sense count, synset offsets in order of frequency)"""
    out = {}
    with open(path, encoding="latin-1") as f:
        for line in f:
            if line.startswith("  "):
                continue
            parts = line.split()
            lemma, synset_cnt, p_cnt = parts[0], int(parts[2]), int(parts[3])
            tagged = int(parts[5 + p_cnt])
            out[lemma] = (tagged, parts[6 + p_cnt: 6 + p_cnt + synset_cnt])
    return out


def under(synsets, offset, roots, memo):
    if offset in memo:
        return memo[offset]
    memo[offset] = False
    found = offset in roots or any(under(synsets, h, roots, memo) for h in synsets[offset][2] if h in synsets)
    memo[offset] = found
    return found


def units_names(path):
    names = set()
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if not line.strip() or line[0] in "#! \t+":
                continue
            name = line.split()[0]
            if name.endswith("-") or "(" in name or "[" in name:
                continue
            if WORD.match(name):
                names.add(name)
    return names


def main():
    out = sys.argv[1]
    wn = sys.argv[2] if len(sys.argv) > 2 else "/usr/share/wordnet"
    units = sys.argv[3] if len(sys.argv) > 3 else "/usr/share/units/definitions.units"
    nouns = read_data(os.path.join(wn, "data.noun"))
    adjs = read_data(os.path.join(wn, "data.adj"))
    advs = read_data(os.path.join(wn, "data.adv"))
    index = {pos: read_index(os.path.join(wn, "index." + pos)) for pos in ("noun", "verb", "adj", "adv")}
    m_measure, m_period, m_length, m_dimension = {}, {}, {}, {}

    def quantity(off):
        return under(nouns, off, {MEASURE}, m_measure)

    def period(off):
        return under(nouns, off, {TIME_PERIOD, TIME_UNIT}, m_period)

    def length_of_time(off):
        return under(nouns, off, {TIME_PERIOD, TIME_UNIT, TIME_INTERVAL}, m_length)

    flags = {}
    for pos, idx in index.items():
        for lemma in idx:
            if WORD.match(lemma):
                flags.setdefault(lemma, set()).add("w")
    stat = index["noun"].get("statistical_distribution", (0, []))[1]
    m_stat = {}
    for lemma, (tagged, offsets) in index["noun"].items():
        named = re.match(r"^([a-z]+)_distribution$", lemma)
        if named and named.group(1) != "statistical" and any(under(nouns, o, set(stat), m_stat) for o in offsets):
            flags.setdefault(named.group(1), set()).add("d")
    for lemma in index["adv"]:
        if WORD.match(lemma):
            flags[lemma].add("b")
    verbs = read_data(os.path.join(wn, "data.verb"))
    m_factor = {}
    m_dividing = {}
    for lemma, (tagged, offsets) in index["verb"].items():
        if WORD.match(lemma):
            flags[lemma].add("v")
            first = offsets[0] if offsets else None
            arithmetic = first in verbs and ARITHMETIC in verbs[first][6]
            if arithmetic or any(o in verbs and under(verbs, o, {MULTIPLY_BY_FACTOR}, m_factor) for o in offsets):
                flags[lemma].add("x")
            if any(under(verbs, o, DIVIDING, m_dividing) for o in offsets[:2]):
                flags[lemma].add("s")
            if lemma != "be" and EQUATING & set(offsets):
                flags[lemma].add("e")
    for lemma, (tagged, offsets) in index["noun"].items():
        if not WORD.match(lemma):
            continue
        f = flags[lemma]
        f.add("o")
        others = max((index[p].get(lemma, (0, []))[0] for p in ("verb", "adj", "adv")), default=0)
        if tagged >= others:
            f.add("n")
        if any(quantity(o) for o in offsets[:3]):
            f.add("q")
        if any(quantity(o) for o in offsets):
            f.add("a")
        if any(period(o) for o in offsets):
            f.add("t")
        if any(length_of_time(o) for o in offsets):
            f.add("l")
        if "n" in f and offsets and nouns[offsets[0]][4] in THINGS and not ({"a", "t"} & f):
            f.add("c")
        if "n" in f and offsets and nouns[offsets[0]][4] in MATERIALS:
            f.add("m")
        if "n" in f and offsets and nouns[offsets[0]][4] == PERSON:
            f.add("h")
        if "n" in f and offsets and nouns[offsets[0]][4] == GROUP:
            f.add("k")
        if "n" in f and offsets and under(nouns, offsets[0], DIMENSIONS, m_dimension) and not ({"t", "l"} & f):
            f.add("r")
    # Adjectives and adverbs derived from a period of time; an adverb through its adjective.
    period_adjs = set()
    for off, (pos, lemmas, hyper, derived, *_) in adjs.items():
        if any(p == "n" and d in nouns and period(d) for d, p in derived):
            period_adjs.add(off)
            for l in lemmas:
                l = re.sub(r"\(.*\)$", "", l).lower()
                if WORD.match(l):
                    flags.setdefault(l, set()).add("p")
    for off, (pos, lemmas, hyper, derived, *_) in advs.items():
        if any(p in ("a", "s") and d in period_adjs for d, p in derived):
            for l in lemmas:
                l = l.lower()
                if WORD.match(l):
                    flags.setdefault(l, set()).add("p")
    for name in units_names(units):
        flags.setdefault(name, set()).add("g")
    irregular = []
    for pos in ("noun", "verb", "adj", "adv"):
        with open(os.path.join(wn, pos + ".exc"), encoding="latin-1") as f:
            for line in f:
                parts = line.split()
                if len(parts) >= 2 and WORD.match(parts[0]) and WORD.match(parts[1]) and parts[0] != parts[1]:
                    irregular.append((parts[0], parts[1]))
    os.makedirs(os.path.dirname(os.path.abspath(out)), exist_ok=True)
    tmp = out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        for word in sorted(flags):
            f.write(word + " " + "".join(sorted(flags[word])) + "\n")
        for form, base in sorted(set(irregular)):
            f.write("=" + form + " " + base + "\n")
        for verb, derived in sorted(verb_nouns(nouns, verbs).items()):
            f.write("+" + verb + " " + " ".join(sorted(derived)) + "\n")
    os.replace(tmp, out)


if __name__ == "__main__":
    main()
