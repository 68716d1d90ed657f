// The race controls: stored with the settings and read back in the next run,
// clashes swap, a damaged stored line falls back, and the race's keys follow.

#include "racing/bindings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/player_prefs.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/prefs/store.h"
#include "racing/drive_keys.h"

namespace {

using platform::Input;
using platform::Key;
using platform::PadButton;
using racing::Bindings;
using racing::RaceAction;

class BindingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Prefs::OpenMemory();
    platform::Engine::Get();  // a run: its shutdown forgets the bindings read
    Input::Reset();
  }
  void TearDown() override {
    Input::Reset();
    platform::Engine::Shutdown();
  }
};

TEST_F(BindingsTest, ARebindingIsStoredAndTheNextRunReadsItBack) {
  const std::string path =
      (std::filesystem::temp_directory_path() / "redline_bindings_test.db").string();
  std::filesystem::remove(path);
  ASSERT_EQ(platform::Prefs::OpenFile(path), platform::PrefsOpen::Ok);
  Bindings::Current().SetKey(RaceAction::Gas, 1, Key::G);
  Bindings::Current().SetButton(RaceAction::Horn, 0, PadButton::LeftShoulder);
  platform::Prefs::Close();
  platform::Engine::Shutdown();

  // A new run: a fresh store from the same file, the bindings read again.
  ASSERT_EQ(platform::Prefs::OpenFile(path), platform::PrefsOpen::Ok);
  platform::Engine::Get();
  const Bindings& b = Bindings::Current();
  EXPECT_EQ(b.Of(RaceAction::Gas).keys[0], Key::Up);
  EXPECT_EQ(b.Of(RaceAction::Gas).keys[1], Key::G);
  EXPECT_EQ(b.Of(RaceAction::Horn).buttons[0], PadButton::LeftShoulder);
  EXPECT_EQ(b.Of(RaceAction::Brake), Bindings::Defaults().Of(RaceAction::Brake));
  platform::Prefs::Close();
  std::filesystem::remove(path);
}

TEST_F(BindingsTest, AKeyAnotherActionHoldsSwapsOver) {
  Bindings& b = Bindings::Current();
  // S is brake's second key; gas's first key (Up) goes to brake in its place.
  EXPECT_EQ(b.SetKey(RaceAction::Gas, 0, Key::S), RaceAction::Brake);
  EXPECT_EQ(b.Of(RaceAction::Gas).keys[0], Key::S);
  EXPECT_EQ(b.Of(RaceAction::Brake).keys[1], Key::Up);
  // The other slot of the same action: the two slots trade.
  EXPECT_EQ(b.SetKey(RaceAction::Gas, 1, Key::S), RaceAction::Gas);
  EXPECT_EQ(b.Of(RaceAction::Gas).keys[0], Key::W);
  EXPECT_EQ(b.Of(RaceAction::Gas).keys[1], Key::S);
  // Pad buttons swap the same way.
  EXPECT_EQ(b.SetButton(RaceAction::Camera, 0, PadButton::A), RaceAction::Nitro);
  EXPECT_EQ(b.Of(RaceAction::Nitro).buttons[0], PadButton::Y);
  // Escape is the way out of a capture, never a binding.
  EXPECT_EQ(b.SetKey(RaceAction::Pause, 1, Key::Escape), RaceAction::Count);
  EXPECT_EQ(b.Of(RaceAction::Pause).keys[1], Key::Unknown);
  // The swap reached the store.
  EXPECT_EQ(app::PlayerPrefs::GetString("BIND_BRAKE"), "Down Up|- -|TriggerLeft+");

  b.ResetToDefaults();
  for (int i = 0; i < racing::kRaceActionCount; ++i)
    EXPECT_EQ(b.Of(RaceAction(i)), Bindings::Defaults().Of(RaceAction(i)));
}

TEST_F(BindingsTest, StoredLinesThatDoNotParseKeepThatActionsDefaults) {
  const char* bad[] = {
      "", "Up", "Up W|A|-", "Up Banana|- -|-", "Up W|- -|LeftX", "Up W|- -|Wheel+"};
  for (const char* line : bad) {
    racing::ActionBinding out;
    out.keys[0] = Key::Z;
    EXPECT_FALSE(Bindings::Decode(line, out)) << line;
    EXPECT_EQ(out.keys[0], Key::Z) << line;
  }
  app::PlayerPrefs::SetString("BIND_GAS", "Up Banana|- -|-");
  app::PlayerPrefs::SetString("BIND_NITRO", "G -|RB -|-");
  // An edited file giving one key to two actions: the later action loses it.
  app::PlayerPrefs::SetString("BIND_HORN", "G H|X -|-");
  Bindings b = Bindings::Defaults();
  b.Load();
  EXPECT_EQ(b.Of(RaceAction::Gas), Bindings::Defaults().Of(RaceAction::Gas));
  EXPECT_EQ(b.Of(RaceAction::Nitro).keys[0], Key::G);
  EXPECT_EQ(b.Of(RaceAction::Nitro).buttons[0], PadButton::RightShoulder);
  EXPECT_EQ(b.Of(RaceAction::Horn).keys[0], Key::Unknown);
  EXPECT_EQ(b.Of(RaceAction::Horn).keys[1], Key::H);
}

TEST_F(BindingsTest, TheRaceKeysFollowTheBindings) {
  Bindings::Current().SetKey(RaceAction::Nitro, 0, Key::N);
  Input::InjectKey(Key::N, true);
  EXPECT_TRUE(racing::ReadDriveKeys().nitro);
  Input::InjectKey(Key::N, false);
  Input::InjectKey(Key::Space, true);  // no longer nitro
  EXPECT_FALSE(racing::ReadDriveKeys().nitro);
  Input::InjectKey(Key::Space, false);
  // Axes: the trigger past its threshold is gas, the stick steers.
  Input::InjectPadConnected(true);
  Input::InjectPadAxis(platform::PadAxis::TriggerRight, 0.8f);
  Input::InjectPadAxis(platform::PadAxis::LeftX, -0.9f);
  const racing::DriveKeys k = racing::ReadDriveKeys();
  EXPECT_TRUE(k.gas);
  EXPECT_EQ(k.steer, -1);
  Input::InjectPadButton(PadButton::Start, true);
  EXPECT_TRUE(racing::ReadDriveKeys().pausePressed);
}

}  // namespace
