#!/bin/sh
# Guards speed work against changes of behaviour: runs the `tolvane` command
# on the benchmark corpus in each output format and compares every output,
# byte for byte, with a reference made earlier by the same script.
#   bench/output-check.sh reference BUILD-FOLDER REFERENCE-FOLDER
#   bench/output-check.sh check     BUILD-FOLDER REFERENCE-FOLDER
# "reference" writes the corpus and the outputs into REFERENCE-FOLDER (make
# it from a build of the code before the change); "check" runs the same
# corpus through BUILD-FOLDER's command and reports the first difference of
# each format. The corpus is kept with the reference, since the packages
# installed on the machine (and so its changelogs) may change in between.
# Extra command options (TOLVANE_CHECK_OPTIONS, say "--no-context") apply to
# every run.
set -e
action=${1:?usage: bench/output-check.sh reference|check BUILD-FOLDER REFERENCE-FOLDER}
build=${2:?missing BUILD-FOLDER}
reference=${3:?missing REFERENCE-FOLDER}
tolvane="$build/bin/tolvane"
[ -x "$tolvane" ] || { echo "no $tolvane: run make build first" >&2; exit 1; }

formats="table --json --phonemes --ipa"

run() {  # format, output file
  if [ "$1" = table ]; then
    "$tolvane" $TOLVANE_CHECK_OPTIONS < "$reference/corpus" > "$2"
  else
    "$tolvane" $TOLVANE_CHECK_OPTIONS "$1" < "$reference/corpus" > "$2"
  fi
}

case $action in
reference)
  mkdir -p "$reference"
  "$(dirname "$0")/english-corpus.sh" "$reference/corpus"
  for format in $formats; do
    run "$format" "$reference/out$format"
  done
  echo "reference of $(wc -c < "$reference/corpus") bytes of corpus written to $reference"
  ;;
check)
  [ -f "$reference/corpus" ] || { echo "no reference in $reference" >&2; exit 1; }
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  status=0
  for format in $formats; do
    run "$format" "$scratch/out"
    if cmp -s "$scratch/out" "$reference/out$format"; then
      echo "$format: identical"
    else
      echo "$format: DIFFERS"
      diff "$reference/out$format" "$scratch/out" | head -20 || true
      status=1
    fi
  done
  exit $status
  ;;
*)
  echo "unknown action $action (reference or check)" >&2
  exit 2
  ;;
esac
