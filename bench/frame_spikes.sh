#!/bin/bash
# The longest frames of a trip from the menu into a race and back, in a
# 1280x720 window on Xvfb with two rasteriser threads on two cores: the
# autopilot plays from launch to the race, the script pauses it at QUIT
# seconds and quits (the car to its garage, the bike to its menu), and the
# autopilot races again until SECONDS. MESA_SHADER_CACHE_DISABLE=true makes
# every launch build its shaders, as a first launch on a new machine does.
# The game times each frame's work itself (the main thread's CPU time, which
# other load on the machine does not stretch, and its wall time); printed
# beside the floor of the same run, its median frame. Goal: none over 50 ms.
#   bench/frame_spikes.sh [BINARY] [RUNS] [QUIT] [SECONDS] [GAME ARGUMENTS...]
set -u
bin=${1:-./build/redline}
runs=${2:-3}
quit=${3:-16}
seconds=${4:-30}
shift $(($# < 4 ? $# : 4))
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
printf 'at %s click btnPause\nat %s click btnQuit\n' "$quit" "$(awk -v q="$quit" 'BEGIN {print q + 0.5}')" >"$work/script.txt"
for variant in bike car; do
  for ((i = 0; i < runs; ++i)); do
    data=$(mktemp -d)
    DISPLAY=$display LP_NUM_THREADS=2 SDL_AUDIODRIVER=dummy taskset -c 2,3 \
      "$bin" --variant "$variant" --data-dir "$data" --bot --mode One --seed 1 --seconds "$seconds" \
      --script "$work/script.txt" --report --quiet "$@" 2>/dev/null | tail -1 >>"$work/$variant.json"
    rm -rf "$data"
  done
done
python3 - "$work" "$runs" <<'PY'
import json, statistics, sys
work, runs = sys.argv[1], int(sys.argv[2])
print(f"frame work from the menu to the race and back, {runs} launches a variant (ms; goal: no frame over 50)")
for variant in ("bike", "car"):
    reports = [json.loads(l) for l in open(f"{work}/{variant}.json") if l.strip()]
    fw = [r["frameWork"] for r in reports]
    longest = [f["longest"] for f in fw]
    walls = [f["longestWall"] for f in fw]
    print(f"  {variant}: longest frame, CPU " + ", ".join(f"{l['cpuMs']:.1f} ({l['scene']})" for l in longest)
          + "; by wall time " + ", ".join(f"{w['wallMs']:.1f} ({w['scene']})" for w in walls))
    print(f"        floor, the median frame: CPU {statistics.median(f['medianCpuMs'] for f in fw):.2f}"
          f" (99th percentile {statistics.median(f['p99CpuMs'] for f in fw):.2f}); "
          f"at the end in: {sorted({r['activeScene']['name'] for r in reports})}; "
          f"frames over 50 ms of CPU: {sum(len(f['slow']) for f in fw)}")
PY
