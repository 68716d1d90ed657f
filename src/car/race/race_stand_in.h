#pragma once
// A race to look at until the car race proper exists: the current car drives
// down the chosen map's road among traffic, the arrow keys change lanes and
// Escape goes back to the first scene and
// C changes the camera view. It is the scene's race controller, so
// the start-up's continue reward finds it.

#include <vector>

#include "car/race/game_controller.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace car {

class RaceStandIn : public GameController {
 public:
  platform::Ref<platform::GameObject> player;
  platform::Ref<platform::GameObject> camera;  // hangs on the anchor of the chosen view
  std::vector<platform::Ref<platform::GameObject>> roadPieces;
  std::vector<platform::Ref<platform::GameObject>> traffic;
  platform::Ref<platform::Text> txtSpeed;
  platform::Ref<platform::Text> txtMap;
  int mapId = 0;
  std::vector<float> lanes;
  float pieceLength = 60;
  float trafficSpeed = 16;   // metres per second
  float cruiseShare = 0.6f;  // of the car's top speed

  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;
  void GetLife() override {}

  float speed() const { return speed_; }
  float distance() const { return distance_; }

 private:
  bool BlockedAhead(int lane) const;
  // Hangs the camera on the player's anchor of view 0..3 (2 is the cockpit).
  void UseView(int view);
  int view_ = 0;
  int lane_ = 1;
  float x_ = 0;
  float speed_ = 0;  // metres per second
  float distance_ = 0;
};

}  // namespace car
