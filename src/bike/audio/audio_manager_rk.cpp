/*
 * Plays the menu's background music and button clicks. The music has a source of its own, while
 * clicks come from the pool. Whether a button makes the normal click depends on its object name
 * and on the panel GameMgrRk reports at that moment.
 */
#include "bike/audio/audio_manager_rk.h"

#include <string>

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/resource_path_rk.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/resources/resources.h"

namespace bike {

namespace {

bool StartsWith(const std::string& s, std::string_view prefix) {
  return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

// Whole names only, case included: "btnUpgrade" does not match "btnUp".
bool NameIsOneOf(const std::string& name, std::initializer_list<std::string_view> names) {
  for (std::string_view n : names)
    if (name == n) return true;
  return false;
}

}  // namespace

void AudioManagerRk::OnCreated() {
  BecomeCurrent();
  game = &GameMgrRk::Instance().game;
  btnNormalClip = platform::Resources::Load<platform::AudioClip>(ResourcePathRk::Btn_Clip);
  bgMusicClip = platform::Resources::Load<platform::AudioClip>(ResourcePathRk::Bg_Clip);
  bgMusicAudio = racing::AddQuietSource(*gameObject());
  // Has to come last: it needs both the source and the clip set above, and returns silently
  // without a source.
  PlayBgMusic();
}

void AudioManagerRk::PlayBgMusic() {
  platform::AudioSource* music = bgMusicAudio.get();
  // Music already set to this clip is left alone, so a repeated call does not restart it. The
  // volume is therefore read only when the clip is first set.
  if (!music || (music->clip && music->clip == bgMusicClip)) return;
  platform::LogDebug("PlayBgMusic");
  music->clip = bgMusicClip;
  music->volume = game ? game->Music() : 1.0f;
  music->loop = true;
  music->Play();
}

void AudioManagerRk::PlayNormal() {
  PlayAudio(btnNormalClip, game ? game->Volume() : 1.0f);
}

platform::AudioSource* AudioManagerRk::PlayAudio(const std::shared_ptr<platform::AudioClip>& clip,
                                                 float volume) {
  return racing::PlayPooled(asList, *gameObject(), clip, volume);
}

// Lists the exceptions: a named button gets no normal click on its own panel, yet does elsewhere.
// "btnPaint" is silent on CARS_PANEL but clicks on FIRST_PANEL. A missing object or an empty name
// clicks.
bool AudioManagerRk::ClicksIn(const platform::GameObject* obj) {
  if (!obj || obj->name.empty()) return true;
  const std::string& name = obj->name;
  switch (GameMgrRk::GameState()) {
    case GameState::FIRST_PANEL:
      return name != "btnPlay";
    case GameState::CARS_PANEL:
      return !NameIsOneOf(name, {"btnPaint", "btnUp", "btnUnlock"});
    case GameState::MODE_PANEL:
      // A prefix test, so a name such as "Mode2" is covered without being listed.
      return !StartsWith(name, "Mode");
    case GameState::LEVEL_PANEL:
      return name != "Play";
    case GameState::SET_PANEL:
    case GameState::SIGNIN_PANEL:
      return name != "btnClose";
    case GameState::PAINT_PANEL:
      return name != "btnBuy";
    case GameState::UPGRADE_PANEL:
      return !NameIsOneOf(name, {"btnACC", "btnTOPSPEED", "btnHANDLE", "btnN2O"});
    default:
      return true;
  }
}

void AudioManagerRk::OnBtnClick(platform::GameObject* obj) {
  // `obj` may be null, in which case the name is logged as empty.
  platform::LogDebug("IAudioManager OnBtnClick:" + (obj ? obj->name : std::string()));
  if (ClicksIn(obj)) {
    PlayNormal();
  } else if (GameMgrRk::GameState() == GameState::LEVEL_PANEL) {
    platform::LogDebug("PlayPlayPlayPlayPlayPlayPlayPlayPlay");
  }
}

}  // namespace bike
