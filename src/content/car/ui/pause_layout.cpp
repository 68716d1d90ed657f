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

GameObject* TipTemplate(GameObject* canvas, const std::string& name, platform::TextKey title,
                        platform::TextKey body) {
  GameObject* root = Fill(canvas, name);
  auto* tip = root->AddComponent<car::FristTs>();
  Shade(root, "imgShade");
  auto* panel = Panel(root, "imgTip", {{0.5f, 0.5f}, {0, 0}, {620, 300}})->gameObject();
  Caption(panel, "txtTipTitle", {{0.5f, 1}, {0, -50}, {560, 50}}, title, 36, L::kAmber);
  Caption(panel, "txtTipBody", {{0.5f, 0.5f}, {0, 12}, {560, 40}}, body, 22, L::kGrey);
  tip->btnOk = CaptionButton(panel, "btnOk", {{0.5f, 0}, {0, 56}, {240, 72}},
                             // TRANSLATORS: closes a tip shown once during the first races
                             platform::TrNoop("GOT IT"), L::kCyan);
  root->SetActive(false);
  return root;
}

GameObject* ReminderTemplate(GameObject* canvas) {
  GameObject* root = Fill(canvas, "ReminderTemplate");
  auto* reminder = root->AddComponent<car::FristReminder>();
  Shade(root, "imgShade");
  auto page = [&](const std::string& name, platform::TextKey title, platform::TextKey line1,
                  platform::TextKey line2, const std::string& button, platform::TextKey caption) {
    auto* panel = Panel(root, name, {{0.5f, 0.5f}, {0, 0}, {680, 360}})->gameObject();
    Caption(panel, name + "Title", {{0.5f, 1}, {0, -50}, {600, 50}}, title, 38, L::kAmber);
    Caption(panel, name + "Line1", {{0.5f, 0.5f}, {0, 40}, {620, 36}}, line1, 24);
    Caption(panel, name + "Line2", {{0.5f, 0.5f}, {0, -4}, {620, 36}}, line2, 24, L::kGrey);
    auto* b = CaptionButton(panel, button, {{0.5f, 0}, {0, 58}, {260, 72}}, caption, L::kCyan);
    return std::make_pair(panel, b);
  };
  // The two lines of each page are one sentence split in two.
  auto [input, inputOk] =
      page("imgReminderInput", platform::TrNoop("FIRST DRIVE"),
           // TRANSLATORS: first half of a sentence; GAS and BRAKE are the pedal buttons' captions
           platform::TrNoop("GAS and BRAKE on the right,"),
           // TRANSLATORS: second half of the sentence "GAS and BRAKE on the right, ..."
           platform::TrNoop("steer with the arrows, the tilt or the wheel"), "btnInputOk",
           platform::TrNoop("NEXT"));
  auto [control, controlOk] =
      page("imgReminderControl", platform::TrNoop("GO FAST, GO CLOSE"),
           // TRANSLATORS: first half of a sentence; a combo is several cars passed close in a row
           platform::TrNoop("Pass cars at speed for combo points,"),
           // TRANSLATORS: second half of the sentence "Pass cars at speed for combo points, ..."
           platform::TrNoop("NITRO for a burst; the pause menu picks the controls"), "btnControlOk",
           platform::TrNoop("DRIVE"));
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
  Caption(menu, "txtPauseTitle", {{0.5f, 1}, {0, -46}, {560, 50}}, platform::TrNoop("PAUSED"), 44);
  const platform::TextKey captions[] = {platform::TrNoop("SCORE"), platform::TrNoop("DISTANCE"),
                                        platform::TrNoop("NEAR MISSES"),
                                        // TRANSLATORS: time driven at over 100 km/h
                                        platform::TrNoop("HIGH SPEED")};
  const char* names[] = {"txtScore", "txtDistance", "txtMiss", "txtHightSpeed"};
  platform::Ref<platform::Text>* texts[] = {&pause->txtScore, &pause->txtDistance, &pause->txtMiss,
                                            &pause->txtHightSpeed};
  for (int i = 0; i < 4; ++i) {
    const float y = -110.0f - 44.0f * static_cast<float>(i);
    Caption(menu, std::string(names[i]) + "Caption", {{0, 1}, {40, y}, {280, 36}, {0, 0.5f}},
            captions[i], 22, L::kGrey, platform::TextAnchor::MiddleLeft);
    *texts[i] = Label(menu, names[i], {{1, 1}, {-40, y}, {240, 36}, {1, 0.5f}}, "0", 26, L::kWhite,
                      platform::TextAnchor::MiddleRight);
  }
  pause->btnResume = CaptionButton(menu, "btnResume", {{0.5f, 0}, {0, 150}, {300, 76}},
                                   platform::TrNoop("RESUME"), L::kCyan, 32);
  pause->btnRestart = CaptionButton(menu, "btnRestart", {{0.5f, 0}, {-200, 56}, {180, 64}},
                                    platform::TrNoop("RESTART"), L::kCarbonLight, 22);
  pause->btnShowSet = CaptionButton(menu, "btnShowSet", {{0.5f, 0}, {0, 56}, {180, 64}},
                                    platform::TrNoop("SETTINGS"), L::kCarbonLight, 22);
  pause->btnQuit = CaptionButton(menu, "btnQuit", {{0.5f, 0}, {200, 56}, {180, 64}},
                                 platform::TrNoop("GARAGE"), L::kRed, 22);

  auto* set = Panel(root, "imgSet", {{0.5f, 0.5f}, {0, 0}, {640, 560}})->gameObject();
  pause->imgSet = set;
  SettingsRows(set, pause);
  pause->btnSetControls = CaptionButton(set, "btnSetControls", {{0.5f, 1}, {-135, -420}, {250, 60}},
                                        platform::TrNoop("CONTROLS"), L::kCarbonLight, 24);
  pause->btnSetDisplay = CaptionButton(set, "btnSetDisplay", {{0.5f, 1}, {135, -420}, {250, 60}},
                                       platform::TrNoop("DISPLAY"), L::kCarbonLight, 24);
  pause->btnCloseSet = CaptionButton(set, "btnCloseSet", {{0.5f, 0}, {0, 50}, {260, 66}},
                                     platform::TrNoop("BACK"), L::kCyan);
  set->SetActive(false);
  root->SetActive(false);

  // The resume countdown, over everything but outside the menu's root.
  auto* count = Plate(canvas, "imgResume", {{0.5f, 0.5f}, {0, 0}, {220, 220}}, L::kCarbon, 110);
  auto* ani = count->gameObject()->AddComponent<car::PauseAni>();
  ani->img = count;
  ani->caption = Label(count->gameObject(), "txtResume", {{0.5f, 0.5f}, {0, 0}, {220, 140}}, "",
                       110, L::kCyan);
  // The last word of the countdown; the numbers are written as they are.
  // TRANSLATORS: the countdown's last word as the race goes on, at most 4 letters
  ani->captions = {platform::TrNoopC("countdown", "GO"), {"1"}, {"2"}, {"3"}};
  pause->pauseAni = ani;
  count->gameObject()->SetActive(false);

  // What the race teaches once, copied beside the menu when it is due.
  pause->Reminder = ReminderTemplate(canvas);
  pause->tsHighSpeed = TipTemplate(canvas, "TsHighSpeed", platform::TrNoop("HIGH SPEED"),
                                   platform::TrNoop("Over 100 km/h every second scores more"));
  // TRANSLATORS: passing another car closely at speed
  pause->tsOverTake = TipTemplate(canvas, "TsOverTake", platform::TrNoop("NEAR MISS"),
                                  platform::TrNoop("Pass a car at over 100 km/h for points"));
  pause->tsOverTakeCombo =
      // TRANSLATORS: several near misses in a row
      TipTemplate(canvas, "TsOverTakeCombo", platform::TrNoop("COMBO"),
                  platform::TrNoop("Pass again within 3 seconds: each pass scores more"));
  pause->tsErrorRoad =
      // TRANSLATORS: driving in the lanes of the oncoming traffic
      TipTemplate(canvas, "TsErrorRoad", platform::TrNoop("WRONG SIDE"),
                  platform::TrNoop("Driving against the traffic earns extra coins"));
}

}  // namespace content::car_ui
