/*
 * Drives the sounds of the ridden vehicle from its state. OnStart loads the first clips, makes one
 * quiet source for each loop and starts the engine; from then on OnFrame either silences
 * everything while the race is frozen or retunes the engine and switches the nitro loop. Skid,
 * scrape and one-shots wait for a call from outside. The Play methods for the loops do nothing
 * while their source is already sounding, so a caller may repeat them every frame without
 * restarting the clip.
 */
#include "bike/audio/car_controller_line_audio_rk.h"

#include <algorithm>

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/resource_path_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/resources/resources.h"
#include "platform/time/time.h"
#include "racing/sound_cues.h"

namespace bike {

namespace {

std::shared_ptr<platform::AudioClip> LoadClip(const char* path) {
  return platform::Resources::Load<platform::AudioClip>(path);
}

using platform::InverseLerp;
using platform::Lerp;

void StopIfPlaying(const platform::Ref<platform::AudioSource>& source) {
  if (source && source->isPlaying()) source->Stop();
}

}  // namespace

float CarControllerLineAudioRk::Volume() const {
  return game ? game->Volume() : 1.0f;
}

void CarControllerLineAudioRk::OnStart() {
  // Set before the sources are made: Volume() falls back to full volume while this is null.
  game = &GameMgrRk::Instance().game;
  gearShiftClip = LoadClip(ResourcePathRk::Gear_Shift_Clip);
  brakeClip = LoadClip(ResourcePathRk::Brake_Clip);
  crashClip = LoadClip(ResourcePathRk::Crash_Clip);
  fuelSpeedUpClip = LoadClip(ResourcePathRk::FuelSpeedUp_Clip);
  carController = gameObject()->GetComponent<CarControllerLineRk>();

  platform::GameObject& self = *gameObject();
  const float volume = Volume();
  audioSource = racing::AddQuietSource(self, volume);
  mocaSource = racing::AddQuietSource(self, volume);
  brakeSource = racing::AddQuietSource(self, volume);
  fuelSpeedUpSource = racing::AddQuietSource(self, volume);
  fuelSpeedUpSource->clip = fuelSpeedUpClip;
  // The reserve can last longer than the clip.
  fuelSpeedUpSource->loop = true;

  PlayEngineAudio();
}

void CarControllerLineAudioRk::OnFrame() {
  const CarControllerLineRk* car = carController.get();
  if ((car && car->isPaused) || platform::Time::timeScale() == 0) {
    StopIfPlaying(audioSource);
    StopIfPlaying(mocaSource);
    StopIfPlaying(brakeSource);
    StopIfPlaying(fuelSpeedUpSource);
    // One-shots from the pool are cut too, and unlike the engine they do not come back after the
    // pause.
    StopAudios();
    return;
  }
  // Brings the engine back after a freeze. Skid and scrape stay silent until PlayBrake or PlayMoca
  // is called again.
  if (audioSource && !audioSource->isPlaying()) audioSource->Play();
  UpdateEngineAudio();
  if (car && car->fuelInput > 0 && car->fuelSpeedUpAccTime > 0) {
    PlayFuelSpeedUpAudio();
  } else {
    StopFuelSpeedUpAudio();
  }
}

void CarControllerLineAudioRk::OnDisabled() {
  // Switched off at a crash: the vehicle stops the engine and the scrape, and
  // a skid or nitro loop that was running would otherwise carry on through
  // the crash screen and the continue offer. One-shots (the crash) ring out.
  StopIfPlaying(brakeSource);
  StopIfPlaying(fuelSpeedUpSource);
}

// Turns speed and gear into a pitch. Each gear covers a fifth of the speed range, and the place
// within it, smoothed, fills the gap between the gear's own floor and full revs.
void CarControllerLineAudioRk::UpdateEngineAudio() {
  const CarControllerLineRk* car = carController.get();
  if (!car || !audioSource) return;
  const float dt = platform::Time::deltaTime();
  const float gear = static_cast<float>(car->gear);
  // In gear 2 the band runs from 0.4 to 0.6, so a speed share of 0.5 gives 0.5.
  const float t = InverseLerp(gear * 0.2f, (gear + 1) * 0.2f, car->speed * car->maxSpeedXs);
  m_GearFactor = Lerp(m_GearFactor, t, 5 * dt);
  // Without gears this avoids a division by zero and holds the revs at 1.
  const float g = car->maxGears > 0 ? gear / static_cast<float>(car->maxGears) : 1.0f;
  // The curve lifts the lower gears most: gear 2 of 5 gives 0.4 and then 0.64, so a factor of 0.5
  // makes revs of 0.82.
  const float c = 1 - (1 - g) * (1 - g);
  revs = m_GearFactor + (1 - m_GearFactor) * c;
  // With the default range of 1 to 2, revs of 0.82 give a pitch of 1.82.
  const float p = std::min(pitchMax, pitchMax * revs + pitchMin * (1 - revs));
  curAccPitch = Lerp(curAccPitch, car->gasInput == 1 ? accPitch : 0.0f, 10 * dt);
  // The gas share is added after the cap, so the final pitch can pass pitchMax.
  audioSource->pitch = curAccPitch + p * pitchMultiplier;
}

platform::AudioSource* CarControllerLineAudioRk::PlayAudio(
    const std::shared_ptr<platform::AudioClip>& clip, float volume) {
  return racing::PlayPooled(asList, *gameObject(), clip, volume);
}

void CarControllerLineAudioRk::PlayGearShift() {
  PlayAudio(gearShiftClip, Volume());
}

void CarControllerLineAudioRk::PlayCrash() {
  racing::SoundCues::Post(racing::SoundCue::Crash);
  PlayAudio(crashClip, Volume());
}

void CarControllerLineAudioRk::PlayCarHorn0ClipAudio() {
  racing::SoundCues::Post(racing::SoundCue::Horn);
  if (!carHorn0Clip) carHorn0Clip = LoadClip(ResourcePathRk::CarHorn0_Clip);
  // Traffic horns are other people's: the effects volume does not reach them.
  PlayAudio(carHorn0Clip, 1.0f);
}

void CarControllerLineAudioRk::PlayCarHorn1ClipAudio() {
  racing::SoundCues::Post(racing::SoundCue::Horn);
  if (!carHorn1Clip) carHorn1Clip = LoadClip(ResourcePathRk::CarHorn1_Clip);
  PlayAudio(carHorn1Clip, 1.0f);
}

void CarControllerLineAudioRk::PlayBrake() {
  platform::AudioSource* skid = brakeSource.get();
  // Switched off (crashed), a loop started now would run on with nothing to stop it.
  if (!skid || skid->isPlaying() || !enabled()) return;
  skid->loop = true;
  skid->clip = brakeClip;
  // Without a clip until now, the source missed any change on the settings
  // screen, which only reaches sources that have one.
  skid->volume = Volume();
  skid->Play();
}

void CarControllerLineAudioRk::StopBrake() {
  platform::AudioSource* skid = brakeSource.get();
  if (!skid || !skid->isPlaying()) return;
  skid->loop = false;
  skid->Stop();
}

void CarControllerLineAudioRk::PlayMoca() {
  platform::AudioSource* scrape = mocaSource.get();
  if (!scrape || scrape->isPlaying() || !enabled()) return;
  if (!mocaClip) mocaClip = LoadClip(ResourcePathRk::Moca_Clip);
  scrape->clip = mocaClip;
  scrape->volume = Volume();
  scrape->loop = true;
  scrape->Play();
}

void CarControllerLineAudioRk::StopMoca() {
  platform::AudioSource* scrape = mocaSource.get();
  if (!scrape) return;
  scrape->loop = false;
  scrape->Stop();
}

// Called on every frame with nitro burning. The volume is not set again here, because this source
// has held its clip since OnStart.
void CarControllerLineAudioRk::PlayFuelSpeedUpAudio() {
  if (fuelSpeedUpSource && !fuelSpeedUpSource->isPlaying() && enabled()) fuelSpeedUpSource->Play();
}

void CarControllerLineAudioRk::StopFuelSpeedUpAudio() {
  StopIfPlaying(fuelSpeedUpSource);
}

void CarControllerLineAudioRk::PlayEngineAudio() {
  platform::AudioSource* engine = audioSource.get();
  if (!engine) return;
  engine->playOnCreated = false;
  engine->clip = engineClip;
  engine->loop = true;
  engine->Play();
}

// Lasts only while OnFrame is not running or the race is frozen; otherwise the next frame starts
// the engine again.
void CarControllerLineAudioRk::StopEngineAudio() {
  if (audioSource) audioSource->Stop();
}

void CarControllerLineAudioRk::StopAudios() {
  racing::StopPool(asList);
}

}  // namespace bike
