#pragma once
// The race scene's component: runs the race set-up when the scene is created
// and owns the race's routines (traffic, traffic hold, pickups).

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/routine/routine.h"

namespace bike {

class PlayGameManagerRk;

class GameUpdateRk : public platform::Component {
 public:
  static inline platform::Ref<GameUpdateRk> Instance;

  PlayGameManagerRk* playGameManager = nullptr;

  void OnCreated() override;
  // Starts the race's routines (at "GO").
  void StartGame();
  bool started() const { return started_; }

 private:
  bool started_ = false;
};

}  // namespace bike
