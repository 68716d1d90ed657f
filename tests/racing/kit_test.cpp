// The racing kit both variants share: the HUD's numbers, the sheets, the
// write-through fields, key steering and the sound pool.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "app/player_prefs.h"
#include "platform/anim/animation_curve.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics.h"
#include "platform/prefs/store.h"
#include "platform/resources/resources.h"
#include "racing/config_sheets.h"
#include "racing/drive_keys.h"
#include "racing/hud_format.h"
#include "racing/lane_choice.h"
#include "racing/persisted_field.h"
#include "racing/race_layers.h"
#include "racing/race_modes.h"
#include "racing/sound_pool.h"

namespace {

// Numbered as both variants' mode enumerations are.
enum class Mode { One = 0, Two = 1, Timer = 2, No = 3 };

// Mode is declared here, so the helpers must work as templates over whichever enumeration has
// these numbers. Each value makes a round trip through its name.
TEST(RaceModes, NamesReadBackAndAnythingElseIsNoMode) {
  for (Mode m : {Mode::One, Mode::Two, Mode::Timer, Mode::No})
    EXPECT_EQ(racing::ParseRaceMode<Mode>(racing::RaceModeName(m)), m) << racing::RaceModeName(m);
  // Matching is exact: a change of case, a trailing space or an empty text gives nullopt instead
  // of falling back to one of the modes.
  for (const char* text : {"", "one", "Timer ", "Three", "NoMode"})
    EXPECT_EQ(racing::ParseRaceMode<Mode>(text), std::nullopt) << '"' << text << '"';
  // 7 lies outside the enumeration, yet the name must still be a printable string and never null.
  EXPECT_STREQ(racing::RaceModeName(static_cast<Mode>(7)), "?");
}

TEST(RaceLayers, TheTableNamesItsLayersAndKeepsItsPairsApartBothWaysRound) {
  using platform::Physics;
  const racing::RaceLayerName names[] = {{20, "Near"}, {21, "Far"}};
  // The pair is given once, higher layer first, and both orders are asked below. A layer not
  // paired with itself goes on colliding with itself.
  const racing::RaceLayerPair apart[] = {{21, 20}};
  racing::ConfigureRaceLayers(names, apart);
  EXPECT_EQ(Physics::LayerName(20), "Near");
  EXPECT_EQ(Physics::NameToLayer("Far"), 21);
  EXPECT_FALSE(Physics::GetLayerCollision(20, 21));
  EXPECT_FALSE(Physics::GetLayerCollision(21, 20));
  EXPECT_TRUE(Physics::GetLayerCollision(20, 20));
  // The layer table lives for the process: leave it as found.
  Physics::SetLayerCollision(20, 21, true);
  Physics::SetLayerName(20, "");
  Physics::SetLayerName(21, "");
}

TEST(HudFormat, TwoDecimalsRoundHalfToEvenAndNeverShowMinusZero) {
  struct Case {
    float value;
    const char* text;
  };
  // 0.125 and 0.375 are exact in binary, so they are true ties and go to the even digit: 0.12 and
  // 0.38. 1.005f is stored slightly below 1.005, so it is no tie and gives 1.00. -0.001 rounds to
  // zero and must lose its sign. 1e20f prints the float's exact value, which needs 21 digits
  // before the point.
  for (const Case& c : {Case{0, "0.00"}, Case{1.005f, "1.00"}, Case{0.125f, "0.12"},
                        Case{0.375f, "0.38"}, Case{-0.001f, "0.00"}, Case{-2.5f, "-2.50"},
                        Case{12345.678f, "12345.68"}, Case{1e20f, "100000002004087734272.00"}})
    EXPECT_EQ(racing::FormatFixed2(c.value), c.text) << c.value;
  EXPECT_EQ(racing::FormatFixed2(std::numeric_limits<float>::infinity()), "inf");
}

TEST(HudFormat, WholePartTruncatesTowardsZero) {
  EXPECT_EQ(racing::IntegerPart(0.99f), "0");
  EXPECT_EQ(racing::IntegerPart(123.9f), "123");
  // Rounding down would give -8 here; the fraction is dropped instead.
  EXPECT_EQ(racing::IntegerPart(-7.9f), "-7");
}

TEST(AnimationCurve, StraightLinesBetweenKeysAndFlatOutside) {
  // 0.35 and 1.05 lie halfway along the rising and falling lines, so both give half the peak,
  // 0.025. Times before the first key or after the last take that end key's value.
  const platform::AnimationCurve curve({{0, 0}, {0.7f, 0.05f}, {1.4f, 0}});
  EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.35f), 0.025f);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.7f), 0.05f);
  EXPECT_FLOAT_EQ(curve.Evaluate(1.05f), 0.025f);
  EXPECT_FLOAT_EQ(curve.Evaluate(9), 0);
  EXPECT_FLOAT_EQ(platform::AnimationCurve().Evaluate(1), 0) << "no keys";
  EXPECT_FLOAT_EQ(platform::AnimationCurve::Constant(3).Evaluate(5), 3);
}

TEST(ConfigSheets, ASetUnderItsNameLoadsAndAnyOtherTypeIsNull) {
  platform::Resources::Register(racing::CarInfoConfigSheetSerializableSet::kResourceName, [] {
    auto set = std::make_shared<racing::CarInfoConfigSheetSerializableSet>();
    set->CarInfoConfigs.push_back({.carid = 2, .carname = "Comet"});
    return set;
  });
  // The map sheet's name holds a sound clip: a damaged registry, not a sheet.
  platform::Resources::Register(racing::MapInfoConfigSheetSerializableSet::kResourceName, [] {
    const std::vector<std::int16_t> samples(100, 0);
    return platform::AudioClip::FromPcm16("not a sheet", 8000, 1, samples);
  });
  const auto cars = racing::LoadSheetSet<racing::CarInfoConfigSheetSerializableSet>();
  // Stops the test here on a null set, since the next lines read through the pointer.
  ASSERT_TRUE(cars);
  ASSERT_EQ(cars->CarInfoConfigs.size(), 1u);
  EXPECT_EQ(cars->CarInfoConfigs[0].carname, "Comet");
  // The name is registered, so finding it is not enough: the loader must also check the type of
  // what it gets.
  EXPECT_FALSE(racing::LoadSheetSet<racing::MapInfoConfigSheetSerializableSet>());
}

TEST(WriteThrough, TheFieldAndItsKeyChangeTogether) {
  platform::Prefs::OpenMemory();
  enum class Control { Tilt, Buttons, Wheel };
  // Each field starts at a value other than the one written, so a write that is skipped cannot
  // pass as done.
  bool mirrors = true;
  int level = 0;
  float volume = 1;
  Control control = Control::Tilt;
  platform::Color paint{};
  racing::WriteThrough(mirrors, "BOOL_MIRRORS", false);
  racing::WriteThrough(level, "INT_LEVEL", 4);
  racing::WriteThrough(volume, "FLOAT_VOLUME", 0.25f);
  racing::WriteThrough(control, "INT_CONTROL", Control::Wheel);
  racing::WriteThrough(paint, "COLOR_PAINT", platform::Color::Rgb(255, 0, 0));
  EXPECT_FALSE(mirrors);
  // A bool is kept as text, so it is read back with GetString.
  EXPECT_EQ(app::PlayerPrefs::GetString("BOOL_MIRRORS"), "false");
  EXPECT_EQ(level, 4);
  EXPECT_EQ(app::PlayerPrefs::GetInt("INT_LEVEL"), 4);
  EXPECT_FLOAT_EQ(app::PlayerPrefs::GetFloat("FLOAT_VOLUME"), 0.25f);
  EXPECT_EQ(control, Control::Wheel);
  // An enumeration is kept as its number: Wheel is the third value, hence 2.
  EXPECT_EQ(app::PlayerPrefs::GetInt("INT_CONTROL"), 2);
  EXPECT_EQ(app::PlayerPrefs::GetColor("COLOR_PAINT", {}), platform::Color::Rgb(255, 0, 0));
}

TEST(KeySteer, RampsToFullInAQuarterSecondAndBack) {
  const float dt = 1.0f / 60;
  float tilt = 0;
  int frames = 0;
  // The frame limit ends the loop if the ramp stalls. A sum that fell just short of full after 15
  // steps would count a sixteenth.
  while (tilt < racing::kFullTilt && frames < 100) {
    tilt = racing::RampKeySteer(tilt, 1, racing::kFullTilt, dt);
    ++frames;
  }
  EXPECT_EQ(frames, 15) << "0.25 s at 60 frames a second";
  EXPECT_FLOAT_EQ(tilt, racing::kFullTilt) << "never past full";
  // One second is four times what the way back needs, so the step must stop at the middle.
  tilt = racing::RampKeySteer(tilt, 0, racing::kFullTilt, 1.0f);
  EXPECT_FLOAT_EQ(tilt, 0) << "released: back to the middle, not beyond";
  // Full in a quarter second is 4 units a second, so half a second allows 2. From 0.5 to -1 is
  // only 1.5, and the result stops at -1.
  EXPECT_FLOAT_EQ(racing::RampKeySteer(0.5f, -1, 1.0f, 0.5f), -1.0f);
}

TEST(SoundPool, ReusesASilentSourceAndGrowsOnlyWhenAllAreBusy) {
  platform::Prefs::OpenMemory();
  // Time moves by fixed frames, so the clip's end does not depend on how fast the machine runs the
  // test.
  platform::Engine::Get().UseVirtualClock(1.0 / 60.0);
  ASSERT_EQ(platform::Audio::Install(platform::Audio::Backend::Silent),
            platform::Audio::Backend::Silent);
  const std::vector<std::int16_t> half(11025, 1000);  // 0.5 s at 22050 Hz
  auto clip = platform::AudioClip::FromPcm16("blip", 22050, 1, half);
  auto* owner = platform::GameObject::Create("Sounds");
  racing::SoundPool pool;
  auto* first = racing::PlayPooled(pool, *owner, clip, 1);
  auto* second = racing::PlayPooled(pool, *owner, clip, 1);
  EXPECT_NE(first, second) << "the first is still playing";
  EXPECT_EQ(pool.size(), 2u);
  // One second outlasts the half-second clip, so both sources are silent and the earlier one in
  // the pool is taken.
  platform::Engine::Get().RunSeconds(1);
  EXPECT_EQ(racing::PlayPooled(pool, *owner, clip, 0.5f), first) << "silent again: reused";
  EXPECT_EQ(pool.size(), 2u);
  // The reused source was started just above and no frame has run since, so only this call can
  // have silenced it.
  racing::StopPool(pool);
  EXPECT_FALSE(first->isPlaying());
  platform::Engine::Shutdown();
  platform::Audio::Shutdown();
}

}  // namespace

namespace {

racing::LaneChoice Lanes(const std::vector<float>& clear, const std::vector<float>& x,
                         int current) {
  racing::LaneChoice c;
  c.clear = clear;
  c.laneX = x;
  // The car sits exactly on its lane's centre, so current must be a valid index into x. With lanes
  // 2 units apart at speed 2, each lane crossed costs one second.
  c.x = x[static_cast<std::size_t>(current)];
  c.nearest = current;
  c.current = current;
  c.lateralSpeed = 2;  // units a second across the road
  return c;
}

TEST(LaneChoice, ALaneIsTakenOnlyWhenItAndEveryLaneOnTheWayCanBeReached) {
  const std::vector<float> x = {0, 2, 4, 6};
  struct Case {
    std::vector<float> clear;
    int current, expected;
    const char* why;
  };
  // In the third case lane 3 is three seconds away, but the lanes between stay clear for only 0.5.
  // In the fourth, lane 2 alone blocks the way to the 9. In the last, 9 against 3 outweighs the
  // bonus for staying.
  for (const Case& c : {
           Case{{5, 5, 5, 5}, 1, 1, "all alike: staying is worth its bonus"},
           Case{{5, 0.5f, 5, 5}, 1, 2, "closing: the open lane with room beside it"},
           Case{{0.5f, 0.5f, 0.5f, 9}, 0, 0, "the far lane is open, the way there is not"},
           Case{{0.5f, 3, 0.5f, 9}, 1, 1, "crossing lane 2 takes longer than it stays clear"},
           Case{{5, 5, 3, 9}, 2, 3, "a clearly better lane next door"},
       }) {
    const std::vector<float> clear = c.clear;
    EXPECT_EQ(racing::BestLane(Lanes(clear, x, c.current)), c.expected) << c.why;
  }
}

TEST(LaneChoice, TheVariantsOwnTermsCountBeforeTheBonusForStaying) {
  const std::vector<float> x = {0, 2, 4, 6};
  const std::vector<float> clear = {5, 5, 5, 5};
  racing::LaneChoice c = Lanes(clear, x, 1);
  // The hook changes the score in place. With equal lanes the car would stay in lane 1, so leaving
  // it shows that 2.5 outweighs the bonus.
  c.adjust = [](int lane, float& score) {
    if (lane == 1) score -= 2.5f;  // an oncoming lane
  };
  EXPECT_NE(racing::BestLane(c), 1);
  // A lane worth leaving is not yet an urgent one: lane 1 still has 5 clear.
  EXPECT_FALSE(racing::LaneUrgent(c));
}

}  // namespace
