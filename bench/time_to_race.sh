#!/bin/bash
# From launch to the race's start ("GO": the race clock running), in a
# 1280x720 window on Xvfb with two rasteriser threads on two cores, with the
# autopilot pressing the shortest way (each screen's first button after a
# player's moment of reading it, 0.8 s). Prints the median of RUNS launches
# and, from the median one, how long each screen stood: beside the floor of
# the same run, what the autopilot's reading alone takes; the rest is what
# the game itself makes a player wait (loading, the intro flight, the count).
#   bench/time_to_race.sh [BINARY] [RUNS] [GAME ARGUMENTS...]
set -u
bin=${1:-./build/redline}
runs=${2:-3}
shift $(($# < 2 ? $# : 2))
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
sleep 1
awk 'BEGIN {for (i = 1; i <= 300; ++i) printf "at %.1f report\n", i / 10}' >"$work/script.txt"
for variant in bike car; do
  for ((i = 0; i < runs; ++i)); do
    data=$(mktemp -d)
    DISPLAY=$display LP_NUM_THREADS=2 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null taskset -c 2,3 \
      "$bin" --variant "$variant" --data-dir "$data" --bot --mode One --seed 1 --seconds 30 \
      --script "$work/script.txt" --quiet "$@" 2>/dev/null >"$work/$variant-$i.txt"
    rm -rf "$data"
  done
done
python3 - "$work" "$runs" <<'PY'
import json, sys
work, runs = sys.argv[1], int(sys.argv[2])
READ = 0.8
print(f"launch to GO in a window, the autopilot pressing the shortest way; medians of {runs} launches (s)")
for variant in ("bike", "car"):
    results = []
    for i in range(runs):
        timeline, go = [], None
        for line in open(f"{work}/{variant}-{i}.txt"):
            try:
                j = json.loads(line)
            except ValueError:
                continue
            state = j.get("gameState") or "?"
            if not timeline or timeline[-1][1] != state:
                timeline.append((j["wallSeconds"], state))
            if go is None and (j.get("race") or {}).get("started"):
                go = j["wallSeconds"]
                break
        if go is not None:
            results.append((go, timeline))
    if not results:
        print(f"  {variant}: the race did not start within 30 s")
        continue
    results.sort(key=lambda r: r[0])
    go, timeline = results[len(results) // 2]
    stood = [(s, (timeline[k + 1][0] if k + 1 < len(timeline) else go) - t)
             for k, (t, s) in enumerate(timeline)]
    # The race and the loading screens take no press; the car's first-race
    # tutorial takes two, one a page.
    pages = {"RACE": 0, "PLAY_PANEL": 0, "LOADING": 0, "LOAD_PANEL": 0, "?": 0, "REMINDER": 2}
    pressed = sum(pages.get(s, 1) for s, _ in stood)
    print(f"  {variant}: GO at {go:.2f} (runs " + ", ".join(f"{r[0]:.2f}" for r in results) + ")")
    print("        screens: " + ", ".join(f"{s} {d:.2f}" for s, d in stood))
    print(f"        floor: the autopilot's reading, {pressed} screens x {READ} = {pressed * READ:.1f}; "
          f"the game's own waits and its frames, {go - pressed * READ:.2f}")
PY
