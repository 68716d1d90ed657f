#pragma once
// The rider's own view: from the camera inside, the player sees the bike's
// cockpit (handlebar, gloves, instruments) instead of the inside of the
// rider; from behind, the whole rider and no cockpit.

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
}

namespace bike {

class RiderViewRk : public platform::Component {
 public:
  platform::Ref<platform::GameObject> cockpit;  // shown only from inside
  platform::Ref<platform::GameObject> rider;    // hidden from inside

  // Whether the camera sits inside, as the last frame saw it.
  bool inside() const { return inside_; }

  void OnStart() override;
  void OnLateFrame() override;

 private:
  bool Racing() const;
  void Apply(bool inside);
  bool inside_ = false;
};

}  // namespace bike
