"""Primary and secondary stress for readings whose source folds them.

festival's dictionary marks each syllable only stressed or not. For the few
readings that the stress-marked dictionary does not confirm, one stressed
syllable becomes primary and the others secondary.
"""

from . import phones as ph

FINAL_STRESS_ENDINGS = ("ee", "eer", "ese", "ette", "oon", "ique", "esque", "aire")
FINAL_STRESS_VERB_PREFIXES = ("under", "over", "out", "with")


def primary_syllable(stressed, count, word, is_verb):
    """Index of the syllable that takes Stress1 among `stressed` (indexes of
    the stressed syllables of a word of `count` syllables)."""
    if not stressed:
        return None
    if len(stressed) == 1:
        return stressed[0]
    final = count - 1
    w = word.lower()
    if final in stressed:
        if w.endswith(FINAL_STRESS_ENDINGS):
            return final
        if is_verb and w.startswith(FINAL_STRESS_VERB_PREFIXES):
            return final
    nonfinal = [i for i in stressed if i != final]
    return nonfinal[-1] if nonfinal else final


def from_festival(syllables, word, is_verb=False):
    """festival syllables [(phones, 0/1), ...] to phoneme names with one
    Stress1 and Stress2 on the other stressed syllables."""
    stressed = [i for i, (_, s) in enumerate(syllables) if s]
    primary = primary_syllable(stressed, len(syllables), word, is_verb)
    out = []
    for i, (phones, s) in enumerate(syllables):
        mark = None
        if s:
            mark = ph.STRESS1 if i == primary else ph.STRESS2
        for p in phones:
            base = p.upper()
            if base in ph.CONSONANTS:
                out.extend(ph.map_phone(base, None))
            else:
                mapped = ph.map_phone(base, 1 if mark else 0)
                if mark:
                    mapped[0] = mark
                out.extend(mapped)
    return tuple(out)


def guess_unmarked(phone_names):
    """A stress-free reading (pocketsphinx) with no related stress-marked
    reading: stress the first full vowel, or the first vowel if all are
    reduced."""
    vowels = ph.vowel_positions(phone_names)
    if not vowels:
        return tuple(phone_names)
    full = [i for i in vowels if phone_names[i] not in ("AX", "IX")]
    target = (full or vowels)[0]
    out = list(phone_names)
    after = out[target + 1] if target + 1 < len(out) else None
    if out[target] in ("AX", "IX") and after != "r":
        out[target] = {"AX": "AH", "IX": "IH"}[out[target]]
    out.insert(target, ph.STRESS1)
    return tuple(out)


def ensure_primary(phone_names, word):
    """A reading that marks only secondary stress (a few entries of the
    stress-marked dictionary: "gasify" G AE2 S AH0 F AY2) gets a primary
    stress by the same rule as the folded readings; others are returned
    unchanged."""
    if ph.STRESS1 in phone_names or ph.STRESS2 not in phone_names:
        return tuple(phone_names)
    vowels = ph.vowel_positions(phone_names)
    stressed = [k for k, i in enumerate(vowels) if i > 0 and phone_names[i - 1] == ph.STRESS2]
    primary = primary_syllable(stressed, len(vowels), word, False)
    out = list(phone_names)
    out[vowels[primary] - 1] = ph.STRESS1
    return tuple(out)
