"""The modern vocabulary list (data/lexicon/modern.tsv).

Words in common use today that the open data lacks or reads wrongly:
technology, health, culture, food, and the names of people, places and
organisations in the news. One word a line, tab-separated:

    WORD<TAB>PRONUNCIATION<TAB>POS<TAB>TAGS<TAB>FIELD<TAB>SOURCE

WORD, PRONUNCIATION, POS and TAGS are as in the curated lists (curated.py);
a word defines its key outright, as a curated definition does, and must not
be defined in another list. FIELD says what the word belongs to (FIELDS);
SOURCE where the pronunciation comes from (SOURCES). A person's or place's
name carries the tag Name.
"""

from . import curated

FIELDS = ("technology", "science", "health", "culture", "society", "business", "food",
          "organisation", "person", "place")
NAME_FIELDS = ("person", "place")
# written: written for this list from the word's usual spoken form (checked
# against no proprietary dictionary); open data: an "as WORD ..." reading
# joined from the open data's readings of its parts.
SOURCES = ("written", "open data")


def read(path):
    """The list's lines as curated definition lines."""
    out = []
    with open(path, encoding="utf-8") as f:
        for n, raw in enumerate(f, 1):
            text = raw.rstrip("\n")
            if not text.strip() or text.startswith("#"):
                continue
            fields = text.split("\t")
            where = "%s:%d" % (path, n)
            if len(fields) != 6:
                raise curated.CuratedError("%s: expected WORD, PRONUNCIATION, POS, TAGS, FIELD and SOURCE" % where)
            key, pron, pos, tags, field, source = (x.strip() for x in fields)
            if not key or key != key.upper():
                raise curated.CuratedError("%s: key %r must be upper case" % (where, key))
            if pron.startswith(("*", "^")) or not pron or not pos:
                raise curated.CuratedError("%s: %s needs a pronunciation and a part of speech" % (where, key))
            if field not in FIELDS:
                raise curated.CuratedError("%s: unknown field %r" % (where, field))
            if source not in SOURCES or (source == "open data") != pron.startswith("as "):
                raise curated.CuratedError("%s: source %r does not fit the pronunciation" % (where, source))
            tag_list = tags.split()
            if (field in NAME_FIELDS) != ("Name" in tag_list):
                raise curated.CuratedError("%s: a %s %s the tag Name" % (
                    where, field, "needs" if field in NAME_FIELDS else "does not take"))
            out.append(curated.Line(path, n, key, pron, pos, tag_list))
    return out
