#!/bin/bash
# Anonymous memory of the game in a 1280x720 window on Xvfb with two
# rasteriser threads, SECONDS after launch: the median of RUNS launches, in
# MiB. With no more arguments that is the title settled; arguments after the
# fourth go to the game (--bot --mode One --seed 1, and SECONDS of 12, is the
# race under way).
#   bench/window_memory.sh [BINARY] [VARIANT] [RUNS] [SECONDS] [GAME ARGUMENTS...]
set -u
bin=${1:-./build/redline}
variant=${2:-bike}
runs=${3:-3}
settle=${4:-4}
shift $(($# < 4 ? $# : 4))
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
sleep 1
values=()
for ((i = 0; i < runs; ++i)); do
  data=$(mktemp -d)
  DISPLAY=$display LP_NUM_THREADS=2 SDL_AUDIODRIVER=dummy taskset -c 2,3 \
    "$bin" --variant "$variant" --data-dir "$data" "$@" >/dev/null 2>&1 &
  game=$!
  sleep "$settle"
  kib=$(awk '/^Anonymous:/ {print $2}' /proc/$game/smaps_rollup)
  kill $game
  wait $game 2>/dev/null
  rm -rf "$data"
  values+=("$(awk -v k="$kib" 'BEGIN {printf "%.2f", k / 1024}')")
done
printf '%s\n' "${values[@]}" | sort -n | awk '{v[NR] = $1} END {
  printf "anonymous memory (MiB): runs"; for (i = 1; i <= NR; ++i) printf " %s", v[i];
  printf ", median %s\n", v[int((NR + 1) / 2)]}'
