"""ARPAbet and festival-style phones mapped to Tolvane's phoneme names.

Every pronunciation leaves this module as a tuple of phoneme names of the
English inventory ("AX", "Stress1", "r", ...), without the leading `Word`.
Stress marks stand directly before the vowel they stress, never at the
start of the syllable, because morphology compares phoneme tails.

The table keeps to the codes the rest of the system writes: the r-coloured
vowel ER becomes AX r, syllabic consonants and YU are never produced, and
unstressed AH and IH become the reduced vowels AX and IX.
"""

STRESS1 = "Stress1"
STRESS2 = "Stress2"

# Vowels: ARPAbet base -> (name when stressed 1/2, name when unstressed).
VOWELS = {
    "AA": ("AA", "AA"),
    "AE": ("AE", "AE"),
    "AH": ("AH", "AX"),
    "AO": ("AO", "AO"),
    "AW": ("AW", "AW"),
    "AY": ("AY", "AY"),
    "EH": ("EH", "EH"),
    "ER": ("AX", "AX"),   # followed by r, see below
    "EY": ("EY", "EY"),
    "IH": ("IH", "IX"),
    "IY": ("IY", "IY"),
    "OW": ("OW", "OW"),
    "OY": ("OY", "OY"),
    "UH": ("UH", "UH"),
    "UW": ("UW", "UW"),
    # festival's explicit schwa
    "AX": ("AX", "AX"),
}

CONSONANTS = {
    "B": "b", "CH": "CH", "D": "d", "DH": "DH", "F": "f", "G": "g", "HH": "h",
    "JH": "JH", "K": "k", "L": "l", "M": "m", "N": "n", "NG": "NG", "P": "p",
    "R": "r", "S": "s", "SH": "SH", "T": "t", "TH": "TH", "V": "v", "W": "w",
    "Y": "y", "Z": "z", "ZH": "ZH",
}

# Names of the inventory that a stored pronunciation may hold.
VOWEL_NAMES = frozenset(
    {"IY", "IH", "EH", "AE", "AA", "AH", "AO", "UH", "AX", "EY", "AY", "OY",
     "AW", "OW", "UW", "IX"})
PHONE_NAMES = VOWEL_NAMES | frozenset(CONSONANTS.values())
STORED_NAMES = PHONE_NAMES | {STRESS1, STRESS2}


class PhoneError(ValueError):
    pass


def map_phone(base, stress):
    """One phone: base ARPAbet symbol (any case) and stress 0/1/2 (None for a
    consonant). Returns the list of phoneme names it becomes."""
    base = base.upper()
    if base in CONSONANTS:
        if stress is not None:
            raise PhoneError("stress on consonant %s" % base)
        return [CONSONANTS[base]]
    if base not in VOWELS:
        raise PhoneError("unknown phone %r" % base)
    if stress is None:
        raise PhoneError("vowel %s without stress" % base)
    stressed, unstressed = VOWELS[base]
    out = []
    if stress == 1:
        out = [STRESS1, stressed]
    elif stress == 2:
        out = [STRESS2, stressed]
    else:
        out = [unstressed]
    if base == "ER":
        out.append("r")
    return out


def split_arpabet(symbol):
    """'AH0' -> ('AH', 0); 'K' -> ('K', None)."""
    if symbol and symbol[-1].isdigit():
        return symbol[:-1], int(symbol[-1])
    return symbol, None


def from_arpabet(text):
    """A stress-marked ARPAbet string ('R EH1 K ER0 D') to phoneme names."""
    out = []
    for sym in text.split():
        base, stress = split_arpabet(sym)
        out.extend(map_phone(base, stress))
    return single_primary(tuple(out))


def from_syllables(syllables):
    """festival syllables [(['p','r','eh'], 1), ...] to phoneme names. The
    source folds secondary stress into 1, so every stressed syllable arrives
    as Stress1 here; `choose_primary` then keeps one."""
    out = []
    for phones, stress in syllables:
        for p in phones:
            base = p.upper()
            if base in CONSONANTS:
                out.extend(map_phone(base, None))
            else:
                out.extend(map_phone(base, 1 if stress else 0))
    return tuple(out)


def single_primary(phones):
    """At most one Stress1 per reading: when a source marks several primary
    stresses (phrases, initialisms) the last one stays primary and the
    others become secondary, which reads letter sequences and two-word
    entries with their nuclear stress at the end."""
    idx = [i for i, p in enumerate(phones) if p == STRESS1]
    if len(idx) <= 1:
        return phones
    keep = idx[-1]
    return tuple(STRESS2 if (p == STRESS1 and i != keep) else p
                 for i, p in enumerate(phones))


def strip_stress(phones):
    return tuple(p for p in phones if p not in (STRESS1, STRESS2))


def match_key(phones):
    """A stress-free form used to compare readings of different sources:
    reduced and full vowels that only differ by stress compare equal."""
    fold = {"AX": "AH", "IX": "IH"}
    return tuple(fold.get(p, p) for p in strip_stress(phones))


def vowel_positions(phones):
    return [i for i, p in enumerate(phones) if p in VOWEL_NAMES]


def restress(phones, template):
    """Copies the stress marks of `template` onto `phones` when both have the
    same vowels in the same order (used to give a stress-free reading the
    stress of a related, stress-marked one). None when they do not fit."""
    tv = []
    for i, p in enumerate(template):
        if p in VOWEL_NAMES:
            mark = template[i - 1] if i and template[i - 1] in (STRESS1, STRESS2) else None
            tv.append(mark)
    bare = strip_stress(phones)
    if len(vowel_positions(bare)) < len(tv):
        return None
    out = []
    k = 0
    for p in bare:
        if p in VOWEL_NAMES:
            mark = tv[k] if k < len(tv) else None
            k += 1
            if mark:
                out.append(mark)
        out.append(p)
    return tuple(out)
