#include "car/race/race_layers.h"

#include "car/race/race_contract.h"
#include "racing/race_layers.h"

namespace car {

namespace {
namespace c = race_contract;

constexpr racing::RaceLayerName kNames[] = {{c::kLayerPlayer, "Player"},
                                            {c::kLayerWall, "Wall"},
                                            {c::kLayerTraffic, "AI"},
                                            {c::kLayerRaceTrigger, "RaceTrigger"},
                                            {c::kLayerPlayerTrigger, "PlayerTrigger"},
                                            {c::kLayerPolice, "Police"}};

constexpr racing::RaceLayerPair kApart[] = {
    // Traffic keeps to its lanes: two cars of one lane touching at a spawn, or
    // a car touching the barrier, mean nothing.
    {c::kLayerTraffic, c::kLayerTraffic},
    {c::kLayerTraffic, c::kLayerWall},
    {c::kLayerPolice, c::kLayerWall},
    {c::kLayerPolice, c::kLayerTraffic},
    // The car's own volumes look for traffic, police and the barrier only.
    {c::kLayerPlayerTrigger, c::kLayerRaceTrigger},
    {c::kLayerPlayerTrigger, c::kLayerPlayerTrigger},
    {c::kLayerPlayerTrigger, c::kLayerPlayer},
    {c::kLayerWall, c::kLayerRaceTrigger}};
}  // namespace

void ConfigureCarRaceLayers() {
  racing::ConfigureRaceLayers(kNames, kApart);
}

}  // namespace car
