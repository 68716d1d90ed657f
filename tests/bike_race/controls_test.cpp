// Desktop keys drive the vehicle through the HUD's inputs; the paint record
// keeps the first colour it sees.
#include <gtest/gtest.h>

#include "app/player_prefs.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/car_paint_material_rk.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/render/material.h"
#include "race_fixture.h"

namespace race_test {
namespace {

using platform::Input;
using platform::Key;

class ControlsTest : public RaceTest {
 protected:
  void SetUp() override {
    RaceTest::SetUp();
    Input::Reset();
  }
  // Injects the key and then runs one frame, so the checks that follow see what the vehicle's
  // inputs made of it.
  static void Press(Key k, bool down) {
    Input::InjectKey(k, down);
    Frames(1);
  }
};

// Each row pairs a key with a pointer to the input it drives, so one loop covers them all. Gas and
// fuel have two keys apiece, tried one at a time so that neither hides a failure of the other.
TEST_F(ControlsTest, KeysPressAndReleaseTheHudInputs) {
  GameMgrRk::Instance().game.control = ControlRk::Button;
  RoadLayout layout;
  layout.spawnAreas = false;
  LoadRaceScene(GameModeRk::One, layout);
  CarControllerLineRk& c = car();
  const struct {
    Key key;
    float CarControllerLineRk::*input;
  } pedals[] = {{Key::Up, &CarControllerLineRk::gasInput},
                {Key::W, &CarControllerLineRk::gasInput},
                {Key::Down, &CarControllerLineRk::brakeInput},
                {Key::Space, &CarControllerLineRk::fuelInput},
                {Key::LeftShift, &CarControllerLineRk::fuelInput}};
  for (const auto& p : pedals) {
    Press(p.key, true);
    EXPECT_EQ(c.*p.input, 1) << static_cast<int>(p.key);
    Press(p.key, false);
    EXPECT_EQ(c.*p.input, 0) << static_cast<int>(p.key);
  }
  // A held HUD button is not released by a key that never went down.
  c.gasInput = 1;
  // No key changes during these frames. Code that wrote 0 whenever a key is up, and not just on
  // its release, would clear the gas here.
  Frames(3);
  EXPECT_EQ(c.gasInput, 1);

  Press(Key::Left, true);
  EXPECT_EQ(c.SteerBtnInput(), -1);
  Press(Key::Left, false);
  EXPECT_EQ(c.SteerBtnInput(), 0);
  Press(Key::D, true);
  EXPECT_EQ(c.SteerBtnInput(), 1);
  // The button value jumps to 1 within a frame, while steerInput climbs towards it, so it gets 30
  // frames before being checked against 0.9.
  Frames(30);
  EXPECT_GT(c.steerInput, 0.9f);
  Press(Key::D, false);
}

// Under Gyro the arrows act through the tilt value. After the release both the tilt and the
// steering must return to 0, or the vehicle would go on turning with no key held.
TEST_F(ControlsTest, ArrowsTiltATiltControlledVehicleAndHandBack) {
  GameMgrRk::Instance().game.control = ControlRk::Gyro;
  RoadLayout layout;
  layout.spawnAreas = false;
  LoadRaceScene(GameModeRk::One, layout);
  Press(Key::Right, true);
  Frames(30);
  EXPECT_FLOAT_EQ(car().steerInput, 1) << "full lock after the ramp";
  Press(Key::Right, false);
  Frames(30);
  EXPECT_FLOAT_EQ(Input::tiltX(), 0);
  EXPECT_FLOAT_EQ(car().steerInput, 0);
}

TEST_F(ControlsTest, PaintIsStoredTheFirstTimeAndReadAfter) {
  auto paint = std::make_shared<platform::Material>();
  paint->SetColor(CarPaintMaterialRk::kPaintProperty, {0.2f, 0.4f, 0.6f, 1});
  auto* first = platform::GameObject::Create("spee3");
  // The object stays inactive until carPoint is filled, so that the component has its material
  // when activation sets it to work.
  first->SetActive(false);
  first->AddComponent<CarPaintMaterialRk>()->carPoint = {paint};
  first->SetActive(true);
  // The record's key is the object's name plus "_color". The fallback of -1 in every channel
  // matches no real paint, so a colour that was never stored fails the next check.
  const platform::Color stored = app::PlayerPrefs::GetColor("spee3_color", {-1, -1, -1, -1});
  EXPECT_EQ(stored, (platform::Color{0.2f, 0.4f, 0.6f, 1}));

  // The shop repainted the material in memory only: the record keeps the saved one.
  paint->SetColor(CarPaintMaterialRk::kPaintProperty, {1, 0, 0, 1});
  // The same name leads to the same stored key. The shared material is red by now, so initColor
  // can equal 0.2, 0.4, 0.6 only if it came from the record.
  auto* second = platform::GameObject::Create("spee3");
  second->SetActive(false);
  auto* record = second->AddComponent<CarPaintMaterialRk>();
  record->carPoint = {paint};
  second->SetActive(true);
  EXPECT_EQ(record->initColor, stored);
}

}  // namespace
}  // namespace race_test
