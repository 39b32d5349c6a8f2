"""The intermediate lexicon: written forms mapped to ordered readings.

The text form, one reading a line, is what the resource compiler reads and
what a reviewer diffs:

    KEY<TAB>PHONEMES<TAB>POS<TAB>TAGS

KEY is the upper-case written form (UTF-8); PHONEMES are phoneme names of
the English inventory separated by blanks, without the leading Word; POS
and TAGS are names joined by "|" (either may be empty). Lines of one key
are consecutive, in preference order; keys ascend in byte order. Lines
starting with "#" are comments.
"""

from . import postags
from . import tags as tagnames

MAX_TAGS = 7


class Reading:
    __slots__ = ("phones", "pos", "tags")

    def __init__(self, phones, pos=0, tags=()):
        self.phones = tuple(phones)
        self.pos = pos
        self.tags = list(tags)

    def copy(self):
        return Reading(self.phones, self.pos, self.tags)

    def has_tag(self, t):
        return t in self.tags

    def add_tag(self, t):
        if t not in self.tags:
            self.tags.append(t)

    def remove_tag(self, t):
        if t in self.tags:
            self.tags.remove(t)

    def __eq__(self, other):
        return (self.phones, self.pos, self.tags) == (other.phones, other.pos, other.tags)

    def __repr__(self):
        return "Reading(%r, %s, %r)" % (" ".join(self.phones), "|".join(postags.names(self.pos)), self.tags)


def format_line(key, r):
    return "%s\t%s\t%s\t%s" % (key, " ".join(r.phones), "|".join(postags.names(r.pos)), "|".join(r.tags))


def write(path, entries, header=()):
    """entries: {key: [Reading]}. Keys are written in UTF-8 byte order."""
    keys = sorted(entries, key=lambda k: k.encode("utf-8"))
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for h in header:
            f.write("# %s\n" % h)
        for k in keys:
            for r in entries[k]:
                f.write(format_line(k, r) + "\n")


def read(path):
    entries = {}
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            parts = line.split("\t")
            if len(parts) != 4:
                raise ValueError("%s:%d: expected 4 fields" % (path, n))
            key, phones, pos, tags = parts
            entries.setdefault(key, []).append(Reading(
                phones.split(), postags.parse(pos), [t for t in tags.split("|") if t]))
    return entries


def validate(key, readings):
    """Problems that would make the entry unusable or unwritable."""
    out = []
    if not readings:
        out.append("%s: no readings" % key)
    for r in readings:
        if len(r.tags) > MAX_TAGS:
            out.append("%s: %d tags (at most %d)" % (key, len(r.tags), MAX_TAGS))
        for t in r.tags:
            if not tagnames.is_tag(t):
                out.append("%s: unknown tag %r" % (key, t))
        if r.phones.count("Stress1") > 1:
            out.append("%s: more than one Stress1" % key)
    return out
