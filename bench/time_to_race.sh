#!/bin/bash
# From launch to the race's start ("GO": the race clock running), in a
# 1280x720 window on Xvfb with two rasteriser threads on two cores, two ways:
#   - the autopilot (--bot), which gives each screen a player's moment of
#     reading it (0.8 s) before it presses that screen's first button;
#   - a player pressing the shortest way (--script): every button on the
#     shortest way is tried at every frame and a press counts only where the
#     button can take it (present, active, interactable and not covered), so
#     each press lands on the first frame its screen accepts it. The race mode
#     chosen on the command line is the mode screen's own choice, so no mode
#     button is on the way.
# Prints the median of RUNS launches of each and, from the median one, how
# long each screen stood; what stays in the player's figure is the game's own:
# loading, the intro flight, the count.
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
awk 'BEGIN {for (i = 1; i <= 300; ++i) printf "at %.1f report\n", i / 10}' >"$work/bot.txt"
# The shortest way's buttons, screen by screen. The car: the menu's PLAY, the
# garage's and the map's NEXT, the mode's PLAY, the first race's two pages of
# controls. The bike: the title's PLAY, the garage's and the map's NEXT, the
# mode's PLAY. A name that two screens share is pressed on each in turn, as
# only the screen in front takes it.
player_script() {  # BUTTONS...: a script pressing them at every frame for 20 s, reporting every third
  awk -v buttons="$*" 'BEGIN {
    n = split(buttons, b, " ")
    for (f = 1; f <= 1200; ++f) {
      for (i = 1; i <= n; ++i) printf "at %.4f click %s\n", f / 60, b[i]
      if (f % 3 == 0) printf "at %.4f report\n", f / 60
    }
  }'
}
player_script btnPlay btnNext btnInputOk btnControlOk >"$work/player-car.txt"
player_script btnPlay btnNext >"$work/player-bike.txt"
launch() {  # VARIANT OUT ARGS...
  local variant=$1 out=$2 data
  shift 2
  data=$(mktemp -d)
  DISPLAY=$display LP_NUM_THREADS=2 SDL_AUDIODRIVER=dummy taskset -c 2,3 \
    "$bin" --variant "$variant" --data-dir "$data" --mode One --seed 1 --quiet "$@" \
    2>/dev/null >"$out"
  rm -rf "$data"
}
for variant in bike car; do
  for ((i = 0; i < runs; ++i)); do
    launch "$variant" "$work/bot-$variant-$i.txt" --bot --seconds 30 --script "$work/bot.txt" "$@"
    launch "$variant" "$work/player-$variant-$i.txt" --seconds 20 \
      --script "$work/player-$variant.txt" "$@"
  done
done
python3 - "$work" "$runs" <<'PY'
import json, sys
work, runs = sys.argv[1], int(sys.argv[2])
READ = 0.8

def timelines(who, variant):
    results = []
    for i in range(runs):
        timeline, go = [], None
        for line in open(f"{work}/{who}-{variant}-{i}.txt"):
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
    results.sort(key=lambda r: r[0])
    return results

def stood(go, timeline):
    return [(s, (timeline[k + 1][0] if k + 1 < len(timeline) else go) - t)
            for k, (t, s) in enumerate(timeline)]

print(f"launch to GO in a window; medians of {runs} launches (s)")
for variant in ("bike", "car"):
    bot, player = timelines("bot", variant), timelines("player", variant)
    if not bot or not player:
        print(f"  {variant}: the race did not start (bot {len(bot)}, player {len(player)} of {runs})")
        continue
    go, timeline = bot[len(bot) // 2]
    screens = stood(go, timeline)
    # The race and the loading screens take no press; the car's first-race
    # tutorial takes two, one a page.
    pages = {"RACE": 0, "PLAY_PANEL": 0, "LOADING": 0, "LOAD_PANEL": 0, "?": 0, "REMINDER": 2}
    pressed = sum(pages.get(s, 1) for s, _ in screens)
    pgo, ptimeline = player[len(player) // 2]
    print(f"  {variant}: a player pressing the shortest way: GO at {pgo:.2f} (runs "
          + ", ".join(f"{r[0]:.2f}" for r in player) + f"); the autopilot: GO at {go:.2f} (runs "
          + ", ".join(f"{r[0]:.2f}" for r in bot) + ")")
    print("        player's screens: " + ", ".join(f"{s} {d:.2f}" for s, d in stood(pgo, ptimeline)))
    print("        autopilot's screens: " + ", ".join(f"{s} {d:.2f}" for s, d in screens))
    print(f"        the autopilot's reading, {pressed} screens x {READ} = {pressed * READ:.1f}; "
          f"it reaches GO {go - pgo:.2f} after the player")
PY
