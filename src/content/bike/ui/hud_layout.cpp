// The race HUD: read-outs along the top and round the speedometer, the three
// pedal layouts in the bottom corners, badges and pop-ups in the middle.

#include <string>
#include <vector>

#include "bike/race/steering_wheel_link_rk.h"
#include "bike/screens/play_panel.h"
#include "content/bike/ui/layout_helpers.h"
#include "content/bike/ui/race_ui.h"
#include "content/bike/ui/screen_art.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "racing/input_hints.h"
#include "racing/steering_wheel_control.h"
#include "racing/touch_control_size.h"

namespace content::bike_ui {

using platform::TextAnchor;
using platform::Vec2;

namespace {

// The top-speed badge's own colour: the near-miss pop-ups and the combo ring
// carry the accent orange, and the badge sits just above them.
constexpr platform::Color kTopSpeed{0.56f, 0.34f, 0.96f, 1};
// The read-out cards: dark enough that scenery behind never competes with
// their figures, light enough that the road still shows through a little.
constexpr platform::Color kCardGlass{0.05f, 0.07f, 0.11f, 0.88f};

// A read-out card: a small caption over a big value.
platform::GameObject* ReadoutCard(platform::GameObject* parent, const std::string& name,
                                  const Place& place, platform::TextKey caption,
                                  const std::string& valueName, const std::string& value,
                                  int valueSize) {
  auto* card = Panel(parent, name, place, kCardGlass, 16)->gameObject();
  Caption(card, name + "Caption", {{0.5f, 1}, {0, -8}, {place.size.x - 24, 24}, {0.5f, 1}}, caption,
          18, palette::kTextSoft);
  Label(card, valueName, {{0.5f, 0}, {0, 6}, {place.size.x - 24, place.size.y - 34}, {0.5f, 0}},
        value, valueSize);
  return card;
}

// A nitro button with its gauge underneath, whose fill the HUD drives.
void NitroButton(platform::GameObject* group, int set, Vec2 anchor, Vec2 position) {
  const std::string n = std::to_string(set);
  auto* button = IconButton(group, "btnFuel" + n, {anchor, position, {124, 124}},
                            art::Icon(art::IconKind::Nitro), palette::kNitro);
  Panel(button->gameObject(), "imgFuelBack" + n, {{0.5f, 0.5f}, {0, 0}, {156, 156}},
        palette::kGlass, 0, art::Ring());
  auto* gauge = Panel(button->gameObject(), "imgFuel" + n, {{0.5f, 0.5f}, {0, 0}, {156, 156}},
                      {0.75f, 0.95f, 1.0f, 1}, 0, art::Ring());
  gauge->type = platform::Image::Type::Filled;
  gauge->fillMethod = platform::Image::FillMethod::Radial360;
  gauge->fillOrigin = 2;
  gauge->SetFillAmount(0);
}

void Pedals(platform::GameObject* group, int set, bool besideSteer) {
  const std::string n = std::to_string(set);
  // The throttle takes the corner a right thumb rests on; the brake sits
  // inwards of it, or in the left corner when nothing steers there.
  IconButton(group, "btnThrottleG" + n, {{1, 0}, {-130, 130}, {200, 200}},
             art::Icon(art::IconKind::Throttle), palette::kGo);
  if (besideSteer)
    IconButton(group, "btnBrakeG" + n, {{1, 0}, {-345, 100}, {160, 140}},
               art::Icon(art::IconKind::Brake), palette::kDanger);
  else
    IconButton(group, "btnBrakeG" + n, {{0, 0}, {130, 110}, {200, 160}},
               art::Icon(art::IconKind::Brake), palette::kDanger);
  NitroButton(group, set, {1, 0}, {-130, 330});
}

}  // namespace

platform::GameObject* BuildPlayPanel(platform::GameObject* canvas) {
  DeferCreated defer;
  auto* screen = Group(canvas, "PlayPanel");
  auto* root = Group(screen, "PlayRoot");

  // --- top: score, distance, mode strip, buttons -------------------------------
  ReadoutCard(root, "ScoreCard", {{0, 1}, {24, -20}, {280, 96}, {0, 1}}, platform::TrNoop("SCORE"),
              "txtScore", "0", 46);
  auto* distance = ReadoutCard(root, "DistanceCard", {{0.5f, 1}, {0, -20}, {260, 96}, {0.5f, 1}},
                               platform::TrNoop("DISTANCE"), "txtDistance", "0.00", 46);
  Caption(distance, "lblKm", {{1, 0}, {-14, 12}, {50, 30}, {1, 0}}, platform::TrNoop("km"), 20,
          palette::kTextSoft);

  auto* timer =
      Panel(root, "imgP1", {{0.5f, 1}, {0, -124}, {230, 60}, {0.5f, 1}}, palette::kAccent, 14)
          ->gameObject();
  Panel(timer, "imgClock", {{0, 0.5f}, {34, 0}, {40, 40}}, palette::kText, 0,
        art::Icon(art::IconKind::Clock));
  Label(timer, "txtTime", {{0.5f, 0.5f}, {18, 0}, {160, 56}}, "60.00", 38);

  auto* best = Panel(root, "imgP2", {{0.5f, 1}, {0, -124}, {230, 44}, {0.5f, 1}}, kCardGlass, 12)
                   ->gameObject();
  // TRANSLATORS: the HUD's short label before the best score; at most 6 letters
  Caption(best, "lblBest", {{0, 0.5f}, {14, 0}, {80, 40}, {0, 0.5f}}, platform::TrNoop("BEST"), 20,
          palette::kAccent, TextAnchor::MiddleLeft);
  Label(best, "txtBestScore", {{1, 0.5f}, {-14, 0}, {130, 40}, {1, 0.5f}}, "0", 24, palette::kText,
        TextAnchor::MiddleRight);

  IconButton(root, "btnPause", {{1, 1}, {-64, -64}, {92, 92}}, art::Icon(art::IconKind::Pause),
             palette::kGlassLight);
  IconButton(root, "btnCamera", {{1, 1}, {-170, -64}, {92, 92}}, art::Icon(art::IconKind::Camera),
             palette::kGlassLight);

  // --- the vehicle offer, on the left edge --------------------------------------
  auto* offer =
      ButtonBox(root, "btnReCar", {{0, 0.5f}, {84, 90}, {136, 136}}, "", palette::kGlassLight)
          ->gameObject();
  for (int i = 1; i <= 8; ++i)
    Panel(offer, "imgspee" + std::to_string(i), {{0.5f, 0.5f}, {0, 10}, {108, 86}}, palette::kText,
          0, art::BikeBadge(i - 1))
        ->gameObject()
        ->SetActive(i == 1);
  // TRANSLATORS: under a bike the race offers to lend; at most 8 letters
  Caption(offer, "lblTry", {{0.5f, 0}, {0, 6}, {120, 26}, {0.5f, 0}}, platform::TrNoop("TRY IT"),
          20, palette::kAccent);

  // --- badges under the distance --------------------------------------------------
  auto* high = Panel(root, "imgHighSpeed", {{0.5f, 1}, {-270, -196}, {220, 56}}, kTopSpeed, 14)
                   ->gameObject();
  Caption(high, "lblHighSpeed", {{0, 0.5f}, {12, 0}, {100, 50}, {0, 0.5f}},
          platform::TrNoop("TOP SPEED"), 16, palette::kText, TextAnchor::MiddleLeft);
  Label(high, "txtHighSpeed", {{1, 0.5f}, {-12, 0}, {100, 50}, {1, 0.5f}}, "0.00", 30,
        palette::kText, TextAnchor::MiddleRight);
  high->SetActive(false);

  auto* wrong =
      Panel(root, "imgErrorRoad", {{0.5f, 1}, {270, -196}, {220, 56}}, palette::kDanger, 14)
          ->gameObject();
  // TRANSLATORS: the HUD's warning while the player rides against the traffic
  Caption(wrong, "lblErrorRoad", {{0, 0.5f}, {12, 0}, {100, 50}, {0, 0.5f}},
          platform::TrNoop("WRONG WAY"), 16, palette::kText, TextAnchor::MiddleLeft);
  Label(wrong, "txtErrorRoadTime", {{1, 0.5f}, {-12, 0}, {100, 50}, {1, 0.5f}}, "0.00", 30,
        palette::kText, TextAnchor::MiddleRight);
  wrong->SetActive(false);

  // Beside the distance card, where the timer is read: under it, in the
  // middle, it would cover the rider's head on wide phones.
  auto* addTime = Panel(root, "imgAddTimeBg", {{0.5f, 1}, {222, -68}, {170, 50}}, palette::kGo, 14)
                      ->gameObject();
  // TRANSLATORS: shown when a pickup adds seconds to the clock
  Caption(addTime, "lblAddTime", {{0.5f, 0.5f}, {0, 0}, {160, 46}}, platform::TrNoop("+ TIME"), 26);
  addTime->SetActive(false);

  // --- the combo ring, under the top-right buttons ---------------------------------
  // Sized to fit between the buttons and the nitro ring on the widest,
  // shortest screens (a 2340 x 1080 phone leaves 134 units there).
  auto* combo = Rect(root, "imgOverTake", {{1, 1}, {-110, -178}, {120, 120}});
  combo->AddComponent<platform::Image>()->color = {0, 0, 0, 0};
  Panel(combo, "imgComboBack", {{0.5f, 0.5f}, {0, 0}, {112, 112}}, kCardGlass, 0, art::Disc());
  auto* ring = Panel(combo, "imgComboTime", {{0.5f, 0.5f}, {0, 0}, {120, 120}}, palette::kAccent, 0,
                     art::Ring());
  ring->type = platform::Image::Type::Filled;
  ring->fillMethod = platform::Image::FillMethod::Radial360;
  ring->fillOrigin = 2;
  // TRANSLATORS: near misses in a row; at most 8 letters
  Caption(combo, "lblCombo", {{0.5f, 0.5f}, {0, 26}, {100, 22}}, platform::TrNoop("COMBO"), 14,
          palette::kTextSoft);
  // The combo's multiplier, a sign rather than a word.
  Verbatim(combo, "txtCombo", {{0.5f, 0.5f}, {0, -6}, {100, 46}}, "X2", 36, palette::kAccent);
  combo->SetActive(false);

  // Near-miss pop-up templates: the HUD clones them, they stay hidden. Low
  // enough that a risen pop-up stays under the badges; later ones stack below.
  Label(root, "txtScoreLeft", {{0.5f, 0.5f}, {-280, -10}, {200, 60}}, "+100", 44, palette::kAccent)
      ->gameObject()
      ->SetActive(false);
  Label(root, "txtScoreRight", {{0.5f, 0.5f}, {280, -10}, {200, 60}}, "+100", 44, palette::kAccent)
      ->gameObject()
      ->SetActive(false);

  // --- speedometer, bottom centre ------------------------------------------------
  // Low and flat: the bike from behind and its instruments from inside sit
  // just above it, at every screen shape.
  auto* speedo = Panel(root, "SpeedCard", {{0.5f, 0}, {0, 8}, {230, 92}, {0.5f, 0}}, kCardGlass, 18)
                     ->gameObject();
  Label(speedo, "txtCurrentSpeed", {{0, 1}, {10, -2}, {138, 64}, {0, 1}}, "0", 56, palette::kText,
        TextAnchor::MiddleRight);
  Caption(speedo, "lblKmh", {{0, 0}, {10, 4}, {138, 24}, {0, 0}}, platform::TrNoop("km/h"), 18,
          palette::kTextSoft, TextAnchor::MiddleRight);
  auto* gear =
      Panel(speedo, "GearBadge", {{1, 0.5f}, {-40, 0}, {56, 56}}, palette::kAccent, 0, art::Disc())
          ->gameObject();
  Label(gear, "txtCurrentGear", {{0.5f, 0.5f}, {0, 0}, {52, 52}}, "0", 34);

  // --- the three control layouts ----------------------------------------------
  auto* tilt = Group(root, "GyroControl");
  Pedals(tilt, 1, false);

  auto* buttons = Group(root, "LeftRightControll");
  IconButton(buttons, "btnSteerLeft", {{0, 0}, {110, 110}, {170, 170}},
             art::Icon(art::IconKind::ArrowLeft), palette::kGlassLight);
  IconButton(buttons, "btnSteerRight", {{0, 0}, {300, 110}, {170, 170}},
             art::Icon(art::IconKind::ArrowRight), palette::kGlassLight);
  Pedals(buttons, 2, true);

  auto* wheel = Group(root, "SteeringWheelControll");
  Panel(wheel, "imgSteeringWheelBack", {{0, 0}, {180, 180}, {250, 250}}, palette::kGlass, 0,
        art::Disc());
  auto* wheelImage = Panel(wheel, "imgSteeringWheel", {{0, 0}, {180, 180}, {280, 280}},
                           palette::kText, 0, art::Icon(art::IconKind::Wheel));
  wheelImage->raycastTarget = true;
  wheelImage->gameObject()->AddComponent<racing::SteeringWheelControl>();
  // The wheel turns on its own; the link hands its angle to the bike.
  auto* link = wheelImage->gameObject()->AddComponent<bike::SteeringWheelLinkRk>();
  link->handleWheel = [](bike::SteeringWheelLinkRk& l) {
    if (auto* w = l.gameObject()->GetComponent<racing::SteeringWheelControl>()) {
      w->maxAngle = l.maxSteerAngle;
      l.wheelAngle = w->angle;
    }
  };
  Pedals(wheel, 3, true);

  // --- countdown, centre -------------------------------------------------------------
  const char* counts[] = {"img3", "img2", "img1", "imgGo"};
  const char* captions[] = {"3", "2", "1", "GO"};
  for (int i = 0; i < 4; ++i) {
    auto* c = Panel(root, counts[i], {{0.5f, 0.5f}, {0, 40}, {280, 280}},
                    i == 3 ? palette::kGo : palette::kAccent, 0, art::Disc())
                  ->gameObject();
    const std::string name = std::string("lbl") + captions[i];
    const Place place{{0.5f, 0.5f}, {0, 0}, {260, 200}};
    if (i < 3)
      Verbatim(c, name, place, captions[i], 150);
    else
      // TRANSLATORS: the end of the start countdown (3, 2, 1, GO); a short shout
      Caption(c, name, place, platform::TrNoopC("countdown", "GO"), 120);
    c->SetActive(false);
  }

  auto* panel = screen->AddComponent<bike::PlayPanel>();
  panel->panelObj = root;
  // The player's chosen size for what a thumb presses.
  std::vector<std::string> controls = {
      "btnPause",        "btnCamera", "btnSteerLeft", "btnSteerRight", "imgSteeringWheelBack",
      "imgSteeringWheel"};
  for (const char* name : {"btnThrottleG", "btnBrakeG", "btnFuel"})
    for (int set = 1; set <= 3; ++set) controls.push_back(name + std::to_string(set));
  racing::AddTouchControlSize(root, std::move(controls));

  // With the keyboard or a pad, a legend of the controls where the brake was.
  auto* legendBox =
      Panel(root, "imgControlsLegend", {{0, 0}, {24, 24}, {440, 176}, {0, 0}}, palette::kGlass, 16);
  legendBox->raycastTarget = false;
  auto* hints = root->AddComponent<racing::InputHintsHud>();
  hints->legendBox = legendBox->gameObject();
  hints->legend = Label(legendBox->gameObject(), "txtControlsLegend",
                        {{0, 0.5f}, {20, 0}, {410, 164}, {0, 0.5f}}, "", 21, palette::kText,
                        TextAnchor::MiddleLeft);
  for (const char* name : {"btnThrottleG", "btnBrakeG"})
    for (int set = 1; set <= 3; ++set) hints->touchOnly.push_back(name + std::to_string(set));
  for (const char* name :
       {"btnSteerLeft", "btnSteerRight", "imgSteeringWheelBack", "imgSteeringWheel"})
    hints->touchOnly.push_back(name);
  return screen;
}

}  // namespace content::bike_ui
