#include "bike/race/race_layers.h"

#include "bike/race/race_scene_contract.h"
#include "racing/race_layers.h"

namespace bike {

namespace {
namespace c = race_contract;

constexpr racing::RaceLayerName kNames[] = {{c::kLayerPlayer, "Player"},
                                            {c::kLayerTraffic, "AI"},
                                            {c::kLayerWall, "Wall"},
                                            {c::kLayerRaceTrigger, "RaceTrigger"},
                                            {c::kLayerPlayerTrigger, "PlayerTrigger"}};

constexpr racing::RaceLayerPair kApart[] = {
    // Traffic keeps its lane: it never meets walls, and two vehicles of one
    // lane overlapping at a spawn mean nothing.
    {c::kLayerTraffic, c::kLayerTraffic},
    {c::kLayerTraffic, c::kLayerWall},
    // The bike's own volumes look for traffic and walls only.
    {c::kLayerPlayerTrigger, c::kLayerRaceTrigger},
    {c::kLayerPlayerTrigger, c::kLayerPlayerTrigger},
    {c::kLayerPlayerTrigger, c::kLayerPlayer},
    {c::kLayerWall, c::kLayerRaceTrigger}};
}  // namespace

void ConfigureRaceLayers() {
  racing::ConfigureRaceLayers(kNames, kApart);
}

}  // namespace bike
