/*
 * Runs the race HUD around the player's vehicle, which it looks up in OnStart and, while it has
 * none, again on later frames. The frame step starts the countdown once the camera move is
 * complete, and copies the vehicle's figures into texts, gauges and badges. Control flows the
 * other way through the held buttons, whose press and release listeners end in BtnDownUp and write
 * straight to the vehicle's inputs. The countdown and the pause stop the game through the time
 * scale, so the waits, pop-ups and badge timing here run on real time.
 */
#include "bike/screens/play_panel.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "ads/ads_manager.h"
#include "app/saturating.h"
#include "bike/catalogue/car_manager_rk.h"
#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/player_manager_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/play_game_manager_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/screens/pause_panel.h"
#include "bike/screens/screen_links.h"
#include "platform/core/engine.h"
#include "platform/i18n/number_format.h"
#include "platform/log/log.h"
#include "platform/resources/prefab.h"
#include "platform/time/time.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "racing/hud_format.h"

namespace bike {

namespace {
// A name missing from the scene is skipped when the listeners are attached. A new held button
// needs an entry here and a match in KindOf, or its presses do nothing.
constexpr const char* kHeldButtons[] = {
    "btnThrottleG1", "btnBrakeG1", "btnFuel1", "btnThrottleG2", "btnBrakeG2",   "btnFuel2",
    "btnThrottleG3", "btnBrakeG3", "btnFuel3", "btnSteerLeft",  "btnSteerRight"};

enum class InputKind { None, Gas, Brake, Fuel, SteerLeft, SteerRight };

// Pedals match by prefix, so the numbered copies of one pedal share a kind: "btnFuel1" and
// "btnFuel3" both give Fuel. The steering names must match in full.
InputKind KindOf(const std::string& name) {
  if (name.starts_with("btnThrottleG")) return InputKind::Gas;
  if (name.starts_with("btnBrakeG")) return InputKind::Brake;
  if (name.starts_with("btnFuel")) return InputKind::Fuel;
  if (name == "btnSteerLeft") return InputKind::SteerLeft;
  if (name == "btnSteerRight") return InputKind::SteerRight;
  return InputKind::None;
}

constexpr float kComboSeconds = 4.0f;
constexpr float kPopRise = 70.0f;
// A pop-up arriving while others on its side still show starts this far
// under the last one; after three it starts again at the top.
constexpr float kPopSlot = 52.0f;
constexpr int kPopSlots = 3;
// Long enough to read two words at a glance; the pickup itself is passed in
// a tenth of a second at speed.
constexpr double kAddTimeHoldSeconds = 1.5;
}  // namespace

// Touches the object only when its state differs, because the read-outs call this for the badges
// on every frame. A null object is ignored.
void PlayPanel::SetShown(platform::GameObject* go, bool shown) {
  if (go && go->activeSelf() != shown) go->SetActive(shown);
}

void PlayPanel::OnCreated() {
  BasePanel::OnCreated();
  gameState = GameState::PLAY_PANEL;

  txtSpeed = Txt("txtCurrentSpeed");
  txtGear = Txt("txtCurrentGear");
  txtDistance = Txt("txtDistance");
  errorRoadRunTime = Obj("imgErrorRoad");
  highSpeedRunTime = Obj("imgHighSpeed");
  addTime = Obj("imgAddTimeBg");
  overTake = Obj("imgOverTake");
  txtErrorRoadTime = Txt("txtErrorRoadTime");
  txtHighSpeed = Txt("txtHighSpeed");
  txtGameModeTimerLeftTime = Txt("txtTime");
  txtScore = Txt("txtScore");
  imgComboTime = Img("imgComboTime");
  imgFuel1 = Img("imgFuel1");
  imgFuel2 = Img("imgFuel2");
  imgFuel3 = Img("imgFuel3");
  SetShown(errorRoadRunTime.get(), false);
  SetShown(overTake.get(), false);

  for (const char* name : kHeldButtons)
    if (auto* b = Btn(name)) AddEventBtn(b);

  // ShowPanel ends in ChooseGroups, which reads both game and gameMode, so they have to be set
  // before it is called.
  game = &GameMgrRk::Instance().game;
  gameMode = game->gameMode;
  ShowPanel();
}

// The listeners hold references and test both when they fire, so an event arriving after the panel
// or the button has gone does nothing.
void PlayPanel::AddEventBtn(platform::Button* btn) {
  platform::Ref<platform::GameObject> go = btn->gameObject();
  platform::Ref<PlayPanel> self = this;
  btn->onPress.AddListener([self, go] {
    if (self && go) self->OnDownBtn(go.get());
  });
  btn->onRelease.AddListener([self, go] {
    if (self && go) self->OnUpBtn(go.get());
  });
  platform::LogDebug(btn->gameObject()->name + ":");
}

void PlayPanel::OnStart() {
  playerCar = PlayerCarsInPlayRk::Instance().playerCar;
  if (!playerCar) playerCar = platform::FindObjectOfType<CarControllerLineRk>();

  CarRk* car = CarManagerRk::Instance().CurrentCar();
  // The reciprocal of the capacity is kept so that each frame only multiplies: with a capacity of
  // 4, the factor is 0.25 and 1 unit left fills a quarter of the gauge. The capacity comes from
  // the entry of the last level. With no vehicle, a list shorter than levelCount or a capacity of
  // zero, the factor stays 0 and the gauges read empty.
  maxFuelSpeedUpAccTimeC = 0;
  if (car && car->levelCount > 0 && static_cast<int>(car->carNosList.size()) >= car->levelCount) {
    const float capacity = car->carNosList[car->levelCount - 1][2];
    if (capacity > 0) maxFuelSpeedUpAccTimeC = 1.0f / capacity;
  }

  // -1 means no vehicle is on offer, which is also the answer when the link is not set. The offer
  // counts from 0 and the pictures from 1, so an offer of 2 shows "imgspee3" and hides the other
  // seven.
  const int offered = ScreenLinks::randowCar ? ScreenLinks::randowCar() : -1;
  if (offered != -1) {
    for (int i = 1; i <= 8; ++i) SetActive("imgspee" + std::to_string(i), i == offered + 1);
    SetActive("btnReCar", true);
  } else {
    SetActive("btnReCar", false);
  }
  SetText("txtBestScore", racing::IntegerPart(PlayerManagerRk::Instance().player.HighScore()));
}

void PlayPanel::ShowPanel() {
  ScreenPanelBase::ShowPanel();
  ChooseGroups();
}

// Runs at every show of the panel and asks for the control scheme afresh, so a scheme changed
// while the HUD was hidden takes effect on return. The mode is the one stored by OnCreated.
void PlayPanel::ChooseGroups() {
  const bool timer = gameMode == GameModeRk::Timer;
  SetActive("imgP1", timer);
  SetActive("imgP2", !timer);
  const ControlRk control = game ? game->Control() : ControlRk::Gyro;
  SetActive("GyroControl", control == ControlRk::Gyro);
  SetActive("LeftRightControll", control == ControlRk::Button);
  SetActive("SteeringWheelControll", control == ControlRk::SteeringWheel);
}

void PlayPanel::OnFrame() {
  // A vehicle put on the road after this screen started is picked up here.
  if (!playerCar) playerCar = PlayerCarsInPlayRk::Instance().playerCar;
  if (!playerCar) return;
  // The flag keeps the countdown to a single run for this panel; coming back from the pause screen
  // does not start it again.
  if (!isPlayed321 && playerCar->isCompleteMoveCamera) {
    StartRoutine(Play321());
    isPlayed321 = true;
  }
  if (playerCar->isDestroyed && isShown()) HidePanel();
  UpdateReadouts();
  HoldAddTime();
}

// Called on each frame and by HideAddTime. It hides the badge only when a hide is waiting and the
// hold is over: shown at 10.0 s with the hide asked for at 10.1 s, it goes on the first frame from
// 11.5 s.
void PlayPanel::HoldAddTime() {
  if (!addTimeHidePending_) return;
  if (platform::Time::realtimeSinceStartup() - addTimeShownAt_ < kAddTimeHoldSeconds) return;
  addTimeHidePending_ = false;
  SetShown(addTime.get(), false);
}

// Needs a non-null playerCar, which OnFrame has checked before calling.
void PlayPanel::UpdateReadouts() {
  CarControllerLineRk& car = *playerCar;
  if (txtSpeed) txtSpeed->SetText(racing::IntegerPart(car.speed));
  if (txtGear) txtGear->SetText(std::to_string(car.gear));
  // Distance() is scaled by a thousandth and shown with two decimals, so 1234 reads 1.23, with the
  // decimal sign left to FormatDecimal.
  if (txtDistance) txtDistance->SetText(platform::FormatDecimal(car.Distance() * 0.001, 2));
  if (txtScore) txtScore->SetText(racing::IntegerPart(car.score));

  const float fill = car.fuelSpeedUpAccTime * maxFuelSpeedUpAccTimeC;
  for (auto* gauge : {imgFuel1.get(), imgFuel2.get(), imgFuel3.get()})
    if (gauge) gauge->SetFillAmount(fill);

  if (gameMode == GameModeRk::Timer && txtGameModeTimerLeftTime) {
    // The rule ends the race at or below zero; the read-out never goes negative.
    txtGameModeTimerLeftTime->SetText(
        platform::FormatDecimal(std::max(car.gameModeTimerRunTime, 0.0f), 2));
  }
  if (car.isHighSpeed) {
    ShowHighSpeedRunTime();
    if (txtHighSpeed) txtHighSpeed->SetText(platform::FormatDecimal(car.highSpeedRunTime, 2));
  } else {
    HideHighSpeedRunTime();
  }
  if (car.isRunErrorRoad) {
    ShowErrorRoadRunTime();
    if (txtErrorRoadTime)
      txtErrorRoadTime->SetText(platform::FormatDecimal(car.errorRoadRunTime, 2));
  } else {
    HideErrorRoadRunTime();
  }
}

// A routine that shows 3, 2 and 1 for a real second each, then starts the race along with "GO".
platform::Routine PlayPanel::Play321() {
  // The routine keeps its own reference, so the vehicle it pauses here is the one it releases at
  // the end, even if playerCar changes meanwhile.
  platform::Ref<CarControllerLineRk> car = playerCar;
  if (car) car->isPaused = true;
  // With game time stopped, a wait on scaled time would not end, hence the real-time waits below.
  platform::Time::SetTimeScale(0);
  // A beep with each number and the engine ticking over under them; the
  // bike's own engine sound starts when the race does.
  ScreenLinks::startCountdownIdle();
  SetActive("img3", true);
  Anim321Scale(Obj("img3"));
  ScreenLinks::playCountdownBeep(false);
  co_await platform::WaitRealSeconds(1);
  SetActive("img3", false);
  SetActive("img2", true);
  Anim321Scale(Obj("img2"));
  ScreenLinks::playCountdownBeep(false);
  co_await platform::WaitRealSeconds(1);
  SetActive("img2", false);
  SetActive("img1", true);
  Anim321Scale(Obj("img1"));
  ScreenLinks::playCountdownBeep(false);
  co_await platform::WaitRealSeconds(1);
  // In later races the pause button works during the countdown; "GO" must not
  // set the race running behind the pause screen, so it waits for the HUD.
  if (GameMgrRk::GameState() != GameState::PLAY_PANEL)
    co_await platform::WaitUntil([] { return GameMgrRk::GameState() == GameState::PLAY_PANEL; });
  SetActive("img1", false);
  SetActive("imgGo", true);
  Anim321Scale(Obj("imgGo"));
  ScreenLinks::stopCountdownIdle();
  ScreenLinks::playCountdownBeep(true);
  // Undoes the two stops made at the top, the time scale and the vehicle's pause flag. After that
  // the routine lives one more second only to take "GO" away.
  platform::Time::SetTimeScale(1);
  PlayGameManagerRk::Instance().StartGame();
  if (car) car->isPaused = false;
  co_await platform::WaitRealSeconds(1);
  SetActive("imgGo", false);
}

void PlayPanel::Anim321Scale(platform::GameObject* tran) {
  if (!tran) return;
  // The target is relative to the current scale: a digit at 1 shrinks to 0.75, and a second run on
  // the same object would go on to 0.5625.
  platform::Tween::Scale(tran->transform(), tran->transform().localScale() * 0.75f, 1.0f)
      .SetRealTime();
}

// The value is 1 on press and 0 on release. The steering buttons share one input told apart by
// sign, so left sends -1 and right sends 1. Input without a vehicle is dropped.
void PlayPanel::BtnDownUp(platform::GameObject* go, float value) {
  if (!playerCar || !go) return;
  CarControllerLineRk& car = *playerCar;
  switch (KindOf(go->name)) {
    case InputKind::Gas:
      car.gasInput = value;
      break;
    case InputKind::Brake:
      car.brakeInput = value;
      break;
    case InputKind::Fuel:
      car.fuelInput = value;
      break;
    case InputKind::SteerLeft:
      car.SetSteerBtnInput(-value);
      break;
    case InputKind::SteerRight:
      car.SetSteerBtnInput(value);
      break;
    case InputKind::None:
      break;
  }
}

void PlayPanel::OnDownBtn(platform::GameObject* go) {
  BtnDownUp(go, 1);
}
void PlayPanel::OnUpBtn(platform::GameObject* go) {
  BtnDownUp(go, 0);
}

void PlayPanel::OnBtnClick(platform::GameObject* obj) {
  // Until the race has started, clicks are dropped here before the base class sees them. The held
  // buttons have their own listeners and do not pass through this check.
  if (!PlayGameManagerRk::isGameStarted) return;
  ScreenPanelBase::OnBtnClick(obj);
  const std::string& name = obj->name;
  if (name == "btnPause") {
    ShowPause();
  } else if (name == "btnCamera") {
    if (playerCar) playerCar->ChangeCamera();
  } else if (name == "btnReCar") {
    platform::Time::SetTimeScale(0);
    ScreenLinks::Run(ScreenLinks::showShopCarPanel);
  }
}

void PlayPanel::ShowPause() {
  ads::AdsManager::ShowBanner();
  if (playerCar) playerCar->isPaused = true;
  HidePanel();
  platform::Time::SetTimeScale(0);
  if (PausePanel::Instance) PausePanel::Instance->ShowPanel();
}

void PlayPanel::ShowLeftScore(int score) {
  ShowScore(Obj("txtScoreLeft"), score);
  ShowComboTime();
}

void PlayPanel::ShowRightScore(int score) {
  ShowScore(Obj("txtScoreRight"), score);
  ShowComboTime();
}

void PlayPanel::ShowTest() {
  ShowLeftScore(1000);
}

// Clones the given text object and animates the clone, so the original stays in place as the
// template and the starting point for later pop-ups. The clone rises for 2 s, fades over 3 s and
// is destroyed when the fade completes.
void PlayPanel::ShowScore(platform::GameObject* scoreTran, int score) {
  if (!scoreTran) return;
  platform::Transform* parent = scoreTran->transform().parent();
  platform::GameObject* pop = platform::Instantiate(*scoreTran, parent);
  auto& live = pops_[scoreTran->name == "txtScoreRight" ? 1 : 0];
  // Faded pop-ups leave empty references behind; they must go before counting, or the slots would
  // be worked out from pop-ups no longer on screen.
  std::erase_if(live, [](const platform::Ref<platform::GameObject>& p) { return !p; });
  // Counted before the new one is added: with none alive it starts at the template, with one 52
  // below, with two 104 below, and with three back at the template.
  const float slot = static_cast<float>(live.size() % kPopSlots);
  live.push_back(pop);
  const platform::Vec3 start =
      scoreTran->transform().localPosition() - platform::Vec3(0, slot * kPopSlot, 0);
  pop->transform().SetLocalPosition(start);
  pop->SetActive(true);
  auto* text = pop->GetComponent<platform::Text>();
  if (!text) return;
  text->SetText("+" + std::to_string(score));
  text->SetAlpha(1);
  platform::Tween::LocalMove(pop->transform(), start + platform::Vec3(0, kPopRise, 0), 2.0f)
      .SetRealTime();
  platform::Ref<platform::GameObject> popRef = pop;
  platform::Tween::Fade(*text, 0, 3.0f).SetRealTime().OnComplete([popRef] {
    if (popRef) platform::Destroy(popRef.get());
  });
}

void PlayPanel::ShowComboTime() {
  platform::Tween::Kill(std::to_string(doId - 1), false);
  SetShown(overTake.get(), true);
  if (imgComboTime) imgComboTime->SetFillAmount(1);
  const int count = playerCar ? playerCar->overtakeCount : 0;
  // The label is one above the vehicle's count, so a count of 0 shows "X1".
  SetText("txtCombo", "X" + std::to_string(count + 1));
  if (imgComboTime) {
    platform::Ref<platform::GameObject> group = overTake;
    platform::Tween::Fill(*imgComboTime, 0, kComboSeconds)
        .SetRealTime()
        .SetId(doId)
        .OnComplete([group] {
          if (group) SetShown(group.get(), false);
        });
  }
  ++doId;
}

void PlayPanel::ShowAddTime() {
  SetShown(addTime.get(), true);
  addTimeShownAt_ = platform::Time::realtimeSinceStartup();
  // Cancels a hide still waiting from an earlier pickup, so the new one gets its full hold.
  addTimeHidePending_ = false;
}
void PlayPanel::HideAddTime() {
  // The badge goes once it has been up for its hold; the frame step hides it.
  addTimeHidePending_ = true;
  HoldAddTime();
}
void PlayPanel::ShowHighSpeedRunTime() {
  SetShown(highSpeedRunTime.get(), true);
}
void PlayPanel::HideHighSpeedRunTime() {
  SetShown(highSpeedRunTime.get(), false);
}
void PlayPanel::ShowErrorRoadRunTime() {
  SetShown(errorRoadRunTime.get(), true);
}
void PlayPanel::HideErrorRoadRunTime() {
  SetShown(errorRoadRunTime.get(), false);
}

}  // namespace bike
