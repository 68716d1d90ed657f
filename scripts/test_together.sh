#!/usr/bin/env bash
# Runs every test program of a build as one process each, its tests in a
# shuffled order: ctest gives each test a process of its own, so this is the
# run that catches state one test leaves behind for the next (a second game
# session in one process meets the same state).
#
#   scripts/test_together.sh [build-dir] [jobs] [extra gtest flags...]
#
# A failure names the program and the seed that reproduces its order:
#   (cd build/tests && ./test_foo --gtest_shuffle --gtest_random_seed=N)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${2:-3}
shift $(($# < 2 ? $# : 2))

tests_dir="$build/tests"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

programs=()
for p in "$tests_dir"/test_*; do
  [[ -f $p && -x $p && $p != *.cmake ]] && programs+=("$(basename "$p")")
done
if ((${#programs[@]} == 0)); then
  echo "no test programs under $tests_dir" >&2
  exit 1
fi

run_one() {
  local program=$1 logs=$2
  shift 2
  # The same surroundings ctest gives them: their folder, no sound device.
  (cd "$tests_dir" && SDL_AUDIODRIVER=dummy UBSAN_OPTIONS=print_stacktrace=1 \
    timeout 600 "./$program" --gtest_shuffle "$@" >"$logs/$program.log" 2>&1)
  echo $? >"$logs/$program.rc"
}
export -f run_one
export tests_dir

start=$SECONDS
printf '%s\n' "${programs[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$logs" "$@"

failed=0
for program in "${programs[@]}"; do
  rc=$(cat "$logs/$program.rc" 2>/dev/null || echo "?")
  [[ $rc == 0 ]] && continue
  failed=1
  seed=$(grep -m1 -o 'seed of [0-9]*' "$logs/$program.log" | grep -o '[0-9]*$')
  echo "== $program failed (exit $rc) with its tests together, shuffle seed ${seed:-?}:"
  grep -E '^\[  FAILED  \] [A-Za-z]' "$logs/$program.log" | sort -u | head -20
  tail -n 15 "$logs/$program.log"
done
echo "${#programs[@]} test programs, each as one shuffled process: $((SECONDS - start)) s"
exit $failed
