#pragma once
// The program's side of replays and challenges: every race of a run is
// recorded into <data folder>/replays/; --replay FILE plays one back;
// --challenge CODE and --daily pin the races' seed, map and mode. The
// `replay` report section says what was recorded or played.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "program/options.h"
#include "racing/replay/challenge_code.h"
#include "racing/replay/replay_file.h"
#include "racing/variant.h"

namespace program {

// What the command line asks of replays, read before anything else starts.
struct ReplayPlan {
  std::optional<racing::replay::Replay> replay;        // --replay
  std::optional<racing::replay::Challenge> challenge;  // --challenge or --daily
  std::string challengeName;                           // the code, or "daily-YYYYMMDD"
};

// Reads --replay, --challenge and --daily, and settles the variant they
// name (o.variant). An exit code, with the reason printed, when refused.
std::optional<int> PlanReplays(Options& o, std::span<const racing::Variant> variants,
                               ReplayPlan* plan);

// After the variant's set-up: starts playing or recording. The scene to
// start with (the replay's or challenge's race), none for the usual first
// scene, or an exit code through *exitCode when the variant has no such race.
std::optional<int> StartReplays(const racing::Variant& variant, const ReplayPlan& plan,
                                const std::string& dataFolder, int* exitCode);
// The run's end.
void StopReplays();

// While a replay plays in a window: how many recorded passes this pass of the
// loop runs, from the watcher's keys (Space or P pauses: 0; 1, 2 and 4 set
// the speed; Escape or Enter runs the rest at once, to the results). The
// controls are shown along the bottom until EndWatchControls.
int WatchPasses();
void EndWatchControls();

}  // namespace program
