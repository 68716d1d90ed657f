#!/bin/bash
# What a sound device adds to the game's anonymous memory: the title (and,
# with more arguments, any moment window_memory.sh can measure) launched
# with SDL's dummy audio device, which pulls the mix from its thread as a
# sound card would, and with no device at all (the game then plays
# silently), side by side with their owners. The floor is the launch with
# no device.
#   bench/sound_device_memory.sh [BINARY] [VARIANT] [RUNS] [SECONDS] [GAME ARGUMENTS...]
# BEFORE=OLD_BINARY measures a build from before the game mixed its own sound
# (it played through OpenAL Soft: its null device, then none) ahead of BINARY,
# for a before-and-after in one run.
set -u
here=$(dirname "$0")
bin=${1:-./build/redline}
variant=${2:-bike}
runs=${3:-3}
settle=${4:-4}
shift $(($# < 4 ? $# : 4))
if [ -n "${BEFORE:-}" ]; then
  echo "== before ($BEFORE): $variant, with a sound device (OpenAL's null device):"
  ALSOFT_DRIVERS=null "$here/window_memory.sh" "$BEFORE" "$variant" "$runs" "$settle" "$@"
  echo "== before: $variant, with none (the floor):"
  ALSOFT_DRIVERS=none SDL_AUDIODRIVER=none \
    "$here/window_memory.sh" "$BEFORE" "$variant" "$runs" "$settle" "$@"
fi
echo "== $variant, with a sound device (SDL's dummy device):"
SDL_AUDIODRIVER=dummy "$here/window_memory.sh" "$bin" "$variant" "$runs" "$settle" "$@"
echo "== $variant, with none (the floor):"
SDL_AUDIODRIVER=none "$here/window_memory.sh" "$bin" "$variant" "$runs" "$settle" "$@"
