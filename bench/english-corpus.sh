#!/bin/sh
# Writes the benchmarks' corpus of realistic English to the file $1: the
# licence texts and package changelogs this machine ships (about 4 MB).
set -e
out=${1:?usage: bench/english-corpus.sh OUTPUT-FILE}
for f in /usr/share/common-licenses/*; do
  [ -f "$f" ] && cat "$f"
done > "$out"
for f in /usr/share/doc/*/changelog.Debian.gz; do
  zcat "$f" 2>/dev/null
done | head -c 4000000 >> "$out"
