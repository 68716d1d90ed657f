// The race as built by the content: the vehicle's sound and the race's sound
// manager come with the templates and the scene.
#include "bike/audio/audio_manager_in_play_rk.h"
#include "bike/race/ai_car_controller_line_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/race/race_program.h"
#include "bike/race/race_screens.h"
#include "bike_audio_fixture.h"
#include "content/bike/race/race_content.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"

namespace bike_audio_test {
namespace {

class RaceAudioTest : public BikeAudioTest {
 protected:
  void SetUp() override {
    BikeAudioTest::SetUp();
    Physics::Install();
    Random::Seed(3);
    bike::AiCarControllerLineRk::canMove = false;  // an empty road ahead
    bike::SetRaceMode(bike::GameModeRk::No);
    content::RegisterBikeRaceContent();
  }
};

TEST_F(RaceAudioTest, TheRaceSoundsAsTheRiderRides) {
  SceneManager::LoadScene(2);
  Engine::Get().RunFrames(1);
  ASSERT_TRUE(bike::AudioManagerInPlayRk::Instance);
  EXPECT_EQ(bike::IAudioManager::Instance.get(), bike::AudioManagerInPlayRk::Instance.get());

  // The countdown holds the race, and the bike's engine, until "GO": a beep
  // for each number and for "GO", the engine idling under them.
  bike::AudioManagerInPlayRk& audio = *bike::AudioManagerInPlayRk::Instance;
  int beepsAt[5] = {};
  bool idledInCountdown = false;
  for (int step = 0; step < 5; ++step) {
    beepsAt[step] = audio.countdownBeeps();
    if (step >= 1 && step <= 3) idledInCountdown = idledInCountdown || audio.engineIdling();
    Engine::Get().RunSeconds(1);
  }
  // Each second of the countdown brings its beep; nothing beeps twice.
  EXPECT_EQ(audio.countdownBeeps(), 4) << "3, 2, 1 and GO";
  for (int step = 1; step < 5; ++step)
    EXPECT_LE(beepsAt[step] - beepsAt[step - 1], 1) << "one beep a second, at " << step;
  EXPECT_TRUE(idledInCountdown);
  EXPECT_FALSE(audio.engineIdling()) << "the bike's own engine takes over at GO";
  Engine::Get().RunSeconds(3);
  EXPECT_EQ(audio.countdownBeeps(), 4);
  bike::CarControllerLineRk* car = bike::PlayerCarsInPlayRk::Instance().playerCar.get();
  ASSERT_TRUE(car);
  ASSERT_FALSE(car->isPaused);
  auto* sound = car->gameObject()->GetComponent<bike::CarControllerLineAudioRk>();
  ASSERT_TRUE(sound);
  ASSERT_TRUE(sound->engineClip);
  EXPECT_TRUE(IsPlaying(sound->audioSource));
  const float cruising = sound->audioSource->pitch;

  car->gasInput = 1;
  Engine::Get().RunSeconds(2);
  EXPECT_GT(sound->audioSource->pitch, cruising + 0.2f);

  // Braking at speed skids; letting go, or slowing to the floor, stops it.
  car->gasInput = 0;
  car->brakeInput = 1;
  Engine::Get().RunFrames(2);
  EXPECT_TRUE(IsPlaying(sound->brakeSource));
  car->brakeInput = 0;
  Engine::Get().RunFrames(2);
  EXPECT_FALSE(IsPlaying(sound->brakeSource));

  // A near miss reaches the race's manager.
  bike::RaceScreens::PlayNearMissSound();
  EXPECT_EQ(Playing(bike::AudioManagerInPlayRk::Instance->asList), 1);

  // A crash stops the engine and the bike's loops, even with the brake
  // still held while the vehicle comes to rest.
  car->brakeInput = 1;
  Engine::Get().RunFrames(1);
  sound->PlayCrash();
  car->DisableCar();
  Engine::Get().RunFrames(2);
  EXPECT_FALSE(IsPlaying(sound->audioSource));
  EXPECT_FALSE(IsPlaying(sound->brakeSource));
  EXPECT_EQ(Playing(sound->asList), 1);
}

}  // namespace
}  // namespace bike_audio_test
