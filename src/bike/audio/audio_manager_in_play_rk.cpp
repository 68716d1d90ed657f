/*
 * Plays the race scene's sounds through one shared pool, with clips loaded once on creation.
 * One-shots are started and forgotten, while the two loops, clock and engine idle, keep a
 * reference to their source so that they can be stopped. Each loop stops its predecessor before
 * starting and drops its reference on stopping, because pool sources are reused.
 */
#include "bike/audio/audio_manager_in_play_rk.h"

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/catalogue/resource_path_rk.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/resources/resources.h"
#include "racing/sound_cues.h"

namespace bike {

void AudioManagerInPlayRk::OnCreated() {
  BecomeCurrent();
  Instance = this;
  game = &GameMgrRk::Instance().game;
  btnNormalClip = platform::Resources::Load<platform::AudioClip>(ResourcePathRk::Btn_Clip);
  nearMissClip = platform::Resources::Load<platform::AudioClip>(ResourcePathRk::NearMiss_Clip);
  clockTickingClip =
      platform::Resources::Load<platform::AudioClip>(ResourcePathRk::ClockTicking_Clip);
  countdownBeepClip =
      platform::Resources::Load<platform::AudioClip>(ResourcePathRk::CountdownBeep_Clip);
  countdownGoClip =
      platform::Resources::Load<platform::AudioClip>(ResourcePathRk::CountdownGo_Clip);
  resultsJingleClip =
      platform::Resources::Load<platform::AudioClip>(ResourcePathRk::ResultsJingle_Clip);
}

// Read anew for each sound, so a changed setting reaches the next one; full volume until OnCreated
// has set `game`.
float AudioManagerInPlayRk::Volume() const {
  return game ? game->Volume() : 1.0f;
}

platform::AudioSource* AudioManagerInPlayRk::PlayAudio(
    const std::shared_ptr<platform::AudioClip>& clip, float volume, bool loop) {
  return racing::PlayPooled(asList, *gameObject(), clip, volume, loop);
}

void AudioManagerInPlayRk::OnBtnClick(platform::GameObject*) {
  PlayAudio(btnNormalClip, Volume(), false);
}

void AudioManagerInPlayRk::PlayNearMiss() {
  // The cue is posted apart from the playback, so it goes out whatever becomes of the clip.
  racing::SoundCues::Post(racing::SoundCue::NearMiss);
  PlayAudio(nearMissClip, Volume(), false);
}

void AudioManagerInPlayRk::PlayLockTickingAudio() {
  racing::SoundCues::Post(racing::SoundCue::Clock);
  // A second start without a stop would leave the first clock looping with
  // nothing left to stop it.
  StopLockTickingAudio();
  lockTickingAudioSource = PlayAudio(clockTickingClip, Volume(), true);
}

void AudioManagerInPlayRk::PlayCountdownBeep(bool go) {
  // Counts calls, including the one for "GO".
  ++countdownBeeps_;
  PlayAudio(go ? countdownGoClip : countdownBeepClip, Volume(), false);
}

void AudioManagerInPlayRk::StartEngineIdle(const std::shared_ptr<platform::AudioClip>& engine) {
  // Stopping comes before the null test, so passing no engine clip still silences an earlier idle.
  // With a volume setting of 0.5 the new loop plays at 0.3.
  StopEngineIdle();
  if (!engine) return;
  // Quieter than the ride, at the engine's lowest revs.
  idleSource_ = PlayAudio(engine, Volume() * 0.6f, true);
  if (platform::AudioSource* idle = idleSource_.get()) idle->pitch = 1.0f;
}

void AudioManagerInPlayRk::StopEngineIdle() {
  if (platform::AudioSource* idle = idleSource_.get()) {
    idle->Stop();
    // The pool's sources play at their own pitch from here on.
    idle->pitch = 1.0f;
  }
  // Without this, a later stop could cut off whatever sound the pool has since given that source.
  idleSource_ = nullptr;
}

// Needs both a remembered source and one still playing; false after StopEngineIdle.
bool AudioManagerInPlayRk::engineIdling() const {
  const platform::AudioSource* idle = idleSource_.get();
  return idle && idle->isPlaying();
}

void AudioManagerInPlayRk::PlayResultsJingle() {
  ++resultsJingles_;
  PlayAudio(resultsJingleClip, Volume(), false);
}

void AudioManagerInPlayRk::StopLockTickingAudio() {
  // Forgotten once stopped: the pool may hand the source to a click next.
  if (platform::AudioSource* clock = lockTickingAudioSource.get()) clock->Stop();
  lockTickingAudioSource = nullptr;
}

}  // namespace bike
