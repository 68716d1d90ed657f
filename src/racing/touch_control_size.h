#pragma once
// The race HUD's on-screen controls at the size the player chose in the
// display settings. Each control grows about the screen corner (or edge) it
// is anchored to, together with its labels, icons and gauges, so a cluster in
// a corner stays in that corner and the gaps between its buttons grow with
// it. The change is made on the layout itself (positions, sizes, font sizes),
// so hit-testing and the canvas's UI-scale fitting see the controls as drawn.
// The setting is read every frame (one comparison), so a change shows at once.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class GameObject;
}

namespace racing {

class TouchControlSize : public platform::Component {
 public:
  // The controls, by their objects' names under this object (inactive ones
  // included). Every control needs a point anchor.
  std::vector<std::string> controls;

  void OnFrame() override;
  // Sizes every control at percent of its size as laid out.
  void Apply(int percent);

 private:
  struct Base {
    platform::GameObject* object;
    platform::Vec2 position, size;
    int fontSize;  // 0 where the object has no text
  };
  void Collect();
  void Record(platform::GameObject* go);

  std::vector<Base> bases_;  // each control and everything under it
  bool collected_ = false;
  int applied_ = 100;
};

// Adds the sizer to hud, for the controls named.
TouchControlSize* AddTouchControlSize(platform::GameObject* hud, std::vector<std::string> controls);

}  // namespace racing
