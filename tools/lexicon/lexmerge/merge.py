"""The whole merge: open data, then the curated lists, then the checks."""

import os

from . import curated
from . import modern
from . import opendata
from . import phones as ph
from . import postags
from . import sources
from . import suffixtails
from . import wordsets
from .model import validate


class MergeError(RuntimeError):
    pass


SUFFIX_TAILS = "suffix-tails.tsv"
MODERN = "modern.tsv"


def load_opendata(tarball, data_dir):
    cmu, comments = sources.read_cmu_npm(tarball)
    return opendata.OpenData(
        cmu, comments,
        sources.read_festival_cmu(),
        sources.read_pocketsphinx(),
        postags.Poslex(sources.read_poslex()),
        sources.WordNet(),
        sources.read_wamerican(),
        suffixtails.read(os.path.join(data_dir, SUFFIX_TAILS)))


def opendata_entries(od):
    """{KEY: [Reading]} and {word: SourceReading list} of every usable word."""
    entries = {}
    words = {}
    for w in od.words():
        readings = od.entry(w)
        if readings:
            key = w.upper()
            if key in entries:
                raise MergeError("two source words fold to %s" % key)
            entries[key] = readings
            words[w] = readings
    return entries, words


def contraction_host(key):
    for end in opendata.CONTRACTION_ENDINGS:
        e = end.upper()
        if key.endswith(e) and len(key) > len(e) and not key.startswith("'"):
            return key[: -len(e)]
    return None


def fix_contractions(entries, curated_keys):
    """A contraction the curated lists do not define takes the class of its
    host as the host finally reads (THAT'LL as THAT), plus Contr."""
    for key, readings in entries.items():
        if key in curated_keys:
            continue
        host = contraction_host(key)
        if not host or host not in curated_keys or host not in entries:
            continue
        m = 0
        for r in entries[host]:
            if not r.has_tag("Name") and not r.has_tag("Spelling"):
                m |= r.pos
        if m:
            for r in readings:
                r.pos = m | postags.POS_BIT["Contr"]


def merge(tarball, data_dir):
    od = load_opendata(tarball, data_dir)
    entries, _ = opendata_entries(od)
    source_copy = {k: [r.copy() for r in v] for k, v in entries.items()}
    lines = curated.read_dir(data_dir) + modern.read(os.path.join(data_dir, MODERN))
    cur = curated.Curated(lines, source_copy)
    curated_keys = cur.apply(entries)
    fix_contractions(entries, curated_keys)
    problems = []
    for key in sorted(entries):
        problems.extend(validate(key, entries[key]))
    if problems:
        raise MergeError("\n".join(problems[:50]))
    return entries, od, cur, curated_keys


def wordset_rows(od, cur):
    """Rows of the general / name split for the letter-to-sound trainer:
    (word, set, phonemes of the first reading, flags)."""
    rows = []
    for w in od.words():
        src = od.source_readings(w)
        if not src:
            continue
        first = src[0]
        flags = []
        if not w.isalpha() or not w.isascii():
            flags.append("nonalpha")
        if len(w) == 1:
            flags.append("oneletter")
        if od.sets.is_acronym(w) or od.cmu_comments.get(w) == "abbrev":
            flags.append("allcaps")
        if w.isalpha() and _is_spelled(cur, w, first.phones):
            flags.append("spelled")
        if first.origin != "cmu":
            flags.append("guessed-stress")
        rows.append((w, od.sets.classify(w), " ".join(first.phones), ",".join(flags)))
    return rows


def _is_spelled(cur, w, phones):
    try:
        spelled = cur.spell(w.upper())
    except curated.CuratedError:
        return False
    return ph.strip_stress(spelled) == ph.strip_stress(phones)


def write_wordsets(path, rows):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("# word\tset (general, name, both, none = no evidence, a name)\t"
                "phonemes of the first reading\tflags\n")
        for row in rows:
            f.write("\t".join(row) + "\n")


SET_NAMES = (wordsets.GENERAL, wordsets.NAME, wordsets.BOTH, wordsets.UNKNOWN)
