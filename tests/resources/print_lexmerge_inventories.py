#!/usr/bin/env python3
"""Prints the inventories that the lexicon merger (tools/lexicon/lexmerge)
writes into the merged lexicon, one "kind<TAB>name<TAB>value" line each, so
that LexiconInventoryTest can hold them against the library's own tables:

    pos<TAB>NAME<TAB>BIT        part-of-speech bit the merger sets
    tag<TAB>NAME<TAB>CODE       word tag code
    vowel<TAB>NAME<TAB>-        a phoneme the merger treats as a vowel
    phoneme<TAB>NAME<TAB>-      a phoneme a stored reading may hold
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(sys.argv[1], "tools", "lexicon"))

from lexmerge import phones, postags, tags  # noqa: E402

for name, bit in sorted(postags.POS_BIT.items()):
    print("pos\t%s\t%d" % (name, bit.bit_length() - 1))
for name, code in sorted(tags.CODES.items()):
    print("tag\t%s\t%d" % (name, code))
for name in sorted(phones.VOWEL_NAMES):
    print("vowel\t%s\t-" % name)
for name in sorted(phones.STORED_NAMES):
    print("phoneme\t%s\t-" % name)
