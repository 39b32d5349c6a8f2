"""The project's curated lists (data/lexicon/*.txt).

One line per reading or per annotation:

    KEY | PRONUNCIATION | POS | TAGS

KEY is the written form in upper case, as the dictionary stores it (DR.,
OH~, 'N'). PRONUNCIATION is one of
    ARPAbet with stress digits    D AA1 K T ER0   (AH0 = AX, IH0 = IX, ER0 = AX r)
    spell LETTERS                 the letter names joined, the last one stressed
    as WORD WORD@N ...            the phonemes of each WORD's first (N-th) reading
                                  in the open data, joined, the last stress primary
    *SELECTOR                     an annotation of readings the key already has
    ^SELECTOR                     the same, and the selected readings move to the
                                  front (in their order): the everyday reading first
POS is a comma-separated list of part-of-speech names; TAGS are tag names
separated by blanks. Trailing fields may be left out; "#" starts a comment
line.

Lines with a pronunciation define the key: its readings are exactly the
curated ones, in file order, and all of them must come from one file.
Annotation lines change the readings the key has after the merge (curated
or not); the selector picks them: "*" all, "*3" the third, "*Noun" those
with that part of speech, "*Name" those with that tag, "*general" those
without Name. In an annotation, POS replaces the set ("+Adj" adds to it)
and each tag is added ("-Tag" removes it). An annotation that selects
nothing is an error, so a list never silently refers to a missing word.
"""

import os
import re

from . import phones as ph
from . import postags
from . import tags as tagnames
from .model import Reading


class CuratedError(ValueError):
    pass


class Line:
    __slots__ = ("path", "number", "key", "pron", "pos", "tags")

    def __init__(self, path, number, key, pron, pos, tags):
        self.path, self.number = path, number
        self.key, self.pron, self.pos, self.tags = key, pron, pos, tags

    def where(self):
        return "%s:%d" % (self.path, self.number)

    @property
    def is_annotation(self):
        return self.pron.startswith(("*", "^"))


def read_file(path):
    out = []
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            text = raw.strip()
            if not text or text.startswith("#"):
                continue
            fields = [x.strip() for x in text.split("|")]
            if len(fields) < 2 or len(fields) > 4:
                raise CuratedError("%s:%d: expected KEY | PRONUNCIATION | POS | TAGS" % (path, n))
            fields += [""] * (4 - len(fields))
            key, pron, pos, tags = fields
            if not key or key != key.upper() and not _mixed_case_allowed(key):
                raise CuratedError("%s:%d: key %r must be upper case" % (path, n, key))
            if not pron:
                raise CuratedError("%s:%d: %s has no pronunciation or selector" % (path, n, key))
            out.append(Line(path, n, key, pron, pos, tags.split()))
    return out


def _mixed_case_allowed(key):
    # Mixed-case keys are looked up for camel-case tokens only; they are
    # written on purpose (PhD) and must contain a lower-case letter.
    return any(c.islower() for c in key) and any(c.isupper() for c in key)


def read_dir(directory):
    lines = []
    for name in sorted(os.listdir(directory)):
        if name.endswith(".txt"):
            lines.extend(read_file(os.path.join(directory, name)))
    return lines


def _check_tags(line, names, allow_remove):
    for t in names:
        bare = t[1:] if allow_remove and t.startswith("-") else t
        if not tagnames.is_tag(bare):
            raise CuratedError("%s: unknown tag %r" % (line.where(), t))


def _parse_pos(line, text):
    try:
        return postags.parse(text)
    except ValueError as e:
        raise CuratedError("%s: %s" % (line.where(), e))


class Curated:
    """Applies the curated lines to the merged open-data entries."""

    _ARPA = re.compile(r"^[A-Z]{1,2}[0-2]?$")

    def __init__(self, lines, opendata_entries):
        self.lines = lines
        self.source = opendata_entries
        self.definitions = {}
        self.def_files = {}
        self.annotations = []
        for ln in lines:
            if ln.is_annotation:
                _check_tags(ln, ln.tags, True)
                self.annotations.append(ln)
            else:
                _check_tags(ln, ln.tags, False)
                first = self.def_files.setdefault(ln.key, ln.path)
                if first != ln.path:
                    raise CuratedError("%s: %s is already defined in %s" % (ln.where(), ln.key, first))
                self.definitions.setdefault(ln.key, []).append(ln)
        self._letters = None

    # ---- pronunciations

    def letter_phones(self, letter):
        if self._letters is None:
            self._letters = {}
            for key in (chr(c) for c in range(ord("A"), ord("Z") + 1)):
                for ln in self.definitions.get(key, []):
                    if "Spelling" in ln.tags:
                        self._letters[key] = self.pronounce(ln)
                        break
        if letter not in self._letters:
            raise CuratedError("no Spelling reading for the letter %s" % letter)
        return self._letters[letter]

    def spell(self, letters, where=""):
        letters = [c for c in letters if c != "."]
        if not letters or any(not ("A" <= c <= "Z") for c in letters):
            raise CuratedError("%s: cannot spell %r" % (where, "".join(letters)))
        out = []
        for i, c in enumerate(letters):
            mark = ph.STRESS1 if i == len(letters) - 1 else ph.STRESS2
            for p in self.letter_phones(c):
                out.append(mark if p in (ph.STRESS1, ph.STRESS2) else p)
        return tuple(out)

    def pronounce(self, line):
        text = line.pron
        if text.startswith("spell "):
            return self.spell(text[6:].replace(" ", ""), line.where())
        if text.startswith("as "):
            out = []
            for word in text[3:].split():
                out.extend(self._copy(line, word))
            return ph.single_primary(tuple(out))
        for sym in text.split():
            if not self._ARPA.match(sym):
                raise CuratedError("%s: %r is not an ARPAbet phone" % (line.where(), sym))
        try:
            return ph.from_arpabet(text)
        except ph.PhoneError as e:
            raise CuratedError("%s: %s" % (line.where(), e))

    def _copy(self, line, spec):
        """The phonemes of WORD or WORD@N (its N-th reading)."""
        word, _, nth = spec.partition("@")
        n = int(nth) if nth.isdigit() else 1
        readings = self.source.get(word)
        if not readings and word in self.definitions and word != line.key:
            readings = [Reading(self.pronounce(x)) for x in self.definitions[word]]
        if not readings or n > len(readings):
            raise CuratedError("%s: %s has no reading %d to copy" % (line.where(), word, n))
        return readings[n - 1].phones

    def reading(self, line):
        if not line.pos:
            raise CuratedError("%s: %s needs a part of speech" % (line.where(), line.key))
        return Reading(self.pronounce(line), _parse_pos(line, line.pos), list(line.tags))

    # ---- application

    def apply(self, entries):
        """entries: {key: [Reading]} from the open data, changed in place.
        Returns the set of keys the curated lines define."""
        for key, lines in self.definitions.items():
            entries[key] = [self.reading(ln) for ln in lines]
        for ln in self.annotations:
            readings = entries.get(ln.key)
            if not readings:
                raise CuratedError("%s: %s is not in the dictionary" % (ln.where(), ln.key))
            chosen = self._select(ln, readings)
            if not chosen:
                raise CuratedError("%s: %s selects no reading of %s" % (ln.where(), ln.pron, ln.key))
            if ln.pron.startswith("^"):
                readings[:] = chosen + [r for r in readings if not any(r is c for c in chosen)]
            for r in chosen:
                if ln.pos:
                    if ln.pos.startswith("+"):
                        r.pos |= _parse_pos(ln, ln.pos[1:])
                    else:
                        r.pos = _parse_pos(ln, ln.pos)
                for t in ln.tags:
                    if t.startswith("-"):
                        r.remove_tag(t[1:])
                    else:
                        r.add_tag(t)
        return set(self.definitions)

    @staticmethod
    def _select(line, readings):
        sel = line.pron[1:]
        if sel == "":
            return list(readings)
        if sel.isdigit():
            i = int(sel) - 1
            return [readings[i]] if 0 <= i < len(readings) else []
        if sel == "general":
            return [r for r in readings if not r.has_tag("Name")]
        if sel in postags.POS_BIT:
            return [r for r in readings if r.pos & postags.POS_BIT[sel]]
        if tagnames.is_tag(sel):
            return [r for r in readings if r.has_tag(sel)]
        raise CuratedError("%s: unknown selector %r" % (line.where(), line.pron))
