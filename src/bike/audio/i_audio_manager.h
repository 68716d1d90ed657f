#pragma once
// The scene's sound manager as the screens see it: whichever manager the
// loaded scene holds (menu or race) registers itself here when created, and
// every button click of the panel framework goes to it. With none in the
// scene, clicks are silent.

#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
}

namespace bike {

class IAudioManager : public platform::Component {
 public:
  // The current scene's manager; null once its scene has gone.
  static inline platform::Ref<IAudioManager> Instance;

  virtual void OnBtnClick(platform::GameObject* /*obj*/) {}
  virtual void ShowPanel() {}
  virtual void PlayReward() {}

 protected:
  // Makes this manager the current one and routes the screens' and the race's
  // sound requests to the managers.
  void BecomeCurrent();
};

// Connects the panel framework's click sound, the race's near-miss sound and
// the continue offer's clock to the current managers. Safe to call again.
void InstallSoundLinks();

}  // namespace bike
