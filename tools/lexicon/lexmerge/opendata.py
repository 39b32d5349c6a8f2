"""Readings from the open data, before the curated lists are applied.

Order of authority: festival's part-of-speech-split homographs (with the
stress of the stress-marked dictionary where the phones agree), then the
stress-marked dictionary for every other word (its variants become AltPron
readings), then pocketsphinx for the words neither lists. Parts of speech
come from the tagged lexicon and WordNet; the Name tag from the word sets.
"""

import re

from . import phones as ph
from . import postags
from . import stress
from . import wordsets
from .model import Reading

# Contraction endings whose host keeps its own class.
CONTRACTION_ENDINGS = ("n't", "'ll", "'re", "'ve", "'d", "'m")

_LETTER_FORM = re.compile(r"^[a-z]\.(?:'s|s|s')?$")
_WORD_CHARS = re.compile(r"^[a-z][a-z'.\-]*$|^'[a-z][a-z'.\-]*$")


def usable_word(w):
    """Words the dictionary takes from the sources: letters, apostrophes,
    periods and hyphens, no digits. Single letters written with a period
    ("j.", "j.'s", "j.s") are left out: initials and spelled letters are the
    post-lexer's and the letter entries' business."""
    if not _WORD_CHARS.match(w):
        return False
    return not _LETTER_FORM.match(w)


def edit_distance(a, b):
    prev = list(range(len(b) + 1))
    for i, x in enumerate(a, 1):
        cur = [i]
        for j, y in enumerate(b, 1):
            cur.append(min(prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (x != y)))
        prev = cur
    return prev[-1]


def _stressed_vowels(phones):
    """Ordinals of the vowels that carry a stress mark."""
    out, n = set(), 0
    for i, p in enumerate(phones):
        if p in ph.VOWEL_NAMES:
            if i > 0 and phones[i - 1] in (ph.STRESS1, ph.STRESS2):
                out.add(n)
            n += 1
    return out


def _primary_vowel(phones):
    """Ordinal of the vowel after Stress1, or None."""
    n = 0
    for i, p in enumerate(phones):
        if p in ph.VOWEL_NAMES:
            if i > 0 and phones[i - 1] == ph.STRESS1:
                return n
            n += 1
    return None


class SourceReading:
    """A reading before parts of speech are known: phones, the festival class
    it belongs to (None when the word is not split), whether it is a
    variant, and where it came from."""
    __slots__ = ("phones", "cls", "variant", "origin")

    def __init__(self, phones, cls=None, variant=False, origin="cmu"):
        self.phones = phones
        self.cls = cls
        self.variant = variant
        self.origin = origin


class OpenData:
    def __init__(self, cmu, cmu_comments, festival, pocketsphinx, poslex, wordnet, wamerican,
                 suffix_tails=None):
        self.cmu = cmu
        self.suffix_tails = suffix_tails
        self.cmu_comments = cmu_comments
        self.festival = {}
        for w, entries in festival.items():
            self.festival.setdefault(w.lower(), []).extend(entries)
        self.pocketsphinx = pocketsphinx
        self.poslex = poslex
        self.wnpos = postags.WordNetPOS(wordnet)
        self.sets = wordsets.WordSets(wamerican, wordnet, poslex)
        self.report = {"festival_split_words": 0, "festival_split_unmatched": 0,
                       "festival_only": 0, "pocketsphinx_only": 0}
        self._memo = {}

    # ---- words and their phone readings

    def words(self):
        """Every usable lower-case word of the three pronunciation sources."""
        out = set(w for w in self.cmu if usable_word(w))
        out.update(w for w in self.festival if usable_word(w))
        out.update(w for w in self.pocketsphinx if usable_word(w))
        return sorted(out)

    def source_readings(self, w):
        if w not in self._memo:
            readings = _stress_unmarked_word(w, self._source_readings(w))
            if self.suffix_tails:
                readings = self._normalise_tails(w, readings)
            self._memo[w] = readings
            self._follow_stem(w, readings)
        return self._memo[w]

    def _source_readings(self, w):
        if w in self.cmu:
            cmu = [stress.ensure_primary(ph.from_arpabet(v), w) for v in self.cmu[w]]
            fest = self.festival.get(w, [])
            if self._is_split(fest):
                return self._split_readings(w, fest, cmu)
            return [SourceReading(p, None, i > 0) for i, p in enumerate(cmu)]
        if w in self.festival:
            self.report["festival_only"] += 1
            fest = self.festival[w]
            out = []
            for i, (pos, sylls) in enumerate(fest):
                cls = postags.FESTIVAL_POS.get(pos)
                p = stress.from_festival(sylls, w, bool(cls and cls & postags.VERB))
                out.append(SourceReading(p, cls if self._is_split(fest) else None,
                                         i > 0 and not self._is_split(fest), "festival"))
            return out
        if w in self.pocketsphinx:
            self.report["pocketsphinx_only"] += 1
            return [SourceReading(self._pocketsphinx_phones(w, v), None, i > 0, "pocketsphinx")
                    for i, v in enumerate(self.pocketsphinx[w])]
        return []

    def _normalise_tails(self, w, readings):
        """The suffix table applied to every reading; a variant that differed
        from an earlier reading only in the rewritten vowels goes."""
        out = []
        for r in readings:
            r.phones = self.suffix_tails.apply(w, r.phones)
            if r.variant and any(o.phones == r.phones for o in out):
                continue
            out.append(r)
        return out

    def _follow_stem(self, w, readings):
        """An inflected or derived form takes the reduced vowels of its
        stem's reading where the two agree but for AX against IX (the open
        data has MENTION with IX after the suffix table, MENTIONED with AX;
        FABRICATE with AX k, FABRICATION with IX k): a form the rules derive
        from the stem then equals the listed one."""
        stems = [s for s in _derivation_stems(w) if s != w and self._has_word(s)]
        ate = _ate_stem(w)
        if ate and self._has_word(ate):
            # FABRICATION after FABRICATE: the stem's part before its final t
            ate_readings = [SourceReading(r.phones[:-1]) for r in self.source_readings(ate)
                            if r.phones[-2:] == ("EY", "t")]
        else:
            ate_readings = []
        if not stems and not ate_readings:
            return
        for r in readings:
            for stem_readings in [self.source_readings(s) for s in stems] + [ate_readings]:
                fitted = _take_reduced_vowels(r.phones, stem_readings)
                if fitted is not None:
                    r.phones = fitted
                    break
        if self.sets.classify(w) == wordsets.GENERAL:
            for r in readings:
                for stem in stems:
                    voiced = _regular_ending_voicing(w, r.phones, self.source_readings(stem))
                    if voiced is not None:
                        r.phones = voiced
                        break
        # variants that became equal to an earlier reading go, as above
        kept = []
        for r in readings:
            if not (r.variant and any(o.phones == r.phones for o in kept)):
                kept.append(r)
        readings[:] = kept

    def _has_word(self, w):
        return usable_word(w) and (w in self.cmu or w in self.festival or w in self.pocketsphinx)

    @staticmethod
    def _is_split(fest):
        return len(fest) > 1 and any(pos in postags.FESTIVAL_POS for pos, _ in fest)

    def _split_readings(self, w, fest, cmu):
        """festival's homographs, the noun first and otherwise in festival's
        order, each with the stress-marked variant whose phones agree (or,
        failing that, differ by one phone: festival has a few slips such as
        a lost plural s, in words of five phones or more); the unmatched variants follow as variants of the
        nearest homograph."""
        self.report["festival_split_words"] += 1
        fest = sorted(fest, key=lambda e: postags.FESTIVAL_POS.get(e[0], 0) != postags.NOUN)
        fest_phones = [ph.from_syllables(sylls) for _, sylls in fest]
        # festival folds secondary stress into primary; the syllable the
        # stress rule makes primary tells noun and verb apart (INCREASE:
        # noun IN-crease, verb in-CREASE)
        fest_primary = [_primary_vowel(stress.from_festival(
            sylls, w, bool(postags.FESTIVAL_POS.get(pos, 0) & postags.VERB))) for pos, sylls in fest]
        fest_stressed = [_stressed_vowels(fp) for fp in fest_phones]
        same = lambda k, c: ph.strip_stress(fest_phones[k]) == ph.strip_stress(c)
        rounds = (
            # same phones and the same primary; same phones and stress on a
            # syllable festival stresses; same phones; then reduced and full
            # vowels alike; then one slip
            lambda k, c: same(k, c) and _primary_vowel(c) == fest_primary[k],
            lambda k, c: same(k, c) and _primary_vowel(c) in fest_stressed[k],
            same,
            lambda k, c: ph.match_key(fest_phones[k]) == ph.match_key(c),
            lambda k, c: (min(len(ph.match_key(fest_phones[k])), len(ph.match_key(c))) >= 5
                          and edit_distance(ph.match_key(fest_phones[k]), ph.match_key(c)) <= 1),
        )
        chosen = [None] * len(fest)
        used = set()
        for agree in rounds:
            for k in range(len(fest)):
                if chosen[k] is not None:
                    continue
                for i, c in enumerate(cmu):
                    if i not in used and agree(k, c):
                        chosen[k] = i
                        used.add(i)
                        break
        cmu_keys = [ph.match_key(c) for c in cmu]
        out = []
        for k, (pos, sylls) in enumerate(fest):
            cls = postags.FESTIVAL_POS.get(pos, 0)
            if chosen[k] is None:
                self.report["festival_split_unmatched"] += 1
                phones = stress.from_festival(sylls, w, bool(cls & postags.VERB))
                out.append(SourceReading(phones, cls, False, "festival"))
            else:
                out.append(SourceReading(cmu[chosen[k]], cls, False))
        for i, c in enumerate(cmu):
            if i in used:
                continue
            near = min(range(len(out)), key=lambda k: (
                edit_distance(cmu_keys[i], ph.match_key(out[k].phones)), k))
            out.append(SourceReading(c, out[near].cls, True))
        return out

    def _pocketsphinx_phones(self, w, arpa):
        bare = ph.from_arpabet(" ".join(
            s + "0" if s in ph.VOWELS else s for s in arpa.split()))
        for stem in postags.inflection_stems(w):
            for v in self.cmu.get(stem, []):
                marked = ph.from_arpabet(v)
                if ph.match_key(bare)[:len(ph.match_key(marked))] == ph.match_key(marked):
                    fit = ph.restress(bare, marked)
                    if fit:
                        return _unreduce_stressed(fit)
        return stress.guess_unmarked(bare)

    # ---- parts of speech

    def general_pos(self, w):
        """(mask, tags) of the word's common readings, proper-noun tags left
        out; 0 when no source knows the word."""
        tags = self.poslex.get(w) - postags.NAME_TAGS
        m, extra = postags.penn_set(tags)
        m |= self.wnpos.pos(w)
        return m, extra

    def split_pos(self, w, readings):
        """Distributes the word's tags over festival's homographs: verb tags
        to the verb reading (past forms to a past reading), adjective tags
        to the adjective reading, everything else to the noun reading (or
        the first)."""
        classes = [r.cls or 0 for r in readings if not r.variant]
        n = len(classes)

        def find(bit, exact=None):
            for i, c in enumerate(classes):
                if exact is not None and c == exact:
                    return i
                if exact is None and c & bit:
                    return i
            return None

        noun = find(postags.NOUN)
        verb = find(postags.VERB, postags.VERB)
        if verb is None:
            verb = find(postags.VERB)
        past = find(0, postags.mask("Verb", "Vpast"))
        adj = find(postags.ADJ)
        rest = noun if noun is not None else 0
        masks = list(classes)
        extras = [[] for _ in range(n)]
        for t in sorted(self.poslex.get(w) - postags.NAME_TAGS):
            s, tg = postags.PENN[t]
            if t in ("vbd", "vbn") and past is not None:
                i = past
            elif t in postags.VERB_TAGS and verb is not None:
                i = verb
            elif t in postags.ADJ_TAGS and adj is not None:
                i = adj
            else:
                i = rest
            masks[i] |= s
            for x in tg:
                if x not in extras[i]:
                    extras[i].append(x)
        wn = self.wnpos.pos(w)
        for bit, target in ((postags.NOUN, noun), (postags.VERB, verb), (postags.ADJ, adj)):
            if wn & bit:
                masks[target if target is not None else rest] |= bit
        if wn & postags.ADV:
            masks[rest] |= postags.ADV
        return masks, extras

    # ---- whole entries

    def entry(self, w):
        """The readings of one lower-case word, or [] if no source has it."""
        src = self.source_readings(w)
        if not src:
            return []
        kind = self.sets.classify(w)
        possessive = w.endswith("'s") or w.endswith("s'")
        host = None
        if possessive:
            host = w[:-2] if w.endswith("'s") else w[:-1]
        contraction = any(w.endswith(e) for e in CONTRACTION_ENDINGS) and "'" not in w[:1]

        main = [r for r in src if not r.variant]
        variants = [r for r in src if r.variant]

        if kind in (wordsets.NAME, wordsets.UNKNOWN) and not contraction:
            readings = [Reading(r.phones, postags.NOUN, ["Name"]) for r in main]
            alts = [Reading(r.phones, postags.NOUN, ["Name", "AltPron"]) for r in variants]
            result = readings + alts
        else:
            if any(r.cls is not None for r in main):
                masks, extras = self.split_pos(w, src)
                readings = [Reading(r.phones, masks[i] or postags.NOUN, extras[i])
                            for i, r in enumerate(main)]
                by_cls = {}
                for r, m, e in zip(main, masks, extras):
                    by_cls.setdefault(r.cls, (m, e))
                alts = []
                for r in variants:
                    m, e = by_cls.get(r.cls, (readings[0].pos, readings[0].tags))
                    alts.append(Reading(r.phones, m or postags.NOUN, list(e) + ["AltPron"]))
            else:
                m, extra = self.general_pos(w)
                if contraction:
                    host_word = w[: w.rfind("n't")] if w.endswith("n't") else w[: w.rfind("'")]
                    hm, _ = self.general_pos(host_word)
                    m = hm | postags.POS_BIT["Contr"]
                if possessive:
                    m = postags.NOUN
                if not m:
                    m = postags.NOUN
                readings = [Reading(r.phones, m, list(extra)) for r in main]
                alts = [Reading(r.phones, m, list(extra) + ["AltPron"]) for r in variants]
            names = []
            if kind == wordsets.BOTH and not contraction:
                names = [Reading(readings[0].phones, postags.NOUN, ["Name"])]
            result = readings + names + alts

        if possessive:
            for r in result:
                r.add_tag("Possessive")
        if self.sets.is_acronym(w) or self.cmu_comments.get(w) == "abbrev":
            # A form written in capitals is an acronym, not a proper name:
            # it keeps one plain Noun reading per pronunciation.
            acronym = []
            for r in result:
                r.remove_tag("Name")
                r.add_tag("AllCaps")
                if r.pos == 0:
                    r.pos = postags.NOUN
                if r not in acronym:
                    acronym.append(r)
            result = acronym
        return result


def _stress_unmarked_word(w, readings):
    """A word none of whose readings marks a stress (a few entries of the
    stress-marked dictionary: "murmansk" M ER0 M AE0 N S K) is given one
    primary stress on each reading, as stress-free sources are. Where another
    reading is stressed, an unstressed one is a weak form and stays. A
    contraction tail ('m, 'em) is a clitic without stress of its own."""
    if w.startswith("'") or any(ph.STRESS1 in r.phones for r in readings):
        return readings
    for r in readings:
        r.phones = stress.guess_unmarked(r.phones)
    return readings


def _derivation_stems(w):
    """Stems of w under the regular inflections and -ness, -less."""
    out = postags.inflection_stems(w)
    for suffix in ("ness", "less"):
        if w.endswith(suffix) and len(w) > len(suffix) + 2:
            out.append(w[: -len(suffix)])
    return out


def _ate_stem(w):
    """The -ate verb of an -ation noun (fabrication -> fabricate), or None."""
    for suffix in ("ation", "ations"):
        if w.endswith(suffix) and len(w) > len(suffix) + 2:
            return w[: -len(suffix)] + "ate"
    return None


def _take_reduced_vowels(phones, stem_readings):
    """`phones` with the AX / IX of the first stem reading that it begins
    with (reduced vowels compared alike, stress left aside) copied over the
    stem's part; None when no stem reading is such a beginning or nothing
    changes."""
    slots = [i for i, p in enumerate(phones) if p not in (ph.STRESS1, ph.STRESS2)]
    for s in stem_readings:
        stem = ph.strip_stress(s.phones)
        if len(stem) >= len(slots):
            continue
        word = tuple(phones[i] for i in slots[:len(stem)])
        if len(word) != len(stem) or any(
                a != b and not (a in ("AX", "IX") and b in ("AX", "IX")) for a, b in zip(word, stem)):
            continue
        if word == stem:
            return None
        out = list(phones)
        for k, p in enumerate(stem):
            if p in ("AX", "IX") and out[slots[k]] in ("AX", "IX"):
                out[slots[k]] = p
        return tuple(out)
    return None


# Regular -s and -ed agree in voicing with the stem's last sound: s and t
# after a voiceless consonant, z and d after anything voiced. The open data
# slips now and then (BOBCATS t z, CADS d s, YELPED p d); only common words
# are mended, as names and foreign forms keep what the sources say.
VOICELESS = frozenset({"p", "t", "k", "f", "TH"})
VOICED_CONSONANTS = frozenset({"b", "d", "g", "v", "DH", "m", "n", "NG", "l", "r"})
SIBILANTS = frozenset({"s", "z", "SH", "ZH", "CH", "JH"})
ENDING_VOICING = {
    # spelling ending: (sound after a voiceless consonant, after a voiced one)
    "s": ("s", "z"),
    "ed": ("t", "d"),
}


def _regular_ending_voicing(w, phones, stem_readings):
    """`phones` with the last phoneme of a regular -s or -ed voiced as the
    stem's last sound asks, when the reading is a stem reading (reduced
    vowels alike) plus that one phoneme; None when it is not or nothing
    changes. A consonant-final stem only: after a vowel the open data's
    odd forms are mostly foreign words (LAS, LOS). The possessive 's is
    voiced the same way."""
    if "'" in w[:-2]:
        return None  # DON'TS: the stem's t may be silent in the source
    for ending, (after_voiceless, after_voiced) in ENDING_VOICING.items():
        if not w.endswith(ending):
            continue
        bare = ph.strip_stress(phones)
        if len(bare) < 2 or bare[-1] not in (after_voiceless, after_voiced):
            continue
        last = bare[-2]
        if last in VOICELESS:
            want = after_voiceless
        elif last in VOICED_CONSONANTS:
            want = after_voiced
        else:
            continue
        if ending == "ed" and last in ("t", "d"):
            continue
        if want == bare[-1] or not _is_stem_reading(bare[:-1], stem_readings):
            continue
        return phones[:-1] + (want,)
    return None


def _is_stem_reading(bare, stem_readings):
    fold = {"IX": "AX"}
    key = tuple(fold.get(p, p) for p in bare)
    return any(tuple(fold.get(p, p) for p in ph.strip_stress(s.phones)) == key
               for s in stem_readings)


def _unreduce_stressed(phones):
    """A stressed reduced vowel is a full one: AX -> AH, IX -> IH (ER's AX,
    followed by r, stays)."""
    out = list(phones)
    for i in range(1, len(out)):
        if out[i - 1] in (ph.STRESS1, ph.STRESS2) and out[i] in ("AX", "IX"):
            nxt = out[i + 1] if i + 1 < len(out) else None
            if not (out[i] == "AX" and nxt == "r"):
                out[i] = {"AX": "AH", "IX": "IH"}[out[i]]
    return tuple(out)
