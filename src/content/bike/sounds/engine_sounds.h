#pragma once
// The engine loops of the eight motorbikes, one character per kind of bike.
// Each is about a second of engine at the lowest revs: the race raises its
// pitch up to about 2.2 times at the top of the gears.

#include "content/bike/race/bike_designs.h"
#include "content/kit/synth.h"

namespace content::bike_sounds {

PcmClip EngineLoopFor(bike_race::BikeStyle style);

}  // namespace content::bike_sounds
