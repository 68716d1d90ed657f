#include <string>
#include <tuple>

#include "car/screens/game_info_view.h"
#include "car/screens/game_view.h"
#include "content/car/ui/car_screens.h"
#include "content/car/ui/car_ui_kit.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "racing/input_hints.h"
#include "racing/steering_wheel_control.h"
#include "racing/touch_control_size.h"

namespace content::car_ui {

using platform::GameObject;
namespace L = look;

void BuildRaceInfoCanvas() {
  GameObject* canvas = Canvas("GameInfoCanvas", 2);
  auto* info = canvas->AddComponent<car::GameInfoViewPresenter>();
  GameObject* root = Fill(canvas, "GameInfoRoot");
  info->uiRoot = root;

  // The dial, bottom left: the needle turns about the dial's centre.
  auto* dial =
      Plate(root, "imgDial", {{0, 0}, {40, 40}, {240, 240}, {0, 0}}, L::kCarbon, 120)->gameObject();
  GameObject* pivot = Rect(dial, "imgIndicPivot", {{0.5f, 0.5f}, {0, 0}, {0, 0}});
  auto* needle = Plate(pivot, "imgIndic", {{0.5f, 0.5f}, {0, 0}, {104, 8}, {0, 0.5f}}, L::kRed, 2);
  info->imgIndic = needle;
  needle->transform()->SetLocalEulerAngles({0, 0, car::GameInfoViewPresenter::kNeedleRest});
  info->txtCurrentSpeed =
      Label(dial, "txtCurrentSpeed", {{0.5f, 0.5f}, {0, -44}, {160, 50}}, "00", 44);
  Caption(dial, "txtSpeedUnit", {{0.5f, 0.5f}, {0, -82}, {160, 24}},
          // TRANSLATORS: the speed's unit under the dial, in capitals
          platform::TrNoopC("speed unit", "KM/H"), 18, L::kGrey);
  info->txtCurrentGear =
      Label(dial, "txtCurrentGear", {{0.5f, 0.5f}, {0, 40}, {60, 36}}, "1", 30, L::kCyan);

  // Score and distance, top middle.
  auto* top = Panel(root, "imgScorePanel", {{0.5f, 1}, {0, -50}, {520, 80}})->gameObject();
  Caption(top, "txtScoreCaption", {{0, 0.5f}, {20, 16}, {200, 24}, {0, 0.5f}},
          platform::TrNoop("SCORE"), 16, L::kGrey, platform::TextAnchor::MiddleLeft);
  info->txtScore = Label(top, "txtScore", {{0, 0.5f}, {20, -12}, {240, 40}, {0, 0.5f}}, "0", 34,
                         L::kWhite, platform::TextAnchor::MiddleLeft);
  Caption(top, "txtDistanceCaption", {{1, 0.5f}, {-20, 16}, {200, 24}, {1, 0.5f}},
          // TRANSLATORS: the distance's unit over the figure, in capitals
          platform::TrNoopC("distance unit", "KM"), 16, L::kGrey,
          platform::TextAnchor::MiddleRight);
  info->txtDistance = Label(top, "txtDistance", {{1, 0.5f}, {-20, -12}, {200, 40}, {1, 0.5f}},
                            "0.00", 34, L::kAmber, platform::TextAnchor::MiddleRight);
  // The metres and the Timer clock in the plate's middle: under it hangs the
  // rear-view mirror, which nothing covers.
  info->txtDis = Label(top, "txtDis", {{0.5f, 0.5f}, {0, -22}, {150, 24}}, "", 18, L::kGrey);
  info->txtTime = Label(top, "txtTime", {{0.5f, 0.5f}, {0, 10}, {150, 36}}, "", 30, L::kAmber);

  // The combo badge and its timer, right.
  auto* combo = Plate(root, "imgOverTake", {{1, 0.5f}, {-120, 120}, {180, 90}}, L::kRed);
  info->imgOverTake = combo;
  // The combo as a multiplier sign, "X4", in every language.
  info->txtCombo =
      Label(combo->gameObject(), "txtCombo", {{0.5f, 0.5f}, {0, 8}, {170, 50}}, "X1", 40);
  info->txtCombo->verbatim = true;
  auto* bar =
      Plate(combo->gameObject(), "imgComboTime", {{0.5f, 0}, {0, 10}, {150, 8}}, L::kWhite, 2);
  bar->type = platform::Image::Type::Filled;
  bar->fillMethod = platform::Image::FillMethod::Horizontal;
  info->imgComboTime = bar;

  // The two indicators in their slots, left under the top edge.
  auto* high = Plate(root, "imgHighSpeed", {{0, 1}, {150, -150}, {240, 56}}, L::kCyan);
  Caption(high->gameObject(), "txtHighSpeedCaption", {{0, 0.5f}, {14, 0}, {130, 30}, {0, 0.5f}},
          platform::TrNoop("HIGH SPEED"), 18, L::kInk, platform::TextAnchor::MiddleLeft)
      ->shadowColor = {0, 0, 0, 0};
  info->txtHighSpeed =
      Label(high->gameObject(), "txtHighSpeed", {{1, 0.5f}, {-14, 0}, {80, 30}, {1, 0.5f}}, "0.0",
            24, L::kInk, platform::TextAnchor::MiddleRight);
  info->txtHighSpeed->shadowColor = {0, 0, 0, 0};
  info->imgHighSpeed = high;
  auto* wrong = Plate(root, "imgErrorRoad", {{0, 1}, {150, -214}, {240, 56}}, L::kRed);
  Caption(wrong->gameObject(), "txtErrorRoadCaption", {{0, 0.5f}, {14, 0}, {130, 30}, {0, 0.5f}},
          platform::TrNoop("WRONG SIDE"), 18, L::kWhite, platform::TextAnchor::MiddleLeft);
  info->txtErrorRoadTime = Label(wrong->gameObject(), "txtErrorRoadTime",
                                 {{1, 0.5f}, {-14, 0}, {80, 30}, {1, 0.5f}}, "0.0", 24);
  info->imgErrorRoad = wrong;
  high->gameObject()->SetActive(false);

  info->LeftScoreAni =
      Label(root, "txtLeftScore", {{0.5f, 0.5f}, {-260, 60}, {240, 40}}, "", 30, L::kAmber);
  info->RightScoreAni =
      Label(root, "txtRightScore", {{0.5f, 0.5f}, {260, 60}, {240, 40}}, "", 30, L::kAmber);
  info->LeftScoreAni->gameObject()->SetActive(false);
  info->RightScoreAni->gameObject()->SetActive(false);
}

namespace {

// The wheel scheme's wheel, bottom left beside the dial: a rim with a red
// top mark, so its turn reads at a glance, spokes and a hub. The finger or
// the mouse turns the whole of it.
racing::SteeringWheelControl* SteeringWheel(GameObject* group) {
  // The other parts are children of the rim, so turning the rim's object turns them all. Later
  // children draw over earlier ones, which is why the hub follows the spokes.
  auto* rim =
      Plate(group, "imgSteeringWheel", {{0, 0}, {450, 170}, {260, 260}}, L::kCarbonLight, 130);
  // The rim has to receive the pointer itself, because the steering control is added to this same
  // object.
  rim->raycastTarget = true;
  GameObject* w = rim->gameObject();
  Plate(w, "imgSteeringWheelInner", {{0.5f, 0.5f}, {0, 0}, {200, 200}}, L::kCarbon, 100);
  Plate(w, "imgSteeringWheelSpokes", {{0.5f, 0.5f}, {0, 0}, {210, 24}}, L::kGrey, 4);
  Plate(w, "imgSteeringWheelSpokeDown", {{0.5f, 0.5f}, {0, -52}, {24, 104}}, L::kGrey, 4);
  Plate(w, "imgSteeringWheelHub", {{0.5f, 0.5f}, {0, 0}, {74, 74}}, L::kCarbonLight, 37);
  Plate(w, "imgSteeringWheelHubMark", {{0.5f, 0.5f}, {0, 0}, {30, 30}}, L::kCyan, 15);
  // Covers 100 to 130 above the centre, exactly the band between the inner disc's radius and the
  // rim's.
  Plate(w, "imgSteeringWheelTop", {{0.5f, 0.5f}, {0, 115}, {18, 30}}, L::kRed, 2);
  return w->AddComponent<racing::SteeringWheelControl>();
}

}  // namespace

void BuildGameViewCanvas() {
  GameObject* canvas = Canvas("GameCanvas", 4);
  auto* view = canvas->AddComponent<car::GameViewPresenter>();
  GameObject* root = Fill(canvas, "GameRoot");
  view->uiRoot = root;

  // Horn, camera and pause along the top right.
  // The pause sign, two bars drawn in type.
  view->btnPause =
      Button(root, "btnPause", {{1, 1}, {-60, -50}, {84, 64}}, "II", L::kCarbonLight, 30);
  view->btnPause->gameObject()->GetComponentInChildren<platform::Text>()->verbatim = true;
  view->btnCamera = CaptionButton(
      root, "btnCamera", {{1, 1}, {-160, -50}, {100, 64}},
      // TRANSLATORS: a small race button that changes the camera view, at most 6 letters
      platform::TrNoopC("camera button", "VIEW"), L::kCarbonLight, 22);
  view->btnHorn = CaptionButton(
      root, "btnHorn", {{1, 1}, {-276, -50}, {116, 64}},
      // TRANSLATORS: a small race button that sounds the car's horn, at most 6 letters
      platform::TrNoop("HORN"), L::kCarbonLight, 22);

  // The nitro, above the pedals on the right, with its gauge.
  view->btnFull = CaptionButton(root, "btnFull", {{1, 0}, {-110, 330}, {150, 70}},
                                platform::TrNoop("NITRO"), L::kAmber, 26);
  auto* gaugeBack = Plate(root, "imgFullBack", {{1, 0}, {-110, 282}, {150, 12}}, L::kCarbon, 3);
  auto* gauge =
      Plate(gaugeBack->gameObject(), "imgFull", {{0.5f, 0.5f}, {0, 0}, {146, 8}}, L::kCyan, 2);
  gauge->type = platform::Image::Type::Filled;
  gauge->fillMethod = platform::Image::FillMethod::Horizontal;
  gauge->SetFillAmount(0.5f);
  view->imgFull = gauge;

  // One pair of pedals per scheme; the arrows bring the steering buttons.
  auto pedals = [&](const std::string& group, const std::string& brake,
                    const std::string& throttle) {
    GameObject* g = Fill(root, group);
    auto* b = CaptionButton(g, brake, {{1, 0}, {-290, 130}, {150, 150}},
                            // TRANSLATORS: the brake pedal's button in a race
                            platform::TrNoopC("pedal", "BRAKE"), L::kRed, 26);
    auto* t = CaptionButton(g, throttle, {{1, 0}, {-110, 150}, {150, 190}},
                            // TRANSLATORS: the accelerator pedal's button in a race
                            platform::TrNoopC("pedal", "GAS"), L::kCyan, 30);
    return std::make_tuple(g, b, t);
  };
  auto [wheel, brakeW, throttleW] = pedals("wControll", "btnBrakeW", "btnThrottleW");
  view->wControll = wheel;
  view->btnBrakeW = brakeW;
  view->btnThrottleW = throttleW;
  auto [tilt, brakeG, throttleG] = pedals("gControll", "btnBrakeG", "btnThrottleG");
  view->gControll = tilt;
  view->btnBrakeG = brakeG;
  view->btnThrottleG = throttleG;
  auto [arrows, brakeA, throttleA] = pedals("aControll", "btnBrakeA1", "btnThrottleA");
  view->aControll = arrows;
  view->btnBrakeA = brakeA;
  view->btnThrottleA = throttleA;
  view->btnSteerLeft =
      Button(arrows, "btnSteerLeft", {{0, 0}, {372, 130}, {150, 150}}, "<", L::kCarbonLight, 56);
  view->btnSteerRight =
      Button(arrows, "btnSteerRight", {{0, 0}, {542, 130}, {150, 150}}, ">", L::kCarbonLight, 56);
  view->steeringWheel = SteeringWheel(wheel);
  wheel->SetActive(false);
  tilt->SetActive(false);
  // The player's chosen size for what a thumb presses.
  racing::AddTouchControlSize(
      root, {"btnPause", "btnCamera", "btnHorn", "btnFull", "imgFullBack", "btnBrakeW",
             "btnThrottleW", "btnBrakeG", "btnThrottleG", "btnBrakeA1", "btnThrottleA",
             "btnSteerLeft", "btnSteerRight", "imgSteeringWheel"});

  // With the keyboard or a pad, a legend of the controls where the pedals were.
  auto* legendBox =
      Plate(root, "imgControlsLegend", {{1, 0}, {-24, 24}, {440, 176}, {1, 0}}, L::kCarbon, 4);
  legendBox->raycastTarget = false;
  auto* hints = root->AddComponent<racing::InputHintsHud>();
  hints->legendBox = legendBox->gameObject();
  hints->legend = Label(legendBox->gameObject(), "txtControlsLegend",
                        {{0, 0.5f}, {20, 0}, {410, 164}, {0, 0.5f}}, "", 21, L::kWhite,
                        platform::TextAnchor::MiddleLeft);
  hints->touchOnly = {"btnBrakeW",  "btnThrottleW",    "btnBrakeG",    "btnThrottleG",
                      "btnBrakeA1", "btnThrottleA",    "btnSteerLeft", "btnSteerRight",
                      "btnFull",    "imgSteeringWheel"};
}

}  // namespace content::car_ui
