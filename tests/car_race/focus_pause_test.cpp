// The car race pauses through its pause screen when the window loses the
// focus or a pad is pulled out, and not before its clock runs; its horn
// answers the HORN binding.

#include <gtest/gtest.h>

#include "car/race/game_controller.h"
#include "car_race_fixture.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/time/time.h"

namespace car_race_test {
namespace {

using platform::Engine;
using platform::Input;

TEST_F(CarRaceTest, LosingTheFocusOrThePadPausesARunningRaceOnly) {
  LoadRace(RaceMode::One);
  Engine::Get().SetAppFocus(false);
  Frames(1);
  Engine::Get().SetAppFocus(true);
  EXPECT_EQ(platform::Time::timeScale(), 1) << "the intro flight is not a race yet";

  StartRace(RaceMode::One);
  ASSERT_TRUE(race().start);
  Engine::Get().SetAppFocus(false);
  Frames(1);
  EXPECT_EQ(platform::Time::timeScale(), 0);
  EXPECT_TRUE(platform::Audio::paused());
  Engine::Get().SetAppFocus(true);
  EXPECT_FALSE(platform::Audio::paused());

  platform::Time::SetTimeScale(1);
  Input::InjectPadConnected(true);
  Frames(1);
  EXPECT_EQ(platform::Time::timeScale(), 0) << "a pad plugged in mid-race pauses too";
  platform::Time::SetTimeScale(1);
  Frames(3);
  Input::InjectPadConnected(false);
  Frames(1);
  EXPECT_EQ(platform::Time::timeScale(), 0);
  Input::Reset();
}

TEST_F(CarRaceTest, TheHornKeySoundsTheHorn) {
  StartRace(RaceMode::One);
  const int before = record.Count("Car_Horn2");
  Input::InjectKey(platform::Key::H, true);
  Frames(1);
  Input::InjectKey(platform::Key::H, false);
  Frames(1);
  EXPECT_EQ(record.Count("Car_Horn2"), before + 1);
  Input::Reset();
}

}  // namespace
}  // namespace car_race_test
