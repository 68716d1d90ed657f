#pragma once
// What the car tells the replay kit (racing/replay/): which scenes are races,
// the race a scene starts with, how to set one up again, and when it is over.

#include "racing/replay/replay_session.h"

namespace car {

racing::replay::RaceHooks CarReplayHooks();

}  // namespace car
