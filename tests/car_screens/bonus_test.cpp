// The lucky strip: the winner is the picture nearest the marker, a spin keeps
// the strip wrapped round and holds the buttons until the award has played.

#include "car/screens/bonus.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens_fixture.h"

namespace car_test {
namespace {

// Builds a small strip by hand: the marker and buttons belong to the board, while the pictures
// belong to the Bonus object, so moving the strip leaves the marker where it is.
class BonusTest : public CarScreens {
 protected:
  void SetUp() override {
    CarScreens::SetUp();
    // Creation is held back until the pictures, marker and buttons are wired, so the component
    // does not start up with empty references.
    platform::BeginDeferCreated();
    platform::GameObject* board = platform::GameObject::Create("BonusBoard");
    platform::GameObject* go = platform::GameObject::Create("Bonus", &board->transform());
    bonus = go->AddComponent<car::Bonus>();
    for (int i = 0; i < 6; ++i) {
      platform::GameObject* img =
          platform::GameObject::Create("imgBonus" + std::to_string(i), &go->transform());
      img->AddComponent<platform::RectTransform>()->sizeDelta = {100, 100};
      // The centres run from -250 to 250 in steps of 100, the width of a picture, so the strip has
      // no gaps.
      img->transform().SetLocalPosition({-250.0f + 100.0f * static_cast<float>(i), 0, 0});
      bonus->imgBonus.push_back(img->AddComponent<platform::Image>());
    }
    bonus->check = platform::GameObject::Create("check", &board->transform());
    for (auto* slot : {&bonus->btnBonusStart, &bonus->btnBonusBack}) {
      platform::GameObject* b = platform::GameObject::Create("btn", &board->transform());
      b->AddComponent<platform::RectTransform>();
      *slot = b->AddComponent<platform::Button>();
    }
    platform::EndDeferCreated();
    // The left edge of the strip: the first centre, -250, less half a width.
    bonus->minx = -300;
  }
  car::Bonus* bonus = nullptr;
};

// With the marker at -180 picture 1 is 30 away and picture 0 is 70 away. At -200 both are 50 away
// and the lower index wins. At 900 the marker is far beyond the strip, yet the last picture still
// wins.
TEST_F(BonusTest, TheWinnerIsTheNearestPictureAndTheFirstOnATie) {
  struct Case {
    float checkX;
    int winner;
  } cases[] = {{-250, 0}, {-180, 1}, {-200, 0}, {240, 5}, {900, 5}};
  for (const Case& c : cases) {
    bonus->check->transform().SetLocalPosition({c.checkX, 0, 0});
    EXPECT_EQ(bonus->Winner(), c.winner) << c.checkX;
  }
}

TEST_F(BonusTest, ASpinWrapsTheStripHoldsTheButtonsAndEndsWithTheAward) {
  bonus->check->transform().SetLocalPosition({0, 0, 0});
  const float startX = bonus->imgBonus[0]->transform()->localPosition().x;
  bonus->StartBonusGame();
  Loop(0.5);
  EXPECT_LT(bonus->imgBonus[0]->transform()->localPosition().x, startX);  // leftwards
  EXPECT_FALSE(bonus->IsOK());
  EXPECT_FALSE(bonus->btnBonusStart->interactable());
  // The call is made during the spin on purpose: the board, which is the parent, has to stay
  // visible.
  bonus->BackBonusGame();  // not while it spins
  EXPECT_TRUE(bonus->gameObject()->transform().parent()->gameObject()->activeSelf());
  // Steps through 10.5 s more of the spin. A picture may go at most one width past the left edge,
  // to -400, before it must have been moved round to the right end.
  for (double t = 0; t < 10.5; t += 0.5) {
    Loop(0.5);
    for (const auto& img : bonus->imgBonus)
      ASSERT_GT(img->transform()->localPosition().x, bonus->minx - 100) << t;
  }
  // A winner of 0 or more shows that the spin has ended and picked a picture; the marker is hidden
  // for as long as the award plays.
  EXPECT_GE(bonus->lastWinner(), 0);
  EXPECT_FALSE(bonus->check->activeSelf());  // the award plays
  Loop(5.2);
  EXPECT_TRUE(bonus->IsOK());
  EXPECT_TRUE(bonus->btnBonusStart->interactable());
  EXPECT_TRUE(bonus->check->activeSelf());
  const auto* won = bonus->imgBonus[static_cast<std::size_t>(bonus->lastWinner())].get();
  // The award has to leave the winning picture at its normal scale, or it would stay enlarged or
  // shrunk in the next spin.
  EXPECT_FLOAT_EQ(won->transform()->localScale().x, 1);
  // The same call that was refused during the spin now closes the board.
  bonus->BackBonusGame();
  EXPECT_FALSE(bonus->gameObject()->transform().parent()->gameObject()->activeSelf());
}

}  // namespace
}  // namespace car_test
