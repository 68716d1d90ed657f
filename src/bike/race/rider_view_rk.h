#pragma once
// The rider's own view: from the camera inside, the player sees the bike's
// cockpit (handlebar, gloves, instruments) instead of the inside of the
// rider; from behind, the whole rider and no cockpit.

#include <vector>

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
  // Parts of the bike that would wall off the road from the rider's eye (a
  // touring or sport windscreen, dark and opaque as drawn): hidden from inside.
  std::vector<platform::Ref<platform::GameObject>> outsideOnly;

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
