#!/bin/bash
# CPU the game takes while nobody touches it, in a 1280x720 window on Xvfb
# with two rasteriser threads on two cores: percent of one core over
# SECONDS, after SETTLE seconds from launch, the median of RUNS launches.
# The car's menu and the bike's title are measured one after the other in the
# same run, beside a floor: the same window at the bike title, where nothing
# moves and nothing is drawn again. CPU time (user + system, all threads) is
# what is counted, so other load on the machine changes little. REST=S adds
# the car menu measured from S seconds after launch, when its showroom has
# come to rest (REST=36 for the game's half minute).
#   bench/idle_cpu.sh [BINARY] [RUNS] [SECONDS] [SETTLE] [GAME ARGUMENTS...]
set -u
bin=${1:-./build/redline}
runs=${2:-3}
seconds=${3:-10}
settle=${4:-4}
shift $(($# < 4 ? $# : 4))
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
game=
trap 'kill $game $xvfb 2>/dev/null' EXIT
sleep 1
tck=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

measure() {  # VARIANT SETTLE [GAME ARGUMENTS]: prints the median percent of a core
  local variant=$1 settle=$2 values=() i data t0 t1
  shift 2
  for ((i = 0; i < runs; ++i)); do
    data=$(mktemp -d)
    DISPLAY=$display LP_NUM_THREADS=2 SDL_AUDIODRIVER=dummy taskset -c 2,3 \
      "$bin" --variant "$variant" --data-dir "$data" "$@" >/dev/null 2>&1 &
    game=$!
    sleep "$settle"
    t0=$(ticks $game)
    sleep "$seconds"
    t1=$(ticks $game)
    kill $game
    wait $game 2>/dev/null
    rm -rf "$data"
    values+=("$(awk -v a="$t0" -v b="$t1" -v s="$seconds" -v k="$tck" 'BEGIN {printf "%.1f", 100 * (b - a) / k / s}')")
  done
  printf '%s\n' "${values[@]}" | sort -n | awk '{v[NR] = $1} END {
    printf "runs"; for (i = 1; i <= NR; ++i) printf " %s", v[i]; printf ", median %s\n", v[int((NR + 1) / 2)]}'
}

car=$(measure car "$settle" "$@")
bike=$(measure bike "$settle" "$@")
echo "idle CPU over ${seconds} s from ${settle} s after launch, percent of a core (goal: car menu <= 10, bike title < 2)"
echo "  car menu:   $car"
echo "  bike title: $bike   (the floor: a still picture, not drawn again)"
if [ -n "${REST:-}" ]; then
  echo "  car menu from ${REST} s, its showroom at rest: $(measure car "$REST" "$@")"
fi
