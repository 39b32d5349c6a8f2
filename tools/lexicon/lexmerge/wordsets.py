"""The general / name split of the dictionary's words.

A word is *general* when it or one of its inflection stems is written in
lower case in the word list or in WordNet, or carries a tag other than a
proper-noun tag in the tagged lexicon. It is a *name* when it is written
capitalised only (word list, WordNet, or a WordNet instance) or only ever
tagged as a proper noun. Words with both kinds of evidence are *both*; words
with neither are overwhelmingly surnames and foreign places and count as
names.

The split decides the Name tag of dictionary readings and which
letter-to-sound tree trains on a word.
"""

from . import postags

GENERAL = "general"
NAME = "name"
BOTH = "both"
UNKNOWN = "none"   # no evidence; treated as a name


def _is_capitalised(w):
    return w[:1].isupper() and not w.isupper()


def _is_allcaps(w):
    letters = [c for c in w if c.isalpha()]
    return len(letters) >= 2 and all(c.isupper() for c in letters)


class WordSets:
    def __init__(self, wamerican, wordnet, poslex):
        self.lower = set()
        self.capitalised = set()
        self.allcaps = set()
        for w in wamerican:
            if w == w.lower():
                self.lower.add(w)
            elif _is_allcaps(w):
                self.allcaps.add(w.lower())
            elif _is_capitalised(w):
                self.capitalised.add(w.lower())
        self.wn = wordnet
        self.poslex = poslex
        self.exc_lemmas = {}
        for c in ("n", "v", "a", "r"):
            for form, lemmas in wordnet.exceptions[c].items():
                self.exc_lemmas.setdefault(form, []).extend(lemmas)

    def _stems(self, w):
        return [w] + postags.inflection_stems(w) + self.exc_lemmas.get(w, [])

    def general_evidence(self, w):
        for s in self._stems(w):
            if s in self.lower:
                return True
            if s in self.wn.forms.get(s, ()):
                return True
            tags = self.poslex.get(s)
            if tags and tags - postags.NAME_TAGS:
                return True
        return False

    def name_evidence(self, w):
        cands = [w]
        if w.endswith("'s"):
            cands.append(w[:-2])
        elif w.endswith("s'"):
            cands.append(w[:-1])
        for s in cands:
            if s in self.capitalised:
                return True
            if s in self.wn.instances:
                return True
            if any(_is_capitalised(f) for f in self.wn.forms.get(s, ())):
                return True
            tags = self.poslex.get(s)
            if tags and tags <= postags.NAME_TAGS:
                return True
        return False

    def classify(self, w):
        """w in lower case -> GENERAL, NAME, BOTH or UNKNOWN."""
        g = self.general_evidence(w)
        n = self.name_evidence(w)
        if g and n:
            return BOTH
        if g:
            return GENERAL
        if n:
            return NAME
        return UNKNOWN

    def is_acronym(self, w):
        """Written only in capitals in the word list."""
        return w in self.allcaps and w not in self.lower and w not in self.capitalised
