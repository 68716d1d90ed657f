#pragma once
// The title screen until the full menu, garage and map screens arrive: pick a
// motorbike you own, a map you have unlocked and a race mode, then ride.
// The race's menu button comes back here too (build index 1 is this screen).

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class Text;
class Button;
}  // namespace platform

namespace bike {

class TitleMenu : public platform::Component {
 public:
  // Build index of the race scene of the current map.
  static int RaceSceneIndex();

  void OnStart() override;
  void OnFrame() override;
  void OnDestroyed() override;

  // Steps through owned motorbikes, unlocked maps and the four modes.
  void StepBike(int direction);
  void StepMap(int direction);
  void StepMode(int direction);
  void Play();
  void Refresh();

 private:
  platform::Text* FindText(const char* name) const;
  int backListener_ = -1;
  double shownAt_ = -1;  // real time the autopilot first saw the menu
  bool autopilotRode_ = false;
};

}  // namespace bike
