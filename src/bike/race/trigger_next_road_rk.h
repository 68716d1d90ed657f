#pragma once
// A road segment's trigger: when the player rides through it, the road
// recycles one segment. It hides itself until its segment is moved again, so
// it fires once per lap of the ring.

#include "platform/core/component.h"

namespace bike {

class TriggerNextRoadRk : public platform::Component {
 public:
  void OnTriggerEnter(platform::Collider& other) override;
};

}  // namespace bike
