#!/usr/bin/env bash
# Installs what is missing, builds the game alone (not the tests or the
# benchmarks) and starts it. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
make --no-print-directory build-game
exec ./build/redline "$@"
