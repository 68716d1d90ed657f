/*
 * Builds the pause canvas: the menu with the race figures, the settings panel, the resume
 * countdown and the hidden templates for first-time tips. The menu and settings live under one
 * root that is shown and hidden as a whole, while the countdown and templates hang from the
 * canvas, so they do not depend on that root being active. BuildPauseCanvas stores every one of
 * these pieces in the presenter, which decides what is shown. The pieces outside the menu panel
 * itself start inactive.
 */
#include <string>
#include <utility>

#include "car/screens/first_tips.h"
#include "car/screens/pause_view.h"
#include "content/car/ui/car_screens.h"
#include "content/car/ui/car_ui_kit.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace content::car_ui {

using platform::GameObject;
namespace L = look;

namespace {

// The tip component goes on the template's root, so a copy of that object brings the component,
// shade and button along. The root is returned inactive, and a copy has to be activated before it
// can be seen.
GameObject* TipTemplate(GameObject* canvas, const std::string& name, const std::string& title,
                        const std::string& body) {
  GameObject* root = Fill(canvas, name);
  auto* tip = root->AddComponent<car::FristTs>();
  Shade(root, "imgShade");
  auto* panel = Panel(root, "imgTip", {{0.5f, 0.5f}, {0, 0}, {620, 300}})->gameObject();
  Label(panel, "txtTipTitle", {{0.5f, 1}, {0, -50}, {560, 50}}, title, 36, L::kAmber);
  Label(panel, "txtTipBody", {{0.5f, 0.5f}, {0, 12}, {560, 40}}, body, 22, L::kGrey);
  tip->btnOk = Button(panel, "btnOk", {{0.5f, 0}, {0, 56}, {240, 72}}, "GOT IT", L::kCyan);
  root->SetActive(false);
  return root;
}

GameObject* ReminderTemplate(GameObject* canvas) {
  GameObject* root = Fill(canvas, "ReminderTemplate");
  auto* reminder = root->AddComponent<car::FristReminder>();
  Shade(root, "imgShade");
  auto page = [&](const std::string& name, const std::string& title, const std::string& line1,
                  const std::string& line2, const std::string& button, const std::string& caption) {
    // Both pages are built active at the same centre, with the second drawn over the first, so
    // stepping through them means switching the panels. The page name prefixes its label names,
    // which keeps them distinct between pages.
    auto* panel = Panel(root, name, {{0.5f, 0.5f}, {0, 0}, {680, 360}})->gameObject();
    Label(panel, name + "Title", {{0.5f, 1}, {0, -50}, {600, 50}}, title, 38, L::kAmber);
    Label(panel, name + "Line1", {{0.5f, 0.5f}, {0, 40}, {620, 36}}, line1, 24);
    Label(panel, name + "Line2", {{0.5f, 0.5f}, {0, -4}, {620, 36}}, line2, 24, L::kGrey);
    auto* b = Button(panel, button, {{0.5f, 0}, {0, 58}, {260, 72}}, caption, L::kCyan);
    return std::make_pair(panel, b);
  };
  auto [input, inputOk] =
      page("imgReminderInput", "FIRST DRIVE", "GAS and BRAKE on the right,",
           "steer with the arrows, the tilt or the wheel", "btnInputOk", "NEXT");
  auto [control, controlOk] =
      page("imgReminderControl", "GO FAST, GO CLOSE", "Pass cars at speed for combo points,",
           "NITRO for a burst; the pause menu picks the controls", "btnControlOk", "DRIVE");
  reminder->imgReminderInput = input;
  reminder->imgReminderControl = control;
  reminder->btnInputOk = inputOk;
  reminder->btnControlOk = controlOk;
  root->SetActive(false);
  return root;
}

}  // namespace

void BuildPauseCanvas() {
  GameObject* canvas = Canvas("PauseCanvas", 12);
  auto* pause = canvas->AddComponent<car::PauseViewPresenter>();
  GameObject* root = Fill(canvas, "PauseRoot");
  pause->uiRoot = root;
  Shade(root, "imgShade");

  auto* menu = Panel(root, "imgPause", {{0.5f, 0.5f}, {0, 0}, {640, 500}})->gameObject();
  pause->imgPause = menu;
  Label(menu, "txtPauseTitle", {{0.5f, 1}, {0, -46}, {560, 50}}, "PAUSED", 44);
  const char* captions[] = {"SCORE", "DISTANCE", "NEAR MISSES", "HIGH SPEED"};
  const char* names[] = {"txtScore", "txtDistance", "txtMiss", "txtHightSpeed"};
  // Pointers to the presenter's own fields, so assigning through them in the loop fills the
  // presenter. The three arrays run in parallel: a new row needs an entry in each and a higher
  // loop limit.
  platform::Ref<platform::Text>* texts[] = {&pause->txtScore, &pause->txtDistance, &pause->txtMiss,
                                            &pause->txtHightSpeed};
  for (int i = 0; i < 4; ++i) {
    // Rows are 36 tall and 44 apart, so the four centres lie at -110, -154, -198 and -242 from the
    // panel's top.
    const float y = -110.0f - 44.0f * static_cast<float>(i);
    Label(menu, std::string(names[i]) + "Caption", {{0, 1}, {40, y}, {280, 36}, {0, 0.5f}},
          captions[i], 22, L::kGrey, platform::TextAnchor::MiddleLeft);
    *texts[i] = Label(menu, names[i], {{1, 1}, {-40, y}, {240, 36}, {1, 0.5f}}, "0", 26, L::kWhite,
                      platform::TextAnchor::MiddleRight);
  }
  pause->btnResume =
      Button(menu, "btnResume", {{0.5f, 0}, {0, 150}, {300, 76}}, "RESUME", L::kCyan, 32);
  pause->btnRestart = Button(menu, "btnRestart", {{0.5f, 0}, {-200, 56}, {180, 64}}, "RESTART",
                             L::kCarbonLight, 22);
  pause->btnShowSet =
      Button(menu, "btnShowSet", {{0.5f, 0}, {0, 56}, {180, 64}}, "SETTINGS", L::kCarbonLight, 22);
  pause->btnQuit =
      Button(menu, "btnQuit", {{0.5f, 0}, {200, 56}, {180, 64}}, "GARAGE", L::kRed, 22);

  auto* set = Panel(root, "imgSet", {{0.5f, 0.5f}, {0, 0}, {640, 560}})->gameObject();
  pause->imgSet = set;
  // The rows have to end above the two buttons that follow, whose top edge is 390 below the
  // panel's top (420 less half of 60).
  SettingsRows(set, pause);
  pause->btnSetControls = Button(set, "btnSetControls", {{0.5f, 1}, {-135, -420}, {250, 60}},
                                 "CONTROLS", L::kCarbonLight, 24);
  pause->btnSetDisplay = Button(set, "btnSetDisplay", {{0.5f, 1}, {135, -420}, {250, 60}},
                                "DISPLAY", L::kCarbonLight, 24);
  pause->btnCloseSet =
      Button(set, "btnCloseSet", {{0.5f, 0}, {0, 50}, {260, 66}}, "BACK", L::kCyan);
  // Hidden separately from the root, so activating the root brings up the pause menu without the
  // settings over it.
  set->SetActive(false);
  root->SetActive(false);

  // The resume countdown, over everything but outside the menu's root.
  auto* count = Plate(canvas, "imgResume", {{0.5f, 0.5f}, {0, 0}, {220, 220}}, L::kCarbon, 110);
  auto* ani = count->gameObject()->AddComponent<car::PauseAni>();
  ani->img = count;
  ani->caption = Label(count->gameObject(), "txtResume", {{0.5f, 0.5f}, {0, 0}, {220, 140}}, "",
                       110, L::kCyan);
  // Slot n holds the caption for the number n, with GO in slot 0. An index counting down from 3 to
  // 0 therefore reads 3, 2, 1, GO, and reordering the list would break that.
  ani->captions = {"GO", "1", "2", "3"};
  pause->pauseAni = ani;
  count->gameObject()->SetActive(false);

  // What the race teaches once, copied beside the menu when it is due.
  pause->Reminder = ReminderTemplate(canvas);
  // The speeds and seconds in these tips are plain text with no link to the scoring rules, so a
  // change to those rules means editing the wording by hand.
  pause->tsHighSpeed =
      TipTemplate(canvas, "TsHighSpeed", "HIGH SPEED", "Over 100 km/h every second scores more");
  pause->tsOverTake =
      TipTemplate(canvas, "TsOverTake", "NEAR MISS", "Pass a car at over 100 km/h for points");
  pause->tsOverTakeCombo = TipTemplate(canvas, "TsOverTakeCombo", "COMBO",
                                       "Pass again within 3 seconds: each pass scores more");
  pause->tsErrorRoad = TipTemplate(canvas, "TsErrorRoad", "WRONG SIDE",
                                   "Driving against the traffic earns extra coins");
}

}  // namespace content::car_ui
