// The race HUD's control hints follow the last input used: the on-screen
// pedals while a mouse or finger drives the game, the key legend after a key,
// the pad's after a pad button or stick, and back at the next click or touch.

#include "racing/input_hints.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/i18n/language.h"
#include "platform/i18n/pseudo.h"
#include "platform/input/input.h"
#include "platform/prefs/store.h"
#include "platform/ui/text.h"
#include "racing/bindings.h"
#include "racing/steering_wheel_control.h"

namespace {

using platform::Input;
using racing::InputDevice;
using racing::InputHints;

// Builds a small HUD of real objects and drives it with injected input, one frame at a time. The
// engine is shut down after each test, so the object pointers are good only within the test that
// made them.
class InputHintsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An in-memory store keeps the player's saved bindings out of the test and the test's bindings
    // out of the save.
    platform::Prefs::OpenMemory();
    platform::Engine::Get().UseVirtualClock();
    Input::Reset();
    // A HUD as the variants build it: a pedal, the wheel, and the legend.
    hud = platform::GameObject::Create("Hud");
    pedal = platform::GameObject::Create("btnThrottle", &hud->transform());
    wheel = platform::GameObject::Create("imgWheel", &hud->transform());
    box = platform::GameObject::Create("imgLegend", &hud->transform());
    text = platform::GameObject::Create("txtLegend", &box->transform())
               ->AddComponent<platform::Text>();
    hints = hud->AddComponent<racing::InputHintsHud>();
    // These must match the names the objects were created with above, since the HUD is given names
    // here and not pointers.
    hints->touchOnly = {"btnThrottle", "imgWheel"};
    hints->legend = text;
    hints->legendBox = box;
    // One frame lets the hints component set its starting state, so a test can check the HUD
    // before any input.
    Frame();
  }
  void TearDown() override {
    Input::Reset();
    platform::Engine::Shutdown();
  }
  // Injected input shows in the HUD only after a frame, so each step injects first and then calls
  // this.
  void Frame() { platform::Engine::Get().RunFrames(1); }
  // True needs both the pedal and the wheel; false says only that at least one of them is hidden.
  bool PedalsShown() const { return pedal->activeSelf() && wheel->activeSelf(); }
  bool LegendShown() const { return box->activeSelf(); }

  platform::GameObject *hud = nullptr, *pedal = nullptr, *wheel = nullptr, *box = nullptr;
  platform::Text* text = nullptr;
  racing::InputHintsHud* hints = nullptr;
};

TEST_F(InputHintsTest, TheHudFollowsTheLastInputUsed) {
  // With no input yet the device is the pointer, so a new race starts with the pedals on screen
  // and no legend.
  EXPECT_EQ(InputHints::Last(), InputDevice::Pointer);
  EXPECT_TRUE(PedalsShown());
  EXPECT_FALSE(LegendShown());

  Input::InjectKey(platform::Key::W, true);
  Frame();
  EXPECT_EQ(InputHints::Last(), InputDevice::Keyboard);
  EXPECT_FALSE(PedalsShown());
  EXPECT_TRUE(LegendShown());
  // A legend line is the action, three spaces, then its keys joined by " / " in slot order.
  EXPECT_NE(text->text.find("GAS   Up / W"), std::string::npos) << text->text;
  // Esc is listed even though SetKey refuses Escape as a binding.
  EXPECT_NE(text->text.find("PAUSE   Esc / P"), std::string::npos) << text->text;

  // A key held down is not a new press: the mouse click wins.
  Input::InjectMouseButton(0, true);
  Frame();
  EXPECT_EQ(InputHints::Last(), InputDevice::Pointer);
  EXPECT_TRUE(PedalsShown());
  EXPECT_FALSE(LegendShown());
  // Letting go of the button and the key must not count as input; the check after the pad is
  // plugged in would show Keyboard if it did.
  Input::InjectMouseButton(0, false);
  Input::InjectKey(platform::Key::W, false);
  Frame();

  Input::InjectPadConnected(true);
  Frame();
  EXPECT_EQ(InputHints::Last(), InputDevice::Pointer) << "plugging a pad in is no input";
  // An axis has no press event, so a clear pull of 0.9 stands for one. The bindings test already
  // takes 0.8 as past the trigger's threshold.
  Input::InjectPadAxis(platform::PadAxis::TriggerRight, 0.9f);
  Frame();
  EXPECT_EQ(InputHints::Last(), InputDevice::Pad);
  EXPECT_FALSE(PedalsShown());
  EXPECT_NE(text->text.find("GAS   Right trigger"), std::string::npos) << text->text;
  // The legend covers all the pad's controls, not just the one that brought it up.
  EXPECT_NE(text->text.find("D-pad left"), std::string::npos) << text->text;
  // Released before the touch, so that the touch is the only active input in the next frame.
  Input::InjectPadAxis(platform::PadAxis::TriggerRight, 0);

  // Finger number 3 shows that the switch does not depend on the first finger.
  Input::InjectTouch(3, {100, 100}, platform::Touch::Phase::Began);
  Frame();
  EXPECT_EQ(InputHints::Last(), InputDevice::Pointer);
  EXPECT_TRUE(PedalsShown());
}

TEST_F(InputHintsTest, TheLegendNamesThePlayersOwnBindings) {
  racing::Bindings& b = racing::Bindings::Current();
  // Only the first slot changes, from Space to N, so the legend keeps Left Shift behind it.
  b.SetKey(racing::RaceAction::Nitro, 0, platform::Key::N);
  b.SetButton(racing::RaceAction::Pause, 0, platform::PadButton::Back);
  // The legend is built from the current bindings on request, so no frame is needed after a
  // rebinding.
  const std::string keys = InputHints::Legend(InputDevice::Keyboard);
  EXPECT_NE(keys.find("NITRO   N / Left Shift"), std::string::npos) << keys;
  const std::string pad = InputHints::Legend(InputDevice::Pad);
  EXPECT_NE(pad.find("PAUSE   Back"), std::string::npos) << pad;
  // The pointer has no legend text, which goes with the hidden legend box.
  EXPECT_EQ(InputHints::Legend(InputDevice::Pointer), "");
}

TEST_F(InputHintsTest, TheLegendSpeaksTheLanguageShownAtItsNextFrame) {
  Input::InjectKey(platform::Key::Up, true);
  Frame();
  Input::InjectKey(platform::Key::Up, false);
  ASSERT_TRUE(LegendShown());
  // No input comes with the language change, so the legend has to notice it and rebuild its text
  // by itself.
  platform::SetLanguage("qps");
  Frame();
  // Copied while the test language is on, then English is put back at once: the language is shared
  // by the whole process and TearDown does not reset it.
  const std::string shown = text->text;
  platform::SetLanguage("en");
  // An action and a key by name are words; a letter key is printed as it is.
  for (const char* english : {"GAS", "Up", "PAUSE", "Esc"})
    EXPECT_NE(shown.find(platform::Pseudolocalise(english)), std::string::npos)
        << english << " in " << shown;
  // The line break straight after W shows that nothing was added to the letter, as
  // pseudolocalising would do.
  EXPECT_NE(shown.find(" / W\n"), std::string::npos) << shown;
}

TEST_F(InputHintsTest, AWheelTakenOffTheScreenStopsSteering) {
  auto* control = wheel->AddComponent<racing::SteeringWheelControl>();
  // Set by hand in place of a drag. Once the wheel is hidden no finger can turn it back, so an
  // angle left at 120 would keep the car steering right.
  control->angle = 120;  // held over to the right when the key came
  Input::InjectKey(platform::Key::Up, true);
  Frame();
  EXPECT_FALSE(wheel->activeSelf());
  // The angle is exactly 0 after a single frame: the wheel is reset at once, not eased back to the
  // centre.
  EXPECT_EQ(control->angle, 0);
}

TEST(PadNames, ButtonsAndAxesReadAsAPlayerReadsThem) {
  using racing::Bindings;
  struct Case {
    std::string got, expected;
  };
  // Labels are for the player and names for the store, so the same button has two texts. A stick's
  // direction becomes an arrow and a trigger's is dropped, while the stored name keeps the sign,
  // as in "TriggerRight+".
  const Case cases[] = {
      {Bindings::ButtonLabel(platform::PadButton::DpadLeft), "D-pad left"},
      {Bindings::ButtonLabel(platform::PadButton::RightShoulder), "Right bumper"},
      {Bindings::ButtonLabel(platform::PadButton::Start), "Start"},
      {Bindings::AxisLabel({platform::PadAxis::TriggerRight, 1}), "Right trigger"},
      {Bindings::AxisLabel({platform::PadAxis::LeftX, -1}), "Left stick \u2190"},
      {Bindings::KeyLabel(platform::Key::LeftShift), "Left Shift"},
      // The stored names stay what the saves hold.
      {Bindings::ButtonName(platform::PadButton::DpadLeft), "DpadLeft"},
      {Bindings::AxisName({platform::PadAxis::TriggerRight, 1}), "TriggerRight+"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(PadNames, NamesWithWordsAreTranslatedAndPrintedLettersStayAsTheyAre) {
  using racing::Bindings;
  // This has to come before the table, because the labels are made while the array is being filled
  // and not when they are compared.
  platform::SetLanguage("qps");
  struct Case {
    const char* name;
    std::string got, expected;
  };
  // Rows expecting plain text are those with a single printed letter or key number, or with a name
  // used as an identifier. The rest must equal the pseudolocalised English, arrow included.
  const Case cases[] = {
      {"a face button's letter", Bindings::ButtonLabel(platform::PadButton::A), "A"},
      {"a letter key", Bindings::KeyLabel(platform::Key::W), "W"},
      {"an F key", Bindings::KeyLabel(platform::Key::F5), "F5"},
      {"a pad button with words", Bindings::ButtonLabel(platform::PadButton::DpadLeft),
       platform::Pseudolocalise("D-pad left")},
      {"a stick and its arrow", Bindings::AxisLabel({platform::PadAxis::LeftX, -1}),
       platform::Pseudolocalise("Left stick \u2190")},
      {"a named key", Bindings::KeyLabel(platform::Key::Space), platform::Pseudolocalise("Space")},
      {"an action", Bindings::ActionLabel(racing::RaceAction::Horn),
       platform::Pseudolocalise("HORN")},
      {"the stored names stay English", Bindings::ButtonName(platform::PadButton::DpadLeft),
       "DpadLeft"},
      {"the object names stay English", Bindings::ActionName(racing::RaceAction::Horn), "HORN"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.name;
  // A failed EXPECT does not leave the test, so this line is reached in any case and later tests
  // get English again.
  platform::SetLanguage("en");
}

}  // namespace
