#!/bin/sh
# Peak resident memory of the `tolvane` command on 1, 10 and 100 MB of
# realistic English (this machine's licence texts and changelogs, repeated)
# and on runs of one symbol, read from standard input. The command streams
# its input, so the peak should not grow with the size of the text.
#   bench/command-memory.sh [BUILD-FOLDER] [SIZES-IN-MB] [SYMBOL-RUN-MB]
set -e
build=${1:-build}
sizes=${2:-"1 10 100"}
symbol_mb=${3:-10}
tolvane="$build/bin/tolvane"
[ -x "$tolvane" ] || { echo "no $tolvane: run make build first" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$(dirname "$0")/english-corpus.sh" "$scratch/corpus"

# Repeats the corpus (or a symbol) up to $2 megabytes on standard output.
repeat() {
  python3 -c 'import sys
unit = open(sys.argv[1], "rb").read() if sys.argv[1] != "-" else sys.argv[3].encode() * 65536
n = int(sys.argv[2]) * 1000000
out = sys.stdout.buffer
while n > 0:
    piece = unit[:n]
    out.write(piece)
    n -= len(piece)' "$1" "$2" "${3:-}"
}

measure() {  # label, then the command that writes the input
  label=$1
  shift
  "$@" | /usr/bin/time -f '%M %e' -o "$scratch/time" "$tolvane" > /dev/null
  read -r kb seconds < "$scratch/time"
  printf '%-22s peak %7d KB  %6.1f s\n' "$label" "$kb" "$seconds"
}

for mb in $sizes; do
  measure "text ${mb} MB" repeat "$scratch/corpus" "$mb"
done
for symbol in '$' '= '; do
  measure "'$symbol' run ${symbol_mb} MB" repeat - "$symbol_mb" "$symbol"
done
