#!/usr/bin/env python3
"""Damages each dictionary resource in many ways and tells how the command
reacts: a clear error (exit 1, the file named), the same output (read
without a checksum, with a warning, or a sound file of the right format),
or a silent difference (exit 0, other output). The one expected silent
difference is the other tree file in a tree file's place: a sound file of
the same format, which no checksum can tell from the right one.

    fuzz/damage-resources.py [BUILD-FOLDER]

Variants per file: emptied, cut at 8 fractions and by 8 tail lengths, 200
single-bit flips and 20 zeroed runs at random places (fixed seed), bytes
added at the end, another resource in its place.
"""
import os
import random
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FILES = ["PrefixDictionaryEng", "CartLiteEng", "CartNamesEng"]
TEXT = ("Dr. Smith paid $5.50 on 3/4/2020. Zyxtrombly and Quellington went to "
        "Ouagadougou; the 3rd of May.\n").encode()


def run(tolvane, folder):
    env = dict(os.environ, TOLVANE_RESOURCES=folder)
    p = subprocess.run([tolvane], input=TEXT, env=env, capture_output=True, timeout=60)
    return p.returncode, p.stdout, p.stderr.decode(errors="replace")


def variants(original, other, rng):
    yield "emptied", b""
    for fraction in (0.01, 0.1, 0.25, 0.5, 0.75, 0.9, 0.99, 0.999):
        yield "cut at %.3f" % fraction, original[:int(len(original) * fraction)]
    for tail in (1, 2, 4, 8, 15, 16, 17, 32):
        yield "last %d bytes cut" % tail, original[:-tail]
    for _ in range(200):
        b = bytearray(original)
        at = rng.randrange(len(b))
        b[at] ^= 1 << rng.randrange(8)
        yield "bit flipped at %d" % at, bytes(b)
    for _ in range(20):
        b = bytearray(original)
        at, n = rng.randrange(len(b)), rng.randrange(1, 64)
        b[at:at + n] = bytes(len(b[at:at + n]))
        yield "%d bytes zeroed at %d" % (n, at), bytes(b)
    yield "bytes added", original + b"garbage!"
    yield "another resource", other


def main(argv):
    build = argv[1] if len(argv) > 1 else os.path.join(ROOT, "build")
    tolvane = os.path.join(build, "bin", "tolvane")
    resources = os.path.join(ROOT, "Resources")
    work = tempfile.mkdtemp(prefix="tolvane-damage-")
    try:
        for name in FILES:
            shutil.copy(os.path.join(resources, name), work)
        status, reference, _ = run(tolvane, work)
        if status != 0:
            print("the sound resources do not load", file=sys.stderr)
            return 1
        rng = random.Random(19)
        counts, silent = {}, []
        for i, name in enumerate(FILES):
            original = open(os.path.join(resources, name), "rb").read()
            other = open(os.path.join(resources, FILES[(i + 1) % len(FILES)]), "rb").read()
            for what, data in variants(original, other, rng):
                with open(os.path.join(work, name), "wb") as f:
                    f.write(data)
                status, out, err = run(tolvane, work)
                if status == 1 and name in err:
                    kind = "clear error"
                elif status == 0 and out == reference:
                    kind = "same output, warned" if "no checksum" in err else "same output"
                elif status == 0:
                    kind = "silent difference"
                    silent.append("%s: %s" % (name, what))
                else:
                    kind = "exit %d" % status
                counts[kind] = counts.get(kind, 0) + 1
            shutil.copy(os.path.join(resources, name), work)
        print("%d variants" % sum(counts.values()))
        for kind in sorted(counts):
            print("  %-22s %d" % (kind, counts[kind]))
        for line in silent:
            print("  silent: " + line)
        return 1 if silent else 0
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
