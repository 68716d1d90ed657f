#!/bin/bash
# Anonymous memory of the game in a 1280x720 window on Xvfb with two
# rasteriser threads, SECONDS after launch: the median of RUNS launches, in
# MiB. With no more arguments that is the title settled; arguments after the
# fourth go to the game (--bot --mode One --seed 1, and SECONDS of 12, is the
# race under way).
#   bench/window_memory.sh [BINARY] [VARIANT] [RUNS] [SECONDS] [GAME ARGUMENTS...]
# The game itself prints where its memory is, by owner, at SECONDS of its
# loop (the "memory" script line); the anonymous memory is read the moment it
# has, and the medians of its figures follow. OWNERS=0 leaves that out, for a
# build without it, and reads SECONDS after launch instead. SDL_AUDIODRIVER
# picks the sound device (SDL's dummy one unless set; "none" opens none).
# BASELINE=OLD_BINARY measures that build the same way first, for a before
# and after in one run.
set -u
bin=${1:-./build/redline}
variant=${2:-bike}
runs=${3:-3}
settle=${4:-4}
shift $(($# < 4 ? $# : 4))
owners=${OWNERS:-1}
if [ -n "${BASELINE:-}" ]; then
  echo "-- before ($BASELINE):"
  BASELINE= "$0" "$BASELINE" "$variant" "$runs" "$settle" "$@"
  echo "-- after ($bin):"
fi
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
game=
trap 'kill $game $xvfb 2>/dev/null' EXIT
sleep 1
script=()
if [ "$owners" = 1 ]; then
  echo "at $settle memory" >"$work/memory.txt"
  script=(--script "$work/memory.txt")
fi
values=()
for ((i = 0; i < runs; ++i)); do
  data=$(mktemp -d)
  DISPLAY=$display LP_NUM_THREADS=2 SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} taskset -c 2,3 \
    "$bin" --variant "$variant" --data-dir "$data" "${script[@]}" "$@" >"$work/out$i.txt" 2>/dev/null &
  game=$!
  if [ "$owners" = 1 ]; then
    for ((t = 0; t < 600; ++t)); do
      grep -q '^{"memory"' "$work/out$i.txt" 2>/dev/null && break
      sleep 0.1
    done
  else
    sleep "$settle"
  fi
  kib=$(awk '/^Anonymous:/ {print $2}' /proc/$game/smaps_rollup)
  kill $game
  wait $game 2>/dev/null
  rm -rf "$data"
  values+=("$(awk -v k="$kib" 'BEGIN {printf "%.2f", k / 1024}')")
  grep -h '^{"memory"' "$work/out$i.txt" >>"$work/owners.txt"
done
printf '%s\n' "${values[@]}" | sort -n | awk '{v[NR] = $1} END {
  printf "anonymous memory (MiB): runs"; for (i = 1; i <= NR; ++i) printf " %s", v[i];
  printf ", median %s\n", v[int((NR + 1) / 2)]}'
if [ "$owners" = 1 ] && [ -s "$work/owners.txt" ]; then
  python3 - "$work/owners.txt" <<'PY'
import json, statistics, sys
runs = [json.loads(line)["memory"] for line in open(sys.argv[1])]
med = {k: statistics.median(r[k] for r in runs) for k in runs[0]}
ours = med["meshesHere"] + med["texturesHere"] + med["clipsHere"]
drivers = med["meshesInDriver"] + med["texturesInDriver"] + med["clipsInDevice"]
print(f"by owner, medians of {len(runs)} (MiB): anonymous {med['anonymous']:.2f} = "
      f"heap {med['heap']:.2f} + unnamed {med['unnamed']:.2f} + LLVM {med['llvm']:.2f} + "
      f"GL libraries {med['glLibraries']:.2f} + other libraries {med['otherLibraries']:.2f}")
print(f"  malloc in use {med['mallocInUse']:.2f} (free in its arenas {med['mallocFree']:.2f}); of it the game's meshes {med['meshesHere']:.2f}, "
      f"textures {med['texturesHere']:.2f}, sound clips {med['clipsHere']:.2f} "
      f"({ours:.2f} in all), and their copies in the drivers: meshes {med['meshesInDriver']:.2f}, "
      f"textures {med['texturesInDriver']:.2f}, sounds {med['clipsInDevice']:.2f} ({drivers:.2f})")
print(f"  live: {med['meshes']:.0f} meshes, {med['textures']:.0f} textures, {med['clips']:.0f} clips")
PY
fi
