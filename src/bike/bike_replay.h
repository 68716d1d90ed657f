#pragma once
// What the bike tells the replay kit (racing/replay/): which scenes are races,
// the race a scene starts with, how to set one up again, and when it is over.

#include "racing/replay/replay_session.h"

namespace bike {

racing::replay::RaceHooks BikeReplayHooks();

}  // namespace bike
