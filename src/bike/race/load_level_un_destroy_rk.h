#pragma once
// Keeps its object across scene loads; the first one wins, later arrivals
// destroy their own object.

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
}

namespace bike {

class LoadLevelUnDestroyRk : public platform::Component {
 public:
  static inline platform::Ref<platform::GameObject> Instance;

  void OnCreated() override;
};

}  // namespace bike
