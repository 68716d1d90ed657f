#pragma once
// The car race as it ships: the race content registered, a race scene loaded
// in the mode a test needs, frames driven by the virtual clock (one physics
// step per frame).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car/race/race_context.h"
#include "car/race/race_program.h"
#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace car {
class CarAI;
class GameController;
class LineCarControl;
class InputSystem;
}  // namespace car

namespace car_race_test {

using namespace car;

inline constexpr int kRaceScene = car::kFirstRaceScene;

// What the race told the profile.
struct Recorder {
  std::vector<std::string> sounds;
  std::vector<std::pair<RaceMode, int>> bestScores;
  int Count(const std::string& sound) const;
};

class CarRaceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Loads the race scene in mode and runs until the car exists (the intro
  // flight has begun).
  void LoadRace(RaceMode mode, int mapId = 0);
  // The same, then runs until the race clock runs.
  void StartRace(RaceMode mode, int mapId = 0);

  LineCarControl& car() const;
  GameController& race() const;
  InputSystem& input() const;
  // A traffic car from the pool, placed and prepared as a spawn point would.
  CarAI* Traffic(platform::Vec3 at, int lane, int model = 0);

  static void Frames(int n) { platform::Engine::Get().RunFrames(n); }
  static void Seconds(double s) { platform::Engine::Get().RunSeconds(s); }

  Recorder record;
};

}  // namespace car_race_test
