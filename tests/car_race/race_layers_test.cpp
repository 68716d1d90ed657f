// What meets what in the car race, as its scenes are built for it.
#include "car/race/race_layers.h"

#include <gtest/gtest.h>

#include "car/race/race_contract.h"
#include "platform/physics/physics.h"

namespace {

using platform::Physics;

// Checks the car race's collision matrix as ConfigureCarRaceLayers leaves it. A table names pairs
// of layers with whether they should meet, and each row is read back from Physics in both orders.
// The player's body meets traffic, police, barrier and road volumes, while traffic and police pass
// through each other and the barrier. The last checks tie layer names to the contract's constants.
TEST(CarRaceLayers, TrafficAndPoliceKeepToTheirLanesAndTheCarsVolumesLookOnlyForWhatItMeets) {
  // The setup has to run first, since the static Physics queries below read what it leaves behind.
  car::ConfigureCarRaceLayers();
  namespace c = car::race_contract;
  const struct {
    const char* name;
    int a, b;
    bool meet;
  } cases[] = {
      {"the car hits traffic", c::kLayerPlayer, c::kLayerTraffic, true},
      {"the car hits the police", c::kLayerPlayer, c::kLayerPolice, true},
      {"the car hits the barrier", c::kLayerPlayer, c::kLayerWall, true},
      {"the car crosses the road's volumes", c::kLayerPlayer, c::kLayerRaceTrigger, true},
      {"traffic touching traffic at a spawn", c::kLayerTraffic, c::kLayerTraffic, false},
      {"traffic touching the barrier", c::kLayerTraffic, c::kLayerWall, false},
      {"the police against the barrier", c::kLayerPolice, c::kLayerWall, false},
      {"the police through traffic", c::kLayerPolice, c::kLayerTraffic, false},
      {"the car's volumes see traffic", c::kLayerPlayerTrigger, c::kLayerTraffic, true},
      {"the car's volumes and the road's", c::kLayerPlayerTrigger, c::kLayerRaceTrigger, false},
      {"the car's volumes and each other", c::kLayerPlayerTrigger, c::kLayerPlayerTrigger, false},
      {"the car's volumes and the car", c::kLayerPlayerTrigger, c::kLayerPlayer, false},
      {"the barrier and the road's volumes", c::kLayerWall, c::kLayerRaceTrigger, false},
  };
  for (const auto& k : cases) {
    EXPECT_EQ(Physics::GetLayerCollision(k.a, k.b), k.meet) << k.name;
    EXPECT_EQ(Physics::GetLayerCollision(k.b, k.a), k.meet) << k.name << ", the other way round";
  }
  // The traffic layer goes by the name AI, so renaming it to match its constant would break
  // lookups by name.
  EXPECT_EQ(Physics::NameToLayer("Police"), c::kLayerPolice);
  EXPECT_EQ(Physics::NameToLayer("AI"), c::kLayerTraffic);
}

}  // namespace
