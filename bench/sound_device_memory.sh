#!/bin/bash
# What a sound device adds to the game's anonymous memory: the title (and,
# with more arguments, any moment window_memory.sh can measure) launched
# with OpenAL's null device, which mixes as a sound card would, and with no
# device at all (the game then plays silently), side by side with their
# owners. The floor is the launch with no device.
#   bench/sound_device_memory.sh [BINARY] [VARIANT] [RUNS] [SECONDS] [GAME ARGUMENTS...]
set -u
here=$(dirname "$0")
bin=${1:-./build/redline}
variant=${2:-bike}
runs=${3:-3}
settle=${4:-4}
shift $(($# < 4 ? $# : 4))
echo "== $variant, with a sound device (OpenAL's null device):"
ALSOFT_DRIVERS=null "$here/window_memory.sh" "$bin" "$variant" "$runs" "$settle" "$@"
echo "== $variant, with none (the floor):"
ALSOFT_DRIVERS=none "$here/window_memory.sh" "$bin" "$variant" "$runs" "$settle" "$@"
