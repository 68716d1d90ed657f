/*
 * Gives each test a race of its own in a known state and records what the race reports. SetUp
 * swaps in an in-memory store, a virtual clock and a fixed random seed, then hooks the race
 * context's sound and score callbacks. LoadRace and StartRace step frames until the controller and
 * car exist and the clock runs. The accessors dereference live objects, so they may be used only
 * after that.
 */
#include "car_race_fixture.h"

#include <algorithm>

#include "car/race/autopilot.h"
#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "car/race/input_system.h"
#include "car/race/line_car_control.h"
#include "car/race/traffic.h"
#include "content/car/race/car_race_content.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/prefs/store.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"

namespace car_race_test {

using namespace platform;

int Recorder::Count(const std::string& sound) const {
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
}

void CarRaceTest::SetUp() {
  Prefs::OpenMemory();
  Engine::Get().UseVirtualClock(Time::kFixedStep);
  Physics::Install();
  Random::Seed(7);
  ResetCarRace();
  RaceContext& c = CarRace();
  c.playSound = [this](const std::string& name) { record.sounds.push_back(name); };
  c.playSoundAt = [this](const std::string& name, Vec3) { record.sounds.push_back(name); };
  c.playLoopSound = [this](const std::string& name) { record.sounds.push_back("loop:" + name); };
  // Copy the old callback before replacing it: the wrapper records the score and then still stores
  // it. Reading the field inside the wrapper would make it call itself.
  auto store = c.storeBestScore;
  c.storeBestScore = [this, store](RaceMode mode, int score) {
    record.bestScores.emplace_back(mode, score);
    store(mode, score);
  };
  content::RegisterCarRaceContent();
}

void CarRaceTest::TearDown() {
  EnableAutopilot(false);
  Input::Reset();
  Engine::Shutdown();
  Resources::ClearRegistry();
  SceneManager::ClearRegistry();
  Prefs::Close();
  // Crash and pause tests can end at time scale 0, which would freeze the next test.
  Time::SetTimeScale(1);
}

void CarRaceTest::LoadRace(RaceMode mode, int mapId) {
  CarRace().mode = mode;
  CarRace().mapId = mapId;
  SceneManager::LoadScene(kRaceScene + mapId);
  Frames(2);  // the scene switches at the end of a frame; GamePlay starts in the next
  ASSERT_NE(LiveRace(), nullptr) << "no race controller";
  ASSERT_NE(LiveRace()->lineCarControl.get(), nullptr) << "no car";
}

void CarRaceTest::StartRace(RaceMode mode, int mapId) {
  LoadRace(mode, mapId);
  // Bounded so that a race that never starts fails here: 600 frames are 12 seconds at 50 steps a
  // second.
  for (int i = 0; i < 600 && !race().start; ++i) Frames(1);
  ASSERT_TRUE(race().start) << "the race clock never started";
}

LineCarControl& CarRaceTest::car() const {
  return *LiveRace()->lineCarControl;
}
GameController& CarRaceTest::race() const {
  return *LiveRace();
}
InputSystem& CarRaceTest::input() const {
  return *InputSystem::Instance;
}

CarAI* CarRaceTest::Traffic(Vec3 at, int lane, int model) {
  PoolW& pool = *PoolW::Instance;
  // Take the wanted model from the waiting cars.
  for (std::size_t i = 0; i < pool.caraiNoActive.size(); ++i) {
    CarAI* ai = pool.caraiNoActive[i].get();
    if (!ai || ai->gameObject()->name.find("CarAI" + std::to_string(model)) == std::string::npos)
      continue;
    // Off the waiting list before it joins the active one, so the car is never in both.
    pool.caraiNoActive.erase(pool.caraiNoActive.begin() + static_cast<long>(i));
    pool.caraiActive.emplace_back(ai);
    ai->gameObject()->SetActive(true);
    ai->BeforeGetObject(lane, at, Quat(1, 0, 0, 0));
    return ai;
  }
  ADD_FAILURE() << "no waiting traffic car of model " << model;
  return nullptr;
}

}  // namespace car_race_test
