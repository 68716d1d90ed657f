#pragma once
// Small helpers shared by both variants.

#include "platform/core/game_object.h"

namespace app {

struct HelpRk {
  static constexpr float kmh2ms = 0.2777778f;  // kilometres per hour to metres per second
  static constexpr float ms2kmh = 3.6f;
};

struct Help {
  template <class T>
  static T* GetOrCreateComponent(platform::GameObject* go) {
    return go->GetOrAddComponent<T>();
  }
};

}  // namespace app
