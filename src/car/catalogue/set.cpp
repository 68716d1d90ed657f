/*
 * Loads the four options from the store when a Set is built and saves the store after each change.
 * SetManager holds one Set and passes muting on to the live audio sources, so they follow at once.
 */
#include "car/catalogue/set.h"

#include "app/player_prefs.h"
#include "car/catalogue/stored_value.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/prefs/store.h"
#include "racing/persisted_field.h"

namespace car {

Set::Set() {
  mute = ReadStoredBool(STR_MUTE, false);
  useMirrors = ReadStoredBool(STR_MIRRORS, true);
  // With 3 schemes the accepted range is 0..2, and a stored 3 gives 0. The setters check no range,
  // so callers must stay inside it.
  controlType = ReadStoredInt(STR_CONTROL, 0, 0, kControlSchemes - 1);
  cameraPoint = ReadStoredInt(STR_CAMERA, 0, 0, kCameraViews - 1);
}

void Set::SetMute(bool value) {
  racing::WriteThrough(mute, STR_MUTE, value);
  app::PlayerPrefs::Flush();
}

void Set::SetUseMirrors(bool value) {
  racing::WriteThrough(useMirrors, STR_MIRRORS, value);
  app::PlayerPrefs::Flush();
}

// The two integers go straight to the store; the facade would write the same.
void Set::SetControlType(int value) {
  controlType = value;
  platform::Prefs::SetInt(STR_CONTROL, value);
  platform::Prefs::Save();
}

void Set::SetCameraPoint(int value) {
  cameraPoint = value;
  platform::Prefs::SetInt(STR_CAMERA, value);
  platform::Prefs::Save();
}

SetManager::SetManager() {
  Instance = this;
}

SetManager::~SetManager() {
  // A manager built later has taken over Instance, and destroying the older one must not clear it.
  if (Instance == this) Instance = nullptr;
}

void SetManager::SetSoundMute(bool value) {
  set.SetMute(value);
  SetMetu(value);
}

// Changes the listed sources and the stored option, but not SoundManager's own mute flag, which
// has its own setter.
void SetManager::SetMetu(bool b) {
  for (const auto& source : audioList)
    if (auto* s = source.get()) s->mute = b;
  set.SetMute(b);
}

void SetManager::SetUseMirrors(bool b) {
  for (const auto& mirror : mirrorList)
    if (auto* m = mirror.get()) m->SetActive(b);
}

}  // namespace car
