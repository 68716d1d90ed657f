// Every car screen in the windows players use, from a small 4:3 one to an
// ultra-wide: reached as a player reaches it, each screen must keep every
// text inside its plate and the window, and every dialog must hide the
// screen behind its panel and darken the rest (a drop-down list hides what
// it covers). One row per screen; a new screen is a new row.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "car/menu/menu_view.h"
#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "car/screens/offers.h"
#include "car/screens/over_view.h"
#include "car_screens/dialog_cover.h"
#include "car_screens/screens_fixture.h"
#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_check.h"

namespace car_test {
namespace {

struct Window {
  int width, height;
};
// The shapes run from 1.33 to 1 (800x600) through 1.78 (the two middle ones, which differ only in
// size) to 2.37 (2560x1080).
constexpr Window kWindows[] = {{800, 600}, {1280, 720}, {1920, 1080}, {2560, 1080}};

// A dialog: its panel, and whether it darkens the whole screen besides.
struct Dialog {
  // Null means the row is a plain screen: Check then tests the texts alone and skips the covering.
  const char* panel = nullptr;
  // False for a drop-down list, which covers only what lies under it; the darkening limit is then
  // not applied.
  bool modal = true;
};

class CarScreensAtEveryWindow : public CarScreens {
 public:
  void TearDown() override {
    // Check puts the size back itself, but a failed ASSERT leaves it early with another window
    // set, so the size is restored here before the base tears down.
    platform::Application::SetScreenSize(1280, 720);
    CarScreens::TearDown();
  }
  // A failed ASSERT returns from Go alone, so the row's remaining steps still run; the test
  // notices it through HasFatalFailure once the row's reach is done.
  void Go(const std::string& name) { ASSERT_TRUE(Press(name)) << name; }
  using CarScreens::EnterGarage;
  using CarScreens::Loop;
  using CarScreens::LoopUntil;
  using CarScreens::State;

  // Finds by name among the images that are showing, since a hidden object may carry the same
  // name. Null when none shows.
  static platform::Image* Active(const std::string& name) {
    for (platform::Image* image : platform::FindObjectsOfType<platform::Image>())
      if (image->gameObject()->name == name && image->isActiveAndEnabled()) return image;
    return nullptr;
  }

  // At each window: nothing leaves its plate, and the dialog covers.
  void Check(const std::string& screen, const Dialog& dialog) {
    for (const Window& w : kWindows) {
      SCOPED_TRACE(screen + " at " + std::to_string(w.width) + "x" + std::to_string(w.height));
      // The new size needs a few frames to reach the layout, so about three of them (0.05 s at 60
      // a second) run before anything is measured.
      platform::Application::SetScreenSize(w.width, w.height);
      Loop(0.05);
      // All overflows are gathered into one message, so a single run lists every text that leaves
      // its plate in this window.
      std::string found;
      for (const platform::LayoutOverflow& o : platform::FindLayoutOverflow())
        found += "\n  " + platform::Describe(o);
      EXPECT_TRUE(found.empty()) << found;
      if (!dialog.panel) continue;
      platform::Image* panel = Active(dialog.panel);
      ASSERT_NE(panel, nullptr) << dialog.panel;
      // The panel's parent, where it has one, is measured as the dialog, so that what sits beside
      // the panel under that parent counts as part of it. Only one step up is taken.
      platform::GameObject* root = panel->gameObject();
      if (root->transform().parent()) root = root->transform().parent()->gameObject();
      const ShowThrough through = MeasureShowThrough(*root, w.width, w.height);
      ASSERT_TRUE(through.error.empty()) << through.error;
      platform::UiRect inside =
          panel->gameObject()->GetComponent<platform::RectTransform>()->ScreenRect();
      // The outer 12 pixels on each side are left out, so the panel's edge is not judged as its
      // middle. A panel at x 200 and 400 wide is measured from 212 over a width of 376.
      inside = {inside.x + 12, inside.y + 12, inside.width - 24, inside.height - 24};
      // Half a percent at the worst spot is the limit, which leaves room for rounding but not for
      // a picture behind the panel.
      EXPECT_LE(through.MostWithin(inside), 0.005f) << "the screen behind shows through the panel";
      if (dialog.modal) {
        // Measured over the whole window, the panel included: at the worst spot no more than 35
        // percent may come through.
        EXPECT_LE(through.MostWithin({0, 0, float(w.width), float(w.height)}), 0.35f)
            << "the rest of the screen is not darkened";
      }
    }
    // The next row presses its buttons at the size the fixture started with, not in the last
    // window of this list.
    platform::Application::SetScreenSize(1280, 720);
    Loop(0.05);
  }
};

using C = CarScreensAtEveryWindow;

struct Row {
  const char* screen;
  const char* state;
  Dialog dialog;
  // Each step starts where the previous row ended and usually closes that row's dialog first, so
  // rows can't be reordered, removed or run alone without mending the next one.
  std::function<void(C&)> reach;  // from the row before
};

TEST_F(CarScreensAtEveryWindow, TextsStayOnTheirPlatesAndDialogsHideWhatIsBehind) {
  const std::vector<Row> rows = {
      {"menu", "MENU", {}, [](C&) {}},
      {"sign-in", "SIGN", {"imgSignBoard"}, [](C& c) { c.Go("btnDaily"); }},
      {"promotion",
       "PROMOTION",
       {"imgPromotion"},
       [](C& c) {
         c.Go("btnClose");
         // The window is filled and switched on by hand, because ShowPanel shows nothing while the
         // feed of games is empty. The long title is there to strain its plate.
         car::PopularizeViewPresenter* promo = car::PopularizeViewPresenter::Instance.get();
         ASSERT_TRUE(promo && promo->uiRoot && promo->TGXc);
         promo->TGXc->text = "OPEN ROAD MOTORBIKES DELUXE!";
         promo->uiRoot->SetActive(true);
         c.Loop(0.4);
       }},
      {"quit",
       "QUIT",
       {"imgShare"},
       [](C& c) {
         c.Go("btnClose");
         // Called directly rather than through the menu's exit button, after which an interstitial
         // may come before the dialog.
         car::ShareViewPresenter::Instance->ShowPanel();
         c.Loop(0.4);
       }},
      {"more games",
       "QUIT",
       {"imgShare"},
       [](C& c) {
         c.Go("btnNo");
         // The same window without its yes and no buttons. The state is still QUIT, and the next
         // row has to leave by btnClose because btnNo is hidden.
         car::ShareViewPresenter::Instance->ShowPanelAndMore();
         c.Loop(0.4);
       }},
      {"garage",
       "GARAGE",
       {},
       [](C& c) {
         c.Go("btnClose");
         // EnterGarage insists on the MENU state, so the dialog must be closed before it.
         c.EnterGarage();
       }},
      {"special offer", "OFFER", {"imgOffer"}, [](C& c) { c.Go("btnGift"); }},
      {"a locked car",
       "GARAGE",
       {},
       [](C& c) {
         c.Go("btnCanel");
         c.Go("btnNextCar");
         // Lets the stat rows finish sliding away, so they are measured at rest and not on the
         // move.
         c.Loop(0.5);
       }},
      {"short of coins", "MESSAGE", {"tanchang"}, [](C& c) { c.Go("btnBuyCar"); }},
      {"paint",
       "PAINT",
       {},
       [](C& c) {
         c.Go("btnCanel");
         // Back to the owned car first: on a locked one the paint button is hidden and the panel
         // refuses to open.
         c.Go("btnPreCar");
         c.Loop(0.5);
         c.Go("btnColor");
         c.Go("btnColor2");
       }},
      {"settings",
       "SETTINGS",
       {"imgSet"},
       [](C& c) {
         c.Go("btnBack");
         c.Go("btnSet");
       }},
      {"steering choices", "SETTINGS", {"Items", false}, [](C& c) { c.Go("dropControl"); }},
      {"controls",
       "CONTROLS",
       {},
       [](C& c) {
         platform::EventSystem::Get().Back();  // the list, and maybe the window with it
         c.Loop(0.1);
         // If Back closed only the list, the settings are still on top and need no second opening.
         if (C::State() != "SETTINGS") c.Go("btnSet");
         c.Go("btnControls");
       }},
      {"display",
       "DISPLAY",
       {},
       [](C& c) {
         c.Go("btnControlsBack");
         c.Go("btnDisplay");
       }},
      {"map",
       "MAP",
       {},
       [](C& c) {
         c.Go("btnDisplayBack");
         c.Go("btnClose");
         c.Go("btnNext");
         c.Loop(1);
       }},
      {"mode",
       "MODE",
       {},
       [](C& c) {
         c.Go("btnNext");
         c.Loop(1);
       }},
      {"loading",
       "LOADING",
       {},
       [](C& c) {
         c.Go("btnPlay");
         // Kept short so that the loading screen is still up when it is measured; the next row
         // waits for the race to arrive.
         c.Loop(0.3);
       }},
      {"tutorial",
       "REMINDER",
       {"imgReminderInput"},
       [](C& c) { ASSERT_TRUE(c.LoopUntil([] { return C::State() == "REMINDER"; }, 20)); }},
      {"race",
       "RACE",
       {},
       [](C& c) {
         c.Go("btnInputOk");
         c.Go("btnControlOk");
         // LiveRace is tested for null first, as the wait may begin before there is a race to ask.
         ASSERT_TRUE(c.LoopUntil([] { return car::LiveRace() && car::LiveRace()->start; }, 30));
         c.Loop(1);
       }},
      {"pause",
       "PAUSE",
       {"imgPause"},
       [](C& c) {
         c.Go("btnPause");
         ASSERT_TRUE(c.LoopUntil([] { return C::State() == "PAUSE"; }, 6));
       }},
      {"pause settings", "PAUSE", {"imgSet"}, [](C& c) { c.Go("btnShowSet"); }},
      {"continue offer",
       "CONTINUE",
       {},
       [](C& c) {
         c.Go("btnCloseSet");
         c.Go("btnResume");
         // The crash below is staged only once the race runs at normal speed again after the
         // pause.
         ASSERT_TRUE(c.LoopUntil([] { return platform::Time::timeScale() == 1; }, 6));
         c.Loop(2);
         car::GameController* race = car::LiveRace();
         ASSERT_NE(race, nullptr);
         // The end of the race is called directly, so the row doesn't depend on steering into
         // traffic.
         race->CarCollisionOver(nullptr);
         ASSERT_TRUE(c.LoopUntil([] { return C::State() == "CONTINUE"; }, 4));
       }},
      {"results",
       "RESULTS",
       {"imgTable"},
       [](C& c) {
         c.Go("btnCancel");
         ASSERT_TRUE(c.LoopUntil(
             [] {
               // Waits on the presenter's own stage, which tells when the flow after the refused
               // offer has come to the results.
               return car::OverViewPresenter::Instance->stage() ==
                      car::OverViewPresenter::Stage::Results;
             },
             10));
         c.Loop(0.3);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.screen);
    row.reach(*this);
    // Stops at the first fatal failure, in reaching a screen or in checking it, because every
    // later row would start from the wrong place.
    if (HasFatalFailure()) return;
    // A wrong state is reported but doesn't end the run; the screen that did come up is still
    // measured.
    EXPECT_EQ(State(), row.state);
    Check(row.screen, row.dialog);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace car_test
