#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite: the normal
# build, its test programs again each as one shuffled process, then the unit
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
make test
