#!/bin/sh
# The library exports the names of its interface (SL, Ob, k, sSL) and
# nothing of the standard library's template code built into it.
#   exported-names-test.sh LIBRARY
set -e
library=$1
names=$(nm -DC --defined-only "$library" | cut -d' ' -f3-)
fail() { echo "FAIL: $*" >&2; exit 1; }

for wanted in "SLLexer::Create(" "SLTokenGetText" "ObStringCreateWithCString" "kObTuneDurationKey" \
    "SLPipelineCreate" "vtable for SLLexer" "typeinfo for SLDictionary"; do
  printf '%s\n' "$names" | grep -qF "$wanted" || fail "$wanted is not exported"
done
stray=$(printf '%s\n' "$names" | grep -Ev '^(SL|Ob|k|sSL|typeinfo for SL|typeinfo name for SL|vtable for SL|non-virtual thunk to SL|operator\+=\(SLWordTagSet|CopyLocalizedResourceURL\()' || true)
[ -z "$stray" ] || fail "names outside the interface are exported:
$(printf '%s\n' "$stray" | head -20)"
echo "ok: $(printf '%s\n' "$names" | wc -l) names, all of the interface"
