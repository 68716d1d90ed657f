#pragma once
// A small race world in code: a road of a few segments with four lanes, the
// follower with its spawn areas, removal trigger and walls, and plain
// templates for the bike, the traffic and the pickup. Tests load it as build
// index 2 in the mode they need and drive frames with the virtual clock, one
// physics step per frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bike/catalogue/enums_rk.h"
#include "bike/race/vehicle_sound_rk.h"
#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace bike {
class AiCarControllerLineRk;
class AiCarsInPlayRk;
class CarControllerLineRk;
class RoadManagerRk;
class SpawnRectRk;
}  // namespace bike

namespace race_test {

using namespace bike;

// What the bike's sound component was asked to do.
class SoundLog : public VehicleSoundRk {
 public:
  int horns = 0, crashes = 0;
  void PlayCarHorn0ClipAudio() override { ++horns; }
  void PlayCarHorn1ClipAudio() override { ++horns; }
  void PlayCrash() override { ++crashes; }
};

struct RoadLayout {
  int segments = 6;
  float segmentLength = 100;
  std::vector<float> lanes = {-5.25f, -1.75f, 1.75f, 5.25f};
  bool spawnAreas = true;
  float spawnAhead = 170;  // metres ahead of the player
};

inline constexpr int kRaceScene = 2;  // the first map's race

class RaceTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Builds the race scene (and registers the templates), loads it in `mode`
  // and runs frames until the stand-in has started the race.
  void LoadRace(GameModeRk mode, const RoadLayout& layout = {});
  // The same up to the vehicle's start, without starting the race.
  void LoadRaceScene(GameModeRk mode, const RoadLayout& layout = {});

  // The vehicle's statistics come from the current catalogue vehicle; set
  // them before the race loads.
  static void SetVehicleStats(float topSpeed, float nitroSeconds);

  CarControllerLineRk& car() const;
  SoundLog& sound() const;
  AiCarsInPlayRk& traffic() const;
  RoadManagerRk& road() const;
  std::vector<SpawnRectRk*> spawnAreas() const;

  // A traffic vehicle from the templates, placed by hand.
  AiCarControllerLineRk* PlaceTraffic(platform::Vec3 at, bool facingPlayer = false);

  static void Frames(int n) { platform::Engine::Get().RunFrames(n); }
  static void Seconds(double s) { platform::Engine::Get().RunSeconds(s); }
};

// Registers "spees/spee0".."7", "AiCars/CarAI0".."18" and "Props/AddTime".
void RegisterRaceTemplates();
// Registers a race scene at build index 2 with this road.
void RegisterRaceScene(const RoadLayout& layout);

}  // namespace race_test
