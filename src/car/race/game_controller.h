#pragma once
// The race controller of one car race: score, distance, the overtake combo,
// high-speed and wrong-side time, the Timer mode's countdown, the in-race
// achievements, the camera anchors, the end of the race and its continue.

#include <vector>

#include "car/race/race_context.h"
#include "car/race/race_screens.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
}

namespace car {

class LineCarControl;
class SpawnParent;
class GamePlay;

class GameController {
 public:
  static constexpr float HighSpeed = 100;   // km/h
  static constexpr float MiddleSpeed = 60;  // km/h

  bool start = false;
  bool over = false;
  float score = 0;
  float distance = 0;
  float highSpeedAll = 0;
  bool useFull = false;
  int time = 60;
  bool addTime = false;
  float timer = 1;
  int miss = 0;
  bool overtake = false;
  int overtakeComboCount = 1;
  float overtaketime = 0;
  bool onErrorRoad = false;
  float onErrorRoadAllTime = 0;
  float onErrorRoadOnceTime = 0;
  platform::Ref<SpawnParent> spawnParent;
  platform::Ref<LineCarControl> lineCarControl;
  std::vector<platform::Ref<platform::GameObject>> cameraParent;
  platform::Ref<platform::GameObject> tran;
  float highSpeedOnce = 0;
  platform::Vec3 follow3{0, 0, 0};
  platform::Vec3 spawnParentTemp{0, 0, 0};
  int currentCameraParentIndex = 0;
  float starTime = 0;
  float full = 0;
  platform::Vec3 cameraTempPos{0, 0, 0};
  float camerafieldOfViewTarget = 75;
  float t = 0;

  // The race's mode and the scene's GamePlay (the origin of the distance).
  RaceMode mode = RaceMode::One;
  platform::Ref<GamePlay> gamePlay;

  void InitPlayer();
  void StartGame();
  void GameUpdate();
  void ChangeCameraPosition();
  void OverTake(bool isRight);
  void CarCollisionOver(platform::GameObject* obj);
  void GetLife();
  void CarFull(bool b);
  void CarHorn();
  void SetCameraParent();
  void SetCameraParent(int index);
  // Watching a replay: the watcher's camera key shows the next view without
  // the race hearing of it (the car drives by the race's camera).
  void SwitchView();
  // The camera shown: the watcher's, once chosen, else the race's own.
  int ViewIndex() const {
    return viewCameraIndex_ >= 0 ? viewCameraIndex_ : currentCameraParentIndex;
  }
  void CarTimeOver();

  // Overtakes that scored, and the combo's best count in this race (report).
  int bestCombo() const { return bestCombo_; }
  bool crashed() const { return crashed_; }
  bool timeOver() const { return timeOver_; }
  const RaceOver& lastOver() const { return lastOver_; }
  int countdowns() const { return countdowns_; }

 private:
  int viewCameraIndex_ = -1;
  void CheckSpeed(float dt);
  void UpdateDistanceAndSomeThing(float dt);
  void UpdateTime(float dt);
  void CheckErrorRoad(float dt);
  // The in-race achievements, each tier looked up in the profile once per
  // race and remembered: the checks run every physics step.
  enum class Ach { AroundTheWorld, Undeath, OnFire, CoffeeBreak, Count };
  void Earn(Ach achievement, int tier);
  bool Earned(Ach achievement, int tier);
  void Tip(RaceTip tip, TStype type);
  void RunCountdown(bool showInfo);
  void EndRace(platform::GameObject* obj);
  float SinceStart() const;

  signed char known_[static_cast<int>(Ach::Count)][3] = {
      {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}, {-1, -1, -1}};
  int bestCombo_ = 1;
  bool crashed_ = false;
  bool timeOver_ = false;
  int countdowns_ = 0;
  RaceOver lastOver_;
};

}  // namespace car
