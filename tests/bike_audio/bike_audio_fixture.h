#pragma once
// Headless sound for the bike's audio components: the synthesised clips
// registered, a settings record in memory, and a stand-in vehicle whose
// speed, gear and pedals a test sets by hand (its own controller never runs).

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "bike/audio/car_controller_line_audio_rk.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "content/bike/sounds/bike_sounds.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/prefs/store.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "support/signal.h"

namespace bike_audio_test {

using namespace platform;

class BikeAudioTest : public ::testing::Test {
 protected:
  // Silent by default; tests that listen to the mix ask for the loopback.
  virtual Audio::Backend backend() const { return Audio::Backend::Silent; }

  void SetUp() override {
    Prefs::OpenMemory();
    Engine::Get().UseVirtualClock(1.0 / 60.0);
    ASSERT_EQ(Audio::Install(backend()), backend());
    content::RegisterBikeSounds();
  }
  void TearDown() override {
    Engine::Shutdown();
    Audio::Shutdown();
    Resources::ClearRegistry();
    SceneManager::ClearRegistry();
    Prefs::Close();
  }

  static bike::GamesRk& settings() { return bike::GameMgrRk::Instance().game; }

  struct Vehicle {
    bike::CarControllerLineRk* car;
    bike::CarControllerLineAudioRk* sound;
  };
  // A vehicle of 200 km/h top speed in five gears, sound started.
  static Vehicle MakeVehicle() {
    GameObject* go = GameObject::Create("Bike");
    auto* car = go->AddComponent<bike::CarControllerLineRk>();
    car->SetEnabled(false);
    car->maxSpeedXs = 1.0f / 200;
    car->maxGears = 5;
    auto* sound = go->AddComponent<bike::CarControllerLineAudioRk>();
    sound->engineClip = Resources::Load<AudioClip>(content::BikeEngineClipPath(2));
    Engine::Get().RunFrames(1);  // the sound component starts
    return {car, sound};
  }
  // Speed at a share of the top speed, in a gear.
  static void Drive(bike::CarControllerLineRk& car, int gear, float share, bool gas) {
    car.gear = gear;
    car.speed = share * 200;
    car.gasInput = gas ? 1.0f : 0.0f;
  }

  // Sources of the pool playing right now.
  static int Playing(const racing::SoundPool& pool) {
    int n = 0;
    for (const auto& s : pool)
      if (s && s->isPlaying()) ++n;
    return n;
  }
  static bool IsPlaying(const Ref<AudioSource>& s) { return s && s->isPlaying(); }
};

using test_signal::Left;
using test_signal::Rms;

// Sign changes per second: rises with the pitch a sound is played at.
inline double CrossingRate(const std::vector<float>& s, int rate = Audio::kLoopbackRate) {
  int crossings = 0;
  for (size_t i = 1; i < s.size(); ++i)
    if ((s[i - 1] < 0) != (s[i] < 0)) ++crossings;
  return s.empty() ? 0 : crossings * static_cast<double>(rate) / s.size();
}

}  // namespace bike_audio_test
