#include "bike/audio/i_audio_manager.h"

#include "bike/audio/audio_manager_in_play_rk.h"
#include "bike/race/race_screens.h"
#include "bike/screens/base_panel.h"
#include "bike/screens/screen_links.h"

namespace bike {

void IAudioManager::BecomeCurrent() {
  Instance = this;
  InstallSoundLinks();
}

void InstallSoundLinks() {
  // The links look the manager up on every call, so that each scene's own
  // manager answers and a scene without one stays silent.
  ScreenPanelBase::SetClickSound([](platform::GameObject* obj) {
    if (IAudioManager* manager = IAudioManager::Instance.get()) manager->OnBtnClick(obj);
  });
  SetNearMissSound([] {
    if (AudioManagerInPlayRk* manager = AudioManagerInPlayRk::Instance.get())
      manager->PlayNearMiss();
  });
  ScreenLinks::playLockTickingAudio = [] {
    if (AudioManagerInPlayRk* manager = AudioManagerInPlayRk::Instance.get())
      manager->PlayLockTickingAudio();
  };
  ScreenLinks::stopLockTickingAudio = [] {
    if (AudioManagerInPlayRk* manager = AudioManagerInPlayRk::Instance.get())
      manager->StopLockTickingAudio();
  };
}

}  // namespace bike
