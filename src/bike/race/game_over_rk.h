#pragma once
// The end rule of the race mode, applied every frame: a crash opens the crash
// screen; in the Timer mode an empty timer opens the continue offer at once.

#include "bike/catalogue/enums_rk.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace bike {

class CarControllerLineRk;

class GameOverRk : public platform::Component {
 public:
  GameModeRk gameMode = GameModeRk::One;
  platform::Ref<CarControllerLineRk> playerCar;

  void OnStart() override;
  void OnFrame() override;

  // How often each end fired this race (reports and tests).
  int brokenShown() const { return brokenShown_; }
  int continueShown() const { return continueShown_; }

 private:
  void ShowBroken();
  int brokenShown_ = 0;
  int continueShown_ = 0;
};

}  // namespace bike
