// What counts as passing close on these roads: a vehicle brushing past the
// bike scores, one riding its own lane next to the bike does not.
#include <gtest/gtest.h>

#include <string>

#include "bike/race/ai_car_controller_line_rk.h"
#include "bike/race/ai_cars_in_play_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/game_update_rk.h"
#include "content_fixture.h"
#include "platform/core/engine.h"
#include "platform/resources/prefab.h"
#include "platform/resources/resources.h"

namespace race_content_test {
namespace {

using namespace platform;

class NearMissTest : public ContentTest {
 protected:
  // Starts a race on map 0 and clears the road, so only the vehicle under
  // test is near the bike.
  bike::CarControllerLineRk* StartOnEmptyRoad() {
    LoadRace(0);
    for (int i = 0;
         i < 60 * 10 && !(bike::GameUpdateRk::Instance && bike::GameUpdateRk::Instance->started());
         ++i)
      Engine::Get().RunFrames(1);
    EXPECT_TRUE(bike::GameUpdateRk::Instance && bike::GameUpdateRk::Instance->started());
    bike::GameUpdateRk::Instance->StopAllRoutines();
    for (auto* car : FindObjectsOfType<bike::AiCarControllerLineRk>())
      DestroyNow(car->gameObject());
    bike::AiCarsInPlayRk::Instance().aiCars.clear();
    return FindObjectOfType<bike::CarControllerLineRk>();
  }
};

TEST_F(NearMissTest, OnlyAVehiclePassingCloseScores) {
  const struct {
    int model;
    float offset;  // the vehicle's centre from the bike's, across the road
    int nearMisses;
  } cases[] = {
      {0, 2.6f, 1},    // a saloon's side 1.7 m from the bike's centre line
      {0, -2.6f, 1},   // the same on the left
      {0, 4.0f, 0},    // a saloon in the next lane, centre to centre
      {13, -4.0f, 0},  // a bus in the next lane
      {16, 3.1f, 1},   // a lorry's side 1.85 m away
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("model " + std::to_string(c.model) + " at " + std::to_string(c.offset));
    bike::CarControllerLineRk* bike = StartOnEmptyRoad();
    ASSERT_NE(bike, nullptr);
    const Vec3 at = bike->transform()->position();
    auto prefab = Resources::Load<Prefab>("AiCars/CarAI" + std::to_string(c.model));
    ASSERT_NE(prefab, nullptr);
    GameObject* spawned = Instantiate(*prefab, at + Vec3(c.offset, 0, 60), Quat(1, 0, 0, 0));
    bike::AiCarsInPlayRk::Instance().aiCars.emplace_back(
        spawned->GetComponent<bike::AiCarControllerLineRk>());
    // Passed traffic is removed behind the bike: hold it weakly.
    Ref<GameObject> car = spawned;
    const int before = bike->nearMiss;
    for (int i = 0; i < 60 * 3; ++i) {
      bike->gasInput = 1;
      bike->speed = std::max(bike->speed, 200.0f);
      Engine::Get().RunFrames(1);
    }
    if (car) {  // still there: it must be well behind
      ASSERT_GT(bike->transform()->position().z, car->transform().position().z + 20);
    }
    EXPECT_FALSE(bike->isDestroyed);
    EXPECT_EQ(bike->nearMiss - before, c.nearMisses);
  }
}

}  // namespace
}  // namespace race_content_test
