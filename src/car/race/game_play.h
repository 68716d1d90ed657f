#pragma once
// The race scene's set-up: places the player's car, creates the race
// controller and drives it from the physics step and the late frame.

#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
}

namespace car {

class GameController;
class SpawnParent;

class GamePlay : public platform::Component {
 public:
  static inline platform::Ref<GamePlay> Instance;

  bool openAiCarLight = false;
  platform::Ref<SpawnParent> spawnParent;
  platform::Ref<platform::GameObject> CameraFollow3;
  platform::Vec3 follow{0, 0, 8.05f};
  platform::Ref<platform::GameObject> TirggerScoreCar;

  // The live race controller: where the variant keeps GameController until
  // the catalogue's race state holds it.
  std::unique_ptr<GameController> controller;

  GamePlay();
  GamePlay(const GamePlay& other);
  ~GamePlay() override;

  void OnCreated() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override;
  void OnDestroyed() override;

  bool setUp() const { return setUp_; }

 private:
  bool setUp_ = false;
};

// The live race's controller, or null.
GameController* LiveRace();

}  // namespace car
