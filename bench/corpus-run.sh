#!/bin/sh
# One corpus run, every figure side by side: the command's MB/s plain and
# with --json, the pipeline's, the scanner's and the read-and-decode floor
# (bench_CorpusBench), their ratio, the pipeline's heap allocations per
# token, the command's peak memory, and 1, 2 and 4 pipelines on as many
# threads over one dictionary set. Timed runs are pinned to one processor
# (the threads each to one of four) and repeated; the median is printed,
# and for the threads the spread of the rounds and the processor time a
# pass takes: a scaling short of the thread count with that time unchanged
# is time spent not running (a lock, a processor taken by other work); a
# longer time is slower work (shared cache lines, caches and memory).
#   bench/corpus-run.sh [BUILD-FOLDER] [MEGABYTES] [ROUNDS] [CPU]
# The corpus is this machine's licence texts and change logs
# (bench/english-corpus.sh), repeated up to MEGABYTES (default 10).
set -e
build=${1:-build}
megabytes=${2:-10}
rounds=${3:-3}
cpu=${4:-0}
tolvane="$build/bin/tolvane"
stages="$build/bin/bench_CorpusBench"
for program in "$tolvane" "$stages"; do
  [ -x "$program" ] || { echo "no $program: run make build first" >&2; exit 1; }
done
[ -x /usr/bin/time ] || { echo "needs /usr/bin/time (Debian package time)" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$(dirname "$0")/english-corpus.sh" "$scratch/unit"
python3 -c 'import sys
unit = open(sys.argv[1], "rb").read()
n = int(float(sys.argv[2]) * 1000000)
with open(sys.argv[3], "wb") as out:
    while n > 0:
        out.write(unit[:n])
        n -= len(unit[:n])' "$scratch/unit" "$megabytes" "$scratch/corpus"
bytes=$(wc -c < "$scratch/corpus")

# The median of the rounds' wall times of the command in one mode, and the
# peak memory of the last round.
time_command() {
  : > "$scratch/times"
  i=0
  while [ $i -lt "$rounds" ]; do
    /usr/bin/time -f '%e %M' -o "$scratch/time" taskset -c "$cpu" "$tolvane" "$@" < "$scratch/corpus" > /dev/null
    cat "$scratch/time" >> "$scratch/times"
    i=$((i + 1))
  done
  sort -n "$scratch/times" | awk '{ t[NR] = $1; m = $2 } END { print t[int((NR + 1) / 2)], m }'
}

set -- $(time_command)
plain=$1 peak=$2
set -- $(time_command --json)
json=$1

TOLVANE_BENCH_CORPUS="$scratch/corpus" taskset -c "$cpu" "$stages" --benchmark_repetitions="$rounds" \
  --benchmark_report_aggregates_only=true --benchmark_filter='Decode|Scanner|Pipeline' \
  --benchmark_format=json > "$scratch/stages.json" 2> /dev/null
# The thread scaling in rounds of 1, 2 and 4 pipelines, each thread on its
# own processor of the four from CPU on, so that the counts compare within
# a round on a shared machine.
i=0
while [ $i -lt "$rounds" ]; do
  TOLVANE_BENCH_CORPUS="$scratch/corpus" taskset -c "$cpu-$((cpu + 3))" "$stages" --benchmark_filter='Threads' \
    --benchmark_format=json > "$scratch/threads.$i.json" 2> /dev/null
  i=$((i + 1))
done

python3 - "$bytes" "$plain" "$json" "$peak" "$scratch/stages.json" "$scratch"/threads.*.json <<'EOF'
import json, sys
size, plain, as_json, peak = int(sys.argv[1]), float(sys.argv[2]), float(sys.argv[3]), int(sys.argv[4])
stages = {}
for b in json.load(open(sys.argv[5]))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        stages[b["run_name"].split("/")[0]] = b
mb = lambda b: b["bytes_per_second"] / 1e6
print(f"corpus                 {size / 1e6:8.2f} MB")
print(f"command plain          {size / plain / 1e6:8.2f} MB/s   ({plain:.2f} s)")
print(f"command --json         {size / as_json / 1e6:8.2f} MB/s   ({as_json:.2f} s)")
for name, label in (("BM_Pipeline", "pipeline"), ("BM_Scanner", "scanner"), ("BM_Decode", "read and decode")):
    if name in stages:
        print(f"{label:<22} {mb(stages[name]):8.2f} MB/s")
if len(stages) == 3:
    p, s, d = (mb(stages[n]) for n in ("BM_Pipeline", "BM_Scanner", "BM_Decode"))
    print(f"pipeline : scanner : floor   1 : {s / p:.1f} : {d / p:.1f}")
    pipeline = stages["BM_Pipeline"]
    print(f"pipeline per token     {1e9 / pipeline['tokens']:8.0f} ns, {pipeline['allocs/token']:.2f} heap allocations")
print(f"command peak memory    {peak / 1024:8.1f} MB")
# Per thread count, each round's rate and processor time a pass; a round's
# ratios are taken to the one-thread run of the same round.
rounds = [{b["threads"]: b for b in json.load(open(path))["benchmarks"]} for path in sys.argv[6:]]
rounds = [r for r in rounds if 1 in r]
median = lambda values: sorted(values)[len(values) // 2]
for n in sorted(rounds[0]) if rounds else ():
    rates = [r[n]["bytes_per_second"] for r in rounds]
    ratios = sorted(r[n]["bytes_per_second"] / r[1]["bytes_per_second"] for r in rounds)
    work = median([r[n]["cpu_ms/pass"] / r[1]["cpu_ms/pass"] for r in rounds])
    print(f"{n} pipeline(s)          {median(rates) / 1e6:8.2f} MB/s   {median(ratios):.2f} x one "
          f"({ratios[0]:.2f}-{ratios[-1]:.2f} in {len(rounds)} rounds), "
          f"{work:.2f} x one's processor time a pass")
EOF
