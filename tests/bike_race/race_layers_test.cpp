// What meets what in the bike race, as its scenes are built for it.
#include "bike/race/race_layers.h"

#include <gtest/gtest.h>

#include "bike/race/race_scene_contract.h"
#include "platform/physics/physics.h"

namespace {

using platform::Physics;

// Applies the layer set-up of the bike race and compares the resulting collision matrix with a
// table of layer pairs. Each row names a pair and says whether the two may meet, and the loop asks
// for it in both orders. The last checks tie two layer names to the numbers in the race contract.
TEST(BikeRaceLayers, TrafficKeepsItsLaneAndTheBikesVolumesLookOnlyForTrafficAndWalls) {
  // Must come first, since the queries below read the matrix and the names that this call sets up.
  bike::ConfigureRaceLayers();
  namespace c = bike::race_contract;
  const struct {
    const char* name;
    int a, b;
    bool meet;
  } cases[] = {
      {"the bike hits traffic", c::kLayerPlayer, c::kLayerTraffic, true},
      {"the bike hits a wall", c::kLayerPlayer, c::kLayerWall, true},
      {"the bike crosses the road's volumes", c::kLayerPlayer, c::kLayerRaceTrigger, true},
      {"traffic crosses the road's volumes", c::kLayerTraffic, c::kLayerRaceTrigger, true},
      {"traffic overlapping traffic at a spawn", c::kLayerTraffic, c::kLayerTraffic, false},
      {"traffic against a wall", c::kLayerTraffic, c::kLayerWall, false},
      {"the bike's volumes see traffic", c::kLayerPlayerTrigger, c::kLayerTraffic, true},
      {"the bike's volumes see walls", c::kLayerPlayerTrigger, c::kLayerWall, true},
      {"the bike's volumes and the road's", c::kLayerPlayerTrigger, c::kLayerRaceTrigger, false},
      {"the bike's volumes and each other", c::kLayerPlayerTrigger, c::kLayerPlayerTrigger, false},
      {"the bike's volumes and the bike", c::kLayerPlayerTrigger, c::kLayerPlayer, false},
      {"walls and the road's volumes", c::kLayerWall, c::kLayerRaceTrigger, false},
  };
  for (const auto& k : cases) {
    // The row's name is added to the message, as two layer numbers alone would not tell which rule
    // failed.
    EXPECT_EQ(Physics::GetLayerCollision(k.a, k.b), k.meet) << k.name;
    EXPECT_EQ(Physics::GetLayerCollision(k.b, k.a), k.meet) << k.name << ", the other way round";
  }
  // A layer looked up by name must give the same number as the constant, or code using one would
  // miss objects placed with the other.
  EXPECT_EQ(Physics::NameToLayer("AI"), c::kLayerTraffic);
  EXPECT_EQ(Physics::NameToLayer("PlayerTrigger"), c::kLayerPlayerTrigger);
}

}  // namespace
