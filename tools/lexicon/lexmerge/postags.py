"""Part-of-speech sets from festival's tagged lexicon and from WordNet.

A set is a 32-bit mask with bit n for the part of speech of code n; names
are those of the English inventory.
"""

POS_NAMES = (
    "Noun", "Verb", "Vbe", "Vhave", "Ving", "Vpast", "Adj", "Prep", "Vaux",
    "Interj", "Conj", "CConj", "Interr", "Det", "Adv", "Inf", "Pron", "Quant",
    "Contr", "VPart", "SubjPron", "ObjPron",
)
POS_BIT = {name: 1 << i for i, name in enumerate(POS_NAMES)}
POS_BIT["Punct"] = 1 << 31


def mask(*names):
    m = 0
    for n in names:
        m |= POS_BIT[n]
    return m


def names(m):
    out = [n for n in POS_NAMES if m & POS_BIT[n]]
    if m & POS_BIT["Punct"]:
        out.append("Punct")
    return out


def parse(text):
    """'Noun,Adj' or 'Noun|Adj' -> mask."""
    m = 0
    for part in text.replace("|", ",").split(","):
        part = part.strip()
        if not part:
            continue
        if part not in POS_BIT:
            raise ValueError("unknown part of speech %r" % part)
        m |= POS_BIT[part]
    return m


NOUN = POS_BIT["Noun"]
VERB = POS_BIT["Verb"]
ADJ = POS_BIT["Adj"]
ADV = POS_BIT["Adv"]

# Penn tags -> (set, tag names). Tags not listed carry nothing.
PENN = {
    "nn": (NOUN, ()), "nns": (NOUN, ()), "fw": (NOUN, ()), "sym": (NOUN, ()),
    "ls": (NOUN, ()),
    "nnp": (NOUN, ("Name",)), "nnps": (NOUN, ("Name",)),
    "vb": (VERB, ()), "vbp": (VERB, ()), "vbz": (VERB, ()),
    "vbd": (mask("Verb", "Vpast"), ()), "vbn": (mask("Verb", "Vpast"), ()),
    "vbg": (mask("Verb", "Ving"), ()),
    "md": (mask("Vaux"), ()),
    "jj": (ADJ, ()), "jjr": (ADJ, ()), "jjs": (ADJ, ()),
    "rb": (ADV, ()), "rbr": (ADV, ()), "rbs": (ADV, ()),
    "wrb": (mask("Adv", "Interr"), ()),
    "rp": (mask("VPart", "Prep", "Adv"), ()),
    "in": (mask("Prep"), ()), "of": (mask("Prep"), ()),
    "to": (mask("Inf", "Prep"), ()),
    "cc": (mask("CConj"), ()),
    "dt": (mask("Det"), ()),
    "pdt": (mask("Det", "Quant"), ()),
    "wdt": (mask("Det", "Interr"), ()),
    "prp": (mask("Pron"), ()),
    "prp$": (mask("Det", "Pron"), ("Possessive",)),
    "wp": (mask("Pron", "Interr"), ()),
    "wp$": (mask("Det", "Interr"), ()),
    "ex": (mask("Pron"), ()),
    "uh": (mask("Interj"), ()),
    "cd": (mask("Quant", "Adj", "Noun"), ()),
}
NAME_TAGS = frozenset({"nnp", "nnps"})
VERB_TAGS = frozenset({"vb", "vbp", "vbz", "vbd", "vbn", "vbg", "md"})
ADJ_TAGS = frozenset({"jj", "jjr", "jjs"})

# festival's part-of-speech field of a dictionary entry.
FESTIVAL_POS = {
    "n": NOUN, "v": VERB, "j": ADJ, "dt": mask("Det"),
    "v_p": mask("Verb", "Vpast"),
}


class Poslex:
    """festival's tagged lexicon with the corpus noise removed: a tag at its
    floor (the lowest log probability of that tag, i.e. seen once) is dropped
    unless it is the word's only tag."""

    def __init__(self, table):
        floors = {}
        for tags in table.values():
            for t, v in tags.items():
                floors[t] = min(floors.get(t, 0.0), v)
        self.tags = {}
        for word, tags in table.items():
            known = {t: v for t, v in tags.items() if t in PENN}
            kept = {t for t, v in known.items() if v > floors[t] + 1e-6}
            if not kept and known:
                kept = set(known)
            self.tags[word] = kept

    def get(self, word):
        return self.tags.get(word, set())


def penn_set(tags):
    """(mask, tag names) of a set of Penn tags."""
    m = 0
    extra = []
    for t in sorted(tags):
        s, tg = PENN[t]
        m |= s
        for x in tg:
            if x not in extra:
                extra.append(x)
    return m, extra


class WordNetPOS:
    """Classes of a word from WordNet: lemmas, the exception files and the
    regular inflections of a lemma."""

    def __init__(self, wordnet):
        self.wn = wordnet

    def lemma_classes(self, w):
        return {c for c in ("n", "v", "a", "r") if w in self.wn.lemmas[c]}

    def pos(self, w):
        m = 0
        lem = self.wn.lemmas
        if w in lem["n"]:
            m |= NOUN
        if w in lem["v"]:
            m |= VERB
        if w in lem["a"]:
            m |= ADJ
        if w in lem["r"]:
            m |= ADV
        exc = self.wn.exceptions
        if w in exc["n"]:
            m |= NOUN
        if w in exc["v"]:
            if w.endswith("ing"):
                m |= mask("Verb", "Ving")
            elif w.endswith("s") and not any(b.endswith("s") for b in exc["v"][w]):
                m |= VERB
            else:
                m |= mask("Verb", "Vpast")
        if w in exc["a"]:
            m |= ADJ
        if w in exc["r"]:
            m |= ADV
        if m:
            return m
        return self._regular(w)

    def _regular(self, w):
        lem = self.wn.lemmas
        m = 0
        for stem in _plural_stems(w):
            if stem in lem["n"]:
                m |= NOUN
            if stem in lem["v"]:
                m |= VERB
        for stem in _suffix_stems(w, "ed"):
            if stem in lem["v"]:
                m |= mask("Verb", "Vpast")
        for stem in _suffix_stems(w, "ing"):
            if stem in lem["v"]:
                m |= mask("Verb", "Ving")
        for suffix in ("er", "est"):
            for stem in _suffix_stems(w, suffix):
                if stem in lem["a"]:
                    m |= ADJ
        return m


def _plural_stems(w):
    out = []
    if len(w) > 2 and w.endswith("s") and not w.endswith("ss"):
        out.append(w[:-1])
    if len(w) > 3 and w.endswith("es"):
        out.append(w[:-2])
    if len(w) > 4 and w.endswith("ies"):
        out.append(w[:-3] + "y")
    return out


def _suffix_stems(w, suffix):
    """Stems of w = stem + suffix under English spelling rules: plain, final
    e dropped, final consonant doubled, y changed to i."""
    if not w.endswith(suffix) or len(w) < len(suffix) + 2:
        return []
    base = w[: -len(suffix)]
    out = [base, base + "e"]
    if len(base) >= 2 and base[-1] == base[-2]:
        out.append(base[:-1])
    if base.endswith("i"):
        out.append(base[:-1] + "y")
    return out


def inflection_stems(w):
    """Stems of w with its common inflections stripped (-s, -es, -ies, -ed,
    -ing, -er, -est, -ly, possessive)."""
    out = []
    if w.endswith("'s"):
        out.append(w[:-2])
    elif w.endswith("s'"):
        out.append(w[:-1])
    out.extend(_plural_stems(w))
    for suffix in ("ed", "ing", "er", "est", "ly"):
        out.extend(_suffix_stems(w, suffix))
    if w.endswith("ily") and len(w) > 4:
        out.append(w[:-3] + "y")
    return [s for s in out if s]
