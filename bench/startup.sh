#!/bin/sh
# Start-up of the `tolvane` command: the whole run on "Hello world." (load
# the resources, build the pipeline, read and print four tokens, exit),
# with the chooser and without it (--no-context), as the median wall time
# of many runs pinned to one processor. A second build folder is timed in
# the same rounds, interleaved, so that the two compare on a shared machine.
#   bench/startup.sh [BUILD-FOLDER] [OTHER-BUILD-FOLDER] [RUNS] [CPU]
set -e
build=${1:-build}
other=${2:-}
runs=${3:-60}
cpu=${4:-0}
for folder in "$build" $other; do
  [ -x "$folder/bin/tolvane" ] || { echo "no $folder/bin/tolvane: run make build first" >&2; exit 1; }
done

python3 - "$runs" "$cpu" "$build" $other <<'EOF'
import os, statistics, subprocess, sys, time
runs, cpu, folders = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3:]
# Pinned here, so that each run inherits the processor and is started
# without the cost of a hook in the child.
os.sched_setaffinity(0, {cpu})
modes = (("chooser on", []), ("--no-context", ["--no-context"]))
times = {(f, m): [] for f in folders for m, _ in modes}
for _ in range(runs):
    for f in folders:
        for m, extra in modes:
            command = [os.path.join(f, "bin", "tolvane"), *extra, "Hello world."]
            start = time.perf_counter()
            subprocess.run(command, stdout=subprocess.DEVNULL, check=True)
            times[(f, m)].append(time.perf_counter() - start)
for f in folders:
    for m, _ in modes:
        t = sorted(times[(f, m)])
        print(f"{f:<28} {m:<13} median {statistics.median(t) * 1e3:6.2f} ms   "
              f"fastest {t[0] * 1e3:6.2f} ms   ({runs} runs)")
EOF
