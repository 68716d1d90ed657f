#!/bin/bash
# CPU time of a whole headless program run (start-up, the autopilot's way
# through the screens and a 10-minute race in mode No, seed 1), each variant,
# the median of RUNS, on two cores. Every thread's time is counted, so work
# moved to another core (sound synthesised ahead) still shows. The floor
# beside it: the same launch stopped after its first frame.
#   bench/headless_cpu.sh [BINARY] [RUNS] [SECONDS]
set -u
bin=${1:-./build/redline}
runs=${2:-3}
seconds=${3:-600}
cpu() {  # ARGS...: CPU seconds of one run (user + system, every thread)
  local data
  data=$(mktemp -d)
  python3 - "$data" taskset -c 2,3 "$bin" --headless --data-dir "$data" --quiet "$@" <<'PY'
import resource, subprocess, sys
subprocess.run(sys.argv[2:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
r = resource.getrusage(resource.RUSAGE_CHILDREN)
print(f"{r.ru_utime + r.ru_stime:.4f}")
PY
  rm -rf "$data"
}
median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
echo "headless CPU seconds, medians of $runs (a ${seconds} s race in mode No; floor: the launch alone)"
for variant in bike car; do
  race=$(for ((i = 0; i < runs; ++i)); do cpu --variant "$variant" --bot --mode No --seed 1 --seconds "$seconds"; done | median)
  floor=$(for ((i = 0; i < runs; ++i)); do cpu --variant "$variant" --frames 1; done | median)
  awk -v v="$variant" -v r="$race" -v f="$floor" -v s="$seconds" 'BEGIN {
    printf "  %s: %.4f s (%.0fx real time by CPU), the launch alone %.4f s\n", v, r, s / r, f}'
done
