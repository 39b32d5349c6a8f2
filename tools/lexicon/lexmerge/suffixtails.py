"""Reduced vowels of suffix tails (data/lexicon/suffix-tails.tsv).

The open data is not consistent between AX and IX in endings; the morph
rules that read unlisted forms write IX in -ness, -tion, plural -es and the
others. The table rewrites an open-data reading's tail the way the rules
write it, so that a listed form and the same form derived by the rules
compare equal. Only reduced vowels change, so stress marks stay put.
"""

from . import phones as ph

REDUCED = frozenset({"AX", "IX"})


class SuffixTailError(ValueError):
    pass


class SuffixTails:
    def __init__(self, rows):
        """rows: (spelling, source tail, written tail) with tails as phoneme
        tuples. Rows keep their order within a spelling; longer spellings
        are tried first."""
        self.rows = sorted(rows, key=lambda r: -len(r[0]))

    def apply(self, word, phones):
        """The reading `phones` (a tuple with stress marks) of `word` with the
        first matching row applied; unchanged when none matches."""
        spelling = word.upper()
        slots = [i for i, p in enumerate(phones) if p not in (ph.STRESS1, ph.STRESS2)]
        bare = [phones[i] for i in slots]
        for end, source, written in self.rows:
            if not spelling.endswith(end) or len(spelling) == len(end):
                continue
            n = len(source)
            if n > len(bare) or tuple(bare[-n:]) != source:
                continue
            out = list(phones)
            for k, p in enumerate(written):
                out[slots[len(slots) - n + k]] = p
            return tuple(out)
        return phones


def parse(lines, name="suffix table"):
    rows = []
    for number, raw in enumerate(lines, 1):
        text = raw.rstrip("\n")
        if not text.strip() or text.startswith("#"):
            continue
        fields = text.split("\t")
        where = "%s:%d" % (name, number)
        if len(fields) != 3:
            raise SuffixTailError("%s: expected SPELLING<TAB>SOURCE TAIL<TAB>WRITTEN TAIL" % where)
        end, source, written = fields[0].strip(), tuple(fields[1].split()), tuple(fields[2].split())
        if not end.isalpha() or end != end.upper():
            raise SuffixTailError("%s: spelling %r must be upper-case letters" % (where, end))
        for p in source + written:
            if p not in ph.PHONE_NAMES:
                raise SuffixTailError("%s: %r is not a stored phoneme (no stress marks in tails)" % (where, p))
        if not source or len(source) != len(written):
            raise SuffixTailError("%s: the two tails must have the same length" % where)
        for a, b in zip(source, written):
            if a != b and not {a, b} <= REDUCED:
                raise SuffixTailError("%s: only reduced vowels may change (%s -> %s)" % (where, a, b))
        if source == written:
            raise SuffixTailError("%s: the row changes nothing" % where)
        rows.append((end, source, written))
    return SuffixTails(rows)


def read(path):
    with open(path, encoding="utf-8") as f:
        return parse(f, path)
