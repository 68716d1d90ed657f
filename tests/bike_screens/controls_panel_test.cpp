// The controls screen over the settings: a box pressed, then a key, binds it;
// a key another action holds swaps and says so; Escape cancels a capture and
// then walks back to the settings.

#include "bike/screens/controls_panel.h"

#include "bike/screens/set_panel.h"
#include "platform/input/input.h"
#include "racing/bindings.h"
#include "screens_fixture.h"

namespace bike::testing {
namespace {

using platform::Input;
using platform::Key;
using racing::Bindings;
using racing::RaceAction;

// Opens the controls screen through the settings button, as a player would, so each test starts
// with the settings hidden behind it.
class ControlsPanelTest : public ScreensTest {
 protected:
  void SetUp() override {
    ScreensTest::SetUp();
    // Input is static, so a key left down by an earlier test would otherwise reach the first
    // capture.
    Input::Reset();
    BuildUi();
    Frames(1);
    ASSERT_TRUE(SetPanel::Instance);
    ASSERT_TRUE(ControlsPanel::Instance);
    SetPanel::Instance->ShowPanel();
    Frames(1);
    ASSERT_TRUE(Click("btnControls"));
    Frames(1);
  }
  void TearDown() override {
    Input::Reset();
    ScreensTest::TearDown();
  }
  // Press and release each get a frame of their own: the panel can see the key go down, and the
  // next tap starts from a released key.
  static void Tap(Key k) {
    Input::InjectKey(k, true);
    Frames(1);
    Input::InjectKey(k, false);
    Frames(1);
  }
  ControlsPanel& panel() { return *ControlsPanel::Instance; }
};

TEST_F(ControlsPanelTest, PressTheBoxThenTheKeyAndAClashSwaps) {
  EXPECT_TRUE(panel().isShown());
  EXPECT_FALSE(SetPanel::Instance->isShown());
  EXPECT_EQ(TextOf(panel(), "btnKeyGAS0Caption"), "Up");

  ASSERT_TRUE(Click("btnKeyGAS0"));
  // Lets the click finish before a key arrives, so the capture is already waiting for it.
  Frames(1);
  EXPECT_TRUE(panel().capturing());
  EXPECT_EQ(TextOf(panel(), "btnKeyGAS0Caption"), "...");
  Tap(Key::G);
  EXPECT_FALSE(panel().capturing());
  EXPECT_EQ(Bindings::Current().Of(RaceAction::Gas).keys[0], Key::G);
  EXPECT_EQ(TextOf(panel(), "btnKeyGAS0Caption"), "G");

  // Brake's first key taken by nitro: brake gets nitro's Space.
  ASSERT_TRUE(Click("btnKeyNITRO0"));
  Frames(1);
  Tap(Key::Down);
  EXPECT_EQ(Bindings::Current().Of(RaceAction::Nitro).keys[0], Key::Down);
  // Neither action ends up without a key: Down moves to nitro, and Space goes to brake.
  EXPECT_EQ(Bindings::Current().Of(RaceAction::Brake).keys[0], Key::Space);
  EXPECT_EQ(TextOf(panel(), "txtControlsHint"), "NITRO SWAPPED WITH BRAKE");
  EXPECT_EQ(TextOf(panel(), "btnKeyBRAKE0Caption"), "Space");

  ASSERT_TRUE(Click("btnReset"));
  Frames(1);
  // One press undoes both the plain rebinding and the swap.
  EXPECT_EQ(Bindings::Current().Of(RaceAction::Gas).keys[0], Key::Up);
  EXPECT_EQ(TextOf(panel(), "btnKeyNITRO0Caption"), "Space");
}

TEST_F(ControlsPanelTest, EscapeCancelsTheCaptureThenGoesBackToTheSettings) {
  ASSERT_TRUE(Click("btnKeyCAMERA0"));
  Frames(1);
  // The first Escape is used up by the capture: it is not bound, and the screen stays open.
  Tap(Key::Escape);
  EXPECT_FALSE(panel().capturing());
  EXPECT_TRUE(panel().isShown());
  EXPECT_EQ(Bindings::Current().Of(RaceAction::Camera).keys[0], Key::C);
  EXPECT_EQ(TextOf(panel(), "btnKeyCAMERA0Caption"), "C");

  // With no capture waiting, the same key now leaves the screen.
  Tap(Key::Escape);
  EXPECT_FALSE(panel().isShown());
  EXPECT_TRUE(SetPanel::Instance->isShown());
}

}  // namespace
}  // namespace bike::testing
