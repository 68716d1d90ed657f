/*
 * Joins sound requests from the screens and the race to whichever manager is current. Button
 * clicks go through the general IAudioManager instance, while near misses, the clock, the
 * countdown and the results jingle go to the race's own manager. Each link checks for null first,
 * so a request without a manager is dropped.
 */
#include "bike/audio/i_audio_manager.h"

#include "bike/audio/audio_manager_in_play_rk.h"
#include "bike/audio/car_controller_line_audio_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/race/race_screens.h"
#include "bike/screens/base_panel.h"
#include "bike/screens/screen_links.h"

namespace bike {

// The last manager to call this wins. Installing the links again only puts equivalent handlers in
// place.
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
  ScreenLinks::playCountdownBeep = [](bool go) {
    if (AudioManagerInPlayRk* manager = AudioManagerInPlayRk::Instance.get())
      manager->PlayCountdownBeep(go);
  };
  // The idle borrows the engine clip of the player's own vehicle, so it needs the race manager,
  // the vehicle and its sound component; lacking one, the countdown has no idle.
  ScreenLinks::startCountdownIdle = [] {
    AudioManagerInPlayRk* manager = AudioManagerInPlayRk::Instance.get();
    CarControllerLineRk* car = PlayerCarsInPlayRk::Instance().playerCar.get();
    if (!manager || !car) return;
    if (auto* engine = car->gameObject()->GetComponent<CarControllerLineAudioRk>())
      manager->StartEngineIdle(engine->engineClip);
  };
  ScreenLinks::stopCountdownIdle = [] {
    if (AudioManagerInPlayRk* manager = AudioManagerInPlayRk::Instance.get())
      manager->StopEngineIdle();
  };
  ScreenLinks::playResultsJingle = [] {
    if (AudioManagerInPlayRk* manager = AudioManagerInPlayRk::Instance.get())
      manager->PlayResultsJingle();
  };
}

}  // namespace bike
