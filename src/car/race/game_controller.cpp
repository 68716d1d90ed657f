/*
 * Runs one race from the player's set-up to the results and a possible continue. InitPlayer copies
 * the chosen car's figures and ends in a countdown, whose callback starts the clock and the
 * traffic spawner. From then on GameUpdate turns the car's speed and position into score, fuel,
 * distance and mode rules, while ChangeCameraPosition eases the camera towards targets GameUpdate
 * has set. A crash goes through CarCollisionOver to EndRace, and GetLife leads back to the
 * countdown with score and counts kept. Settings, saved progress and sounds are reached through
 * the callbacks in CarRace(), most of which are tested before use.
 */
#include "car/race/game_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "car/race/car_parts.h"
#include "car/race/game_play.h"
#include "car/race/input_system.h"
#include "car/race/line_car_control.h"
#include "car/race/race_cameras.h"
#include "car/race/road.h"
#include "car/race/traffic.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/time/time.h"
#include "racing/replay/replay_session.h"
#include "racing/sound_cues.h"

namespace car {

using platform::Vec3;

namespace {
RaceScreens& Screens() {
  return RaceScreens::Current();
}

template <class T>
T Lerp(T a, T b, float k) {
  // The clamp means a long frame lands on b instead of overshooting it.
  return a + (b - a) * std::clamp(k, 0.0f, 1.0f);
}
}  // namespace

float GameController::SinceStart() const {
  // RunCountdown resets starTime, so after a continue this counts from the new start, not from the
  // start of the race.
  return static_cast<float>(platform::Time::time()) - starTime;
}

namespace {
// Indexed by the Ach value, so the order must match that enum. The names also form the keys, so
// changing one changes the achievement it refers to.
constexpr const char* kAchievementNames[] = {"Around the World", "Undeath", "On Fire",
                                             "Coffee Break"};
}  // namespace

bool GameController::Earned(Ach achievement, int tier) {
  // A three-state cache: negative means not asked yet, 0 not earned, 1 earned. Tiers count from 1,
  // hence the - 1. The callback is thus asked once per tier, though callers check on every step.
  signed char& known = known_[static_cast<int>(achievement)][tier - 1];
  if (known < 0) {
    RaceContext& c = CarRace();
    const std::string key = AchievementKey(kAchievementNames[static_cast<int>(achievement)], tier);
    known = c.achievementEarned && c.achievementEarned(key) ? 1 : 0;
  }
  return known == 1;
}

void GameController::Earn(Ach achievement, int tier) {
  if (Earned(achievement, tier)) return;
  // Marked before the callback runs, so callers may repeat Earn on every step past a threshold and
  // it is reported once.
  known_[static_cast<int>(achievement)][tier - 1] = 1;
  RaceContext& c = CarRace();
  if (c.earnAchievement)
    c.earnAchievement(AchievementKey(kAchievementNames[static_cast<int>(achievement)], tier));
}

void GameController::Tip(RaceTip tip, TStype type) {
  RaceContext& c = CarRace();
  // takeFirstTip decides whether the tip is still due, which lets callers ask again on every step.
  if (c.takeFirstTip && c.takeFirstTip(tip)) Screens().CreateFristTs(type);
}

// --- set-up -------------------------------------------------------------------------

void GameController::InitPlayer() {
  LineCarControl* car = lineCarControl.get();
  if (!car) return;
  const RaceContext& c = CarRace();
  car->MaxSpeed = c.car.maxSpeed;
  car->Brake = c.car.brake;
  car->Acc = c.car.acc;
  car->Fuel = std::max(0.0f, c.car.fuel);
  // The starting fuel is also the ceiling for the refill in GameUpdate.
  full = car->Fuel;
  car->acc = car->Acc;

  if (car->backCamera) {
    if (c.setMirror) c.setMirror(*car->backCamera);
    car->backCamera->SetActive(c.useMirrors);
  }

  GamePlay* play = gamePlay.get();
  // The position in this list is the camera view number. View 2 belongs to the scene, not the car,
  // and stays empty without a GamePlay.
  cameraParent = {car->cameraFollow1, car->cameraFollow2,
                  play ? play->CameraFollow3 : platform::Ref<platform::GameObject>(),
                  car->cameraFollow3};
  currentCameraParentIndex = car->isspee ? 0 : std::clamp(c.cameraType, 0, 3);
  tran = cameraParent[static_cast<std::size_t>(currentCameraParentIndex)];
  car->SetCarConfig(currentCameraParentIndex);

  if (play) follow3 = play->follow;

  Screens().UpdateImgFull(car->Fuel);
  Screens().SetDefController();
  Screens().ShowTimeDisplay(mode == RaceMode::Timer);
  if (mode == RaceMode::Timer) Screens().SetTimeAttention(false);

  if (car->collider) car->collider->isTrigger = false;
  car->useFull = false;

  if (InputSystem* input = InputSystem::Instance.get()) input->lineCarControl = car;
  if (StartCameraAni* intro = car->startCameraAni.get()) {
    // With an intro the countdown waits for it to finish; without one it starts at once.
    intro->onFinished = [this] { StartGame(); };
    intro->StartAni(currentCameraParentIndex);
  } else {
    StartGame();
  }

  // Only z is updated later, so the spawner keeps the car's starting x and height and does not
  // swerve with it.
  spawnParentTemp = car->transform()->position();
  if (play && play->TirggerScoreCar) {
    play->TirggerScoreCar->transform().SetParent(car->transform(), false);
    play->TirggerScoreCar->transform().SetLocalPosition({0, 1, 0});
  }
}

void GameController::RunCountdown(bool showInfo) {
  ++countdowns_;
  Screens().Pause();
  // The controller lives as long as its scene's GamePlay; a countdown that
  // outlives it (a scene change mid-count) finds no race and does nothing.
  GameController* self = this;
  Screens().ShowCountdown([self, showInfo] {
    // Compares the pointer before anything is read through it, since self may be gone by now.
    if (LiveRace() != self) return;
    self->start = true;
    self->starTime = static_cast<float>(platform::Time::time());
    // Traffic is switched on only when the count ends.
    if (SpawnParent* spawner = self->spawnParent.get()) spawner->SetEnabled(true);
    Screens().Resume();
    if (showInfo) Screens().ShowInfoPanel();
  });
}

void GameController::StartGame() {
  RunCountdown(false);
}

// --- every physics step --------------------------------------------------------------

void GameController::CheckSpeed(float dt) {
  // Two timers run at high speed: highSpeedAll adds up over the race for the results,
  // highSpeedOnce restarts whenever the car drops below HighSpeed. Two seconds at high speed earn
  // 100 points; the same time at middle speed earns 60.
  const float kmh = lineCarControl->CurrentSpeed;
  if (kmh >= HighSpeed) {
    Tip(RaceTip::HighSpeed, TStype::HighSpeed);
    highSpeedAll += dt;
    highSpeedOnce += dt;
    Screens().ShowOrHideHighSpeed(true);
    Screens().UpdateHighSpeed(highSpeedOnce);
    score += 50 * dt;
    Screens().UpdateScore(score);
    return;
  }
  if (kmh >= MiddleSpeed) {
    score += 30 * dt;
    Screens().UpdateScore(score);
  }
  highSpeedOnce = 0;
  Screens().ShowOrHideHighSpeed(false);
}

void GameController::GameUpdate() {
  LineCarControl* car = lineCarControl.get();
  if (!car) return;
  // The nitro held, whoever holds it (keys, the HUD, the autopilot), as the
  // race reads it: a replay records and replays it here. The pedals and the
  // steering ride along unchanged, so that the recording's samples stay alike.
  const InputSystem* input = InputSystem::Instance.get();
  // Channel order is throttle, handbrake, nitro, steering. A recording depends on it, and index 2
  // below must stay the nitro.
  float held[racing::replay::kDriveChannels] = {
      input ? input->speerInput : 0, input ? static_cast<float>(input->handBrake) : 0,
      useFull ? 1.0f : 0.0f, input ? input->steerInput : 0};
  racing::replay::Session::Get().Drive(held);
  // Only the nitro is read back. CarFull runs on a change, not on every step the button is held.
  if ((held[2] != 0) != useFull) {
    useFull = held[2] != 0;
    CarFull(useFull);
  }
  const float dt = platform::Time::deltaTime();
  CheckSpeed(dt);

  if (overtake) {
    overtaketime -= dt;
    // A new overtake sets 3 seconds, so the bar starts at 0.99 and is at 0.495 halfway through.
    Screens().SetComboFill(overtaketime * 0.33f);
    if (overtaketime <= 0) {
      // The idle count is 1, not 0, so the first overtake after a lapse counts as 2.
      overtakeComboCount = 1;
      overtake = false;
      Screens().ShowOrHideOverTake(false, 1);
    }
  }

  const Vec3 carPos = car->transform()->position();
  GamePlay* play = gamePlay.get();
  if (play && play->CameraFollow3) {
    // Only z tracks the car; x and y stay as GamePlay set them, so this camera does not move
    // sideways with the car.
    follow3.z = carPos.z - play->follow.z;
    play->CameraFollow3->transform().SetPosition(follow3);
  }
  if (SpawnParent* spawner = spawnParent.get()) {
    spawnParentTemp.z = carPos.z;
    spawner->transform()->SetPosition(spawnParentTemp);
  }

  // Burning uses 1 unit of fuel a second and the refill gives back 0.1, so a second of nitro takes
  // ten to recover. The camera values set here are only targets, which ChangeCameraPosition eases
  // to.
  if (useFull && car->Fuel > 0) {
    car->Fuel -= dt;
    Screens().UpdateImgFull(car->Fuel);
    cameraTempPos.z = -2;
    camerafieldOfViewTarget = 80;
  } else if (useFull) {
    cameraTempPos.z = 0;
    camerafieldOfViewTarget = 60;
  } else {
    cameraTempPos.z = 0;
    camerafieldOfViewTarget = 60;
    car->Fuel = std::min(full, car->Fuel + 0.1f * dt);
    Screens().UpdateImgFull(car->Fuel);
  }

  UpdateDistanceAndSomeThing(dt);
  Screens().UpdateCurrentSpeed(car->CurrentSpeed);
}

void GameController::UpdateDistanceAndSomeThing(float dt) {
  GamePlay* play = gamePlay.get();
  const float originZ = play ? play->transform()->position().z : 0.0f;
  // Measured along z from the GamePlay object. The achievement limits use these raw units, while
  // the distance shown is a thousandth: 5000 becomes 5.
  const float d = lineCarControl->transform()->position().z - originZ;
  if (d > 5000) {
    Earn(Ach::AroundTheWorld, 1);
    if (d > 15000) {
      Earn(Ach::AroundTheWorld, 2);
      if (d > 20000) Earn(Ach::AroundTheWorld, 3);
    }
  }
  distance = d * 0.001f;
  if (mode == RaceMode::Timer) UpdateTime(dt);
  if (mode == RaceMode::Two) CheckErrorRoad(dt);
  Screens().UpdateDistance(distance);
}

void GameController::UpdateTime(float dt) {
  // Before the clock runs and after the race has ended the countdown holds.
  if (!start || crashed_) return;
  const float since = SinceStart();
  // Each tier is tried only once the one before is earned, so one step grants at most one. At 130
  // s with none earned, tier 1 comes on this step and tier 2 on the next.
  if (!Earned(Ach::CoffeeBreak, 1)) {
    if (since > 80) Earn(Ach::CoffeeBreak, 1);
  } else if (!Earned(Ach::CoffeeBreak, 2)) {
    if (since > 120) Earn(Ach::CoffeeBreak, 2);
  } else if (!Earned(Ach::CoffeeBreak, 3)) {
    if (since > 150) Earn(Ach::CoffeeBreak, 3);
  }

  // While addTime is set the clock climbs by five seconds per real second and does not run down.
  // Subtracting 1 instead of zeroing the timer keeps the remainder.
  if (addTime) {
    timer += 5 * dt;
    if (timer >= 1) {
      time += 1;
      timer -= 1;
      Screens().SetTimeText(time);
    }
    return;
  }
  // Out of time the race goes on until a crash: the clock holds at 0 and each
  // further second stores the score again, so the Timer best keeps what the
  // car scores on borrowed time even if the crash never comes.
  timer -= dt;
  if (timer <= 0) {
    timer = 1;
    if (time > 0) time -= 1;
    Screens().SetTimeText(time);
    if (time <= 0) CarTimeOver();
  }
}

void GameController::CheckErrorRoad(float dt) {
  // In this mode x below -1 counts as the wrong side. The total goes to the results, while the
  // single stretch resets as soon as the car is back.
  onErrorRoad = lineCarControl->transform()->position().x < -1;
  if (onErrorRoad) {
    Tip(RaceTip::ErrorRoad, TStype::ErrorRoad);
    onErrorRoadAllTime += dt;
    onErrorRoadOnceTime += dt;
  } else {
    onErrorRoadOnceTime = 0;
  }
  Screens().UpdateErrorRoad(onErrorRoadOnceTime);
}

// --- events ---------------------------------------------------------------------------

void GameController::OverTake(bool isRight) {
  LineCarControl* car = lineCarControl.get();
  // Passing a car below HighSpeed earns nothing and does not extend a combo.
  if (!car || car->CurrentSpeed < HighSpeed) return;
  Tip(RaceTip::OverTake, TStype::OverTake);
  if (CarRace().playSound) CarRace().playSound("CC");
  racing::SoundCues::Post(racing::SoundCue::NearMiss);
  miss += 1;
  if (miss >= 30) {
    Earn(Ach::Undeath, 1);
    if (miss >= 50) {
      Earn(Ach::Undeath, 2);
      if (miss >= 80) Earn(Ach::Undeath, 3);
    }
  }
  // Must be tested before the flag is set below, because it tells whether an earlier overtake is
  // still running.
  if (overtake) Tip(RaceTip::OverTakeCombo, TStype::OverTakeCombo);
  overtake = true;
  overtaketime = 3;
  overtakeComboCount += 1;
  bestCombo_ = std::max(bestCombo_, overtakeComboCount);
  // After a lapse the count goes from 1 to 2 and pays 200, the next overtake within 3 seconds pays
  // 300, and so on.
  const int points = overtakeComboCount * 100;
  // Equality is enough, as the count rises by one at a time and cannot skip a value.
  if (overtakeComboCount == 10) Earn(Ach::OnFire, 1);
  if (overtakeComboCount == 30) Earn(Ach::OnFire, 2);
  if (overtakeComboCount == 50) Earn(Ach::OnFire, 3);
  Screens().ShowOrHideOverTake(true, overtakeComboCount);
  Screens().ShowOverTakeScore(isRight, "+" + std::to_string(points));
  score += static_cast<float>(points);
}

void GameController::CarCollisionOver(platform::GameObject* obj) {
  LineCarControl* car = lineCarControl.get();
  if (car) {
    if (car->leftSkid) car->leftSkid->StopAuido();
    for (LineWheel* w : {car->leftSkid.get(), car->rightSkid.get()})
      if (w) w->emitting = false;
    if (car->light) car->light->SetActive(false);
  }
  RaceContext& c = CarRace();
  if (c.stopLoopSound) c.stopLoopSound();
  // The score is stored at the crash, before any continue; a later crash in the same race stores
  // the higher total again.
  if (c.storeBestScore && mode != RaceMode::No) c.storeBestScore(mode, static_cast<int>(score));
  if (obj)
    if (PoolW* pool = PoolW::Instance.get()) pool->HideAICar(obj);
  if (car) car->CollisionOver();
  EndRace(obj);
}

void GameController::EndRace(platform::GameObject*) {
  // Stops the Timer clock in UpdateTime until GetLife clears it.
  crashed_ = true;
  RaceContext& c = CarRace();
  c.over = true;
  RaceOver args;
  args.mode = mode;
  args.score = static_cast<int>(score);
  args.distance = distance;
  args.miss = miss;
  args.highSpeedAll = highSpeedAll;
  args.onErrorRoadAllTime = onErrorRoadAllTime;
  lastOver_ = args;

  const float ran = SinceStart();
  // Offers a locked car after two short runs in a row, such as 25 s and then 20 s. A lastGameTime
  // of 0 means there is no earlier run to compare. Car 3 is preferred, and 7 is offered only when
  // 3 is already unlocked.
  if (c.lastGameTime != 0 && c.lastGameTime <= 30 && ran <= 30 && c.carCount >= 8 && c.carLocked) {
    if (c.carLocked(3))
      c.showCar3 = true;
    else if (c.carLocked(7))
      c.showCar7 = true;
  }
  // Runs over 45 s or with at least 2000 points count towards the rating prompt; the third sets
  // it, unless it has been shown.
  if (ran > 45 || args.score >= 2000) c.showOverRateNum += 1;
  if (!(c.rateShowed && c.rateShowed()) && c.showOverRateNum > 2) c.showRate = true;
  // Written after the check above, which needs the previous run's length.
  c.lastGameTime = ran;
  Screens().ShowResults(args);
}

void GameController::CarTimeOver() {
  // Only marks the time as up and saves the score; the race goes on until the car crashes.
  timeOver_ = true;
  RaceContext& c = CarRace();
  if (c.storeBestScore) c.storeBestScore(RaceMode::Timer, static_cast<int>(score));
}

void GameController::GetLife() {
  LineCarControl* car = lineCarControl.get();
  if (car) car->GetLife();
  crashed_ = false;
  Screens().HideResults();
  // Passing true brings the info panel back when the count ends.
  RunCountdown(true);
}

void GameController::CarFull(bool b) {
  LineCarControl* car = lineCarControl.get();
  if (!car) return;
  if (b) {
    // A second press while it burns (two inputs held at once) raises nothing.
    if (car->useFull) return;
    // On an empty tank a press changes nothing, so useFull on the car means that a burn really
    // started.
    if (car->Fuel > 0) {
      car->useFull = true;
      if (car->fullAudioSource && !CarRace().mute) car->fullAudioSource->Play();
      car->MaxSpeed += 20;
      if (car->flame) car->flame->SetActive(true);
    }
    return;
  }
  if (car->fullAudioSource) car->fullAudioSource->Stop();
  if (car->flame) car->flame->SetActive(false);
  // Takes off the 20 added by the press. A release after a press on an empty tank, which added
  // nothing, leaves MaxSpeed alone.
  if (car->useFull && car->Fuel > 0) car->MaxSpeed -= 20;
  car->useFull = false;
  car->full = 0;
}

void GameController::CarHorn() {
  if (LineCarControl* car = lineCarControl.get()) car->OpenOrCloseFontLight();
  if (CarRace().playSound) CarRace().playSound("Car_Horn2");
  racing::SoundCues::Post(racing::SoundCue::Horn);
}

namespace {
// Views 0 and 1 swap with each other; 2 leads to 3 and 3 to 0. No view leads to 2, so it is
// reached only by setting it directly.
int NextCamera(int index) {
  int next = 0;
  switch (index) {
    case 0:
      next = 1;
      break;
    case 1:
      next = 0;
      break;
    case 2:
      next = 3;
      break;
    default:
      next = 0;
      break;  // view 3 has no next anchor: back to the first
  }
  return next;
}
}  // namespace

void GameController::SetCameraParent() {
  SetCameraParent(NextCamera(currentCameraParentIndex));
}

void GameController::SwitchView() {
  // Moves the camera's anchor only. Unlike SetCameraParent, it leaves currentCameraParentIndex and
  // the car's configuration alone.
  const int next = NextCamera(ViewIndex());
  if (next >= static_cast<int>(cameraParent.size())) return;
  viewCameraIndex_ = next;
  tran = cameraParent[static_cast<std::size_t>(next)];
}

void GameController::SetCameraParent(int index) {
  if (index < 0 || index >= static_cast<int>(cameraParent.size())) return;
  currentCameraParentIndex = index;
  // The anchor comes from ViewIndex(), while the car is configured for index, so the two may
  // differ.
  tran = cameraParent[static_cast<std::size_t>(ViewIndex())];
  if (LineCarControl* car = lineCarControl.get()) car->SetCarConfig(index);
}

// --- every frame, late ------------------------------------------------------------------

void GameController::ChangeCameraPosition() {
  LineCarControl* car = lineCarControl.get();
  if (!car || !car->cameraContnier || !tran) return;
  if (car->sliding()) return;  // the crash holds the camera where it was
  platform::Transform& rig = car->cameraContnier->transform();
  // After a view change one frame only reparents the rig. The following frames ease its local
  // offset to zero, so the camera glides to the new anchor.
  if (rig.parent() != &tran->transform()) {
    rig.SetParent(&tran->transform(), true);
    return;
  }
  const float dt = platform::Time::deltaTime();
  // At 60 frames a second a sixth of the remaining offset goes each frame. The clamp is needed for
  // slerp, which does not limit its factor as Lerp above does.
  const float k = std::clamp(10 * dt, 0.0f, 1.0f);
  rig.SetLocalPosition(Lerp(rig.localPosition(), Vec3(0, 0, 0), k));
  rig.SetLocalRotation(glm::slerp(rig.localRotation(), platform::Quat(1, 0, 0, 0), k));
  // Only the driver's view shows the nitro's pull-back and wider angle. At 60 frames a second the
  // first step from 60 towards 80 gives 61.
  if (ViewIndex() == 1 && car->carCamera) {
    t = 3 * dt;
    platform::Transform& cam = car->carCamera->gameObject()->transform();
    cam.SetLocalPosition(Lerp(cam.localPosition(), cameraTempPos, t));
    car->carCamera->fieldOfView = Lerp(car->carCamera->fieldOfView, camerafieldOfViewTarget, t);
  }
}

}  // namespace car
