#!/bin/sh
# Times the whole pipeline through the `tolvane` command on a corpus of
# realistic English (the licence texts and package changelogs this machine
# ships), repeated so that start-up does not dominate, and prints MB/s; the
# plain run reads homographs in context (the default), --no-context without.
#   bench/pipeline-throughput.sh [BUILD-FOLDER] [ROUNDS]
set -e
build=${1:-build}
rounds=${2:-5}
tolvane="$build/bin/tolvane"
[ -x "$tolvane" ] || { echo "no $tolvane: run make build first" >&2; exit 1; }

corpus=$(mktemp)
trap 'rm -f "$corpus"' EXIT
"$(dirname "$0")/english-corpus.sh" "$corpus"
bytes=$(wc -c < "$corpus")

for mode in "" --no-context --json; do
  best=""
  i=0
  while [ $i -lt "$rounds" ]; do
    start=$(date +%s.%N)
    "$tolvane" $mode < "$corpus" > /dev/null
    end=$(date +%s.%N)
    best=$(awk -v s="$start" -v e="$end" -v b="$best" \
      'BEGIN { t = e - s; if (b == "" || t < b) b = t; print b }')
    i=$((i + 1))
  done
  printf 'tolvane %-12s %9d bytes  best of %d: %.3f s  %.2f MB/s\n' \
    "${mode:-plain}" "$bytes" "$rounds" "$best" "$(awk -v n="$bytes" -v t="$best" 'BEGIN { print n / t / 1e6 }')"
done
