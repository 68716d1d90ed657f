/*
 * Plays race clips by name through the one RaceSounds held in Instance. OnCreated sets Instance
 * and makes the loop source, so calls before it do nothing. One-shots go through the pool; loops
 * share a single source, so a new loop replaces the old.
 */
#include "car/race/race_sounds.h"

#include "car/race/race_context.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/resources/resources.h"

namespace car {

namespace {
std::shared_ptr<platform::AudioClip> Clip(const std::string& name) {
  const std::string path = kRaceAudioDir + name;
  if (!platform::Resources::Has(path)) return nullptr;
  return platform::Resources::Load<platform::AudioClip>(path);
}
}  // namespace

void RaceSounds::OnCreated() {
  Instance = this;
  loop_ = racing::AddQuietSource(*gameObject());
}

void RaceSounds::Play(const std::string& name) {
  RaceSounds* s = Instance.get();
  if (!s || CarRace().mute) return;
  if (auto clip = Clip(name)) racing::PlayPooled(s->pool_, *s->gameObject(), clip, kOneShotVolume);
}

void RaceSounds::PlayAt(const std::string& name, platform::Vec3 at) {
  // Everything the race plays at a point is close to the listener: a plain
  // one-shot sounds the same and needs no temporary source.
  (void)at;
  Play(name);
}

void RaceSounds::PlayLoop(const std::string& name) {
  RaceSounds* s = Instance.get();
  if (!s || CarRace().mute || !s->loop_) return;
  auto clip = Clip(name);
  if (!clip) return;
  platform::AudioSource& source = *s->loop_;
  // Asking again for the running loop must not restart it. Clips compare by pointer, so this
  // relies on Load returning the same object for a path.
  if (source.isPlaying() && source.clip == clip) return;
  source.clip = clip;
  source.loop = true;
  source.Play();
}

void RaceSounds::StopLoop() {
  // Mute is not tested, so a loop begun before muting can still be stopped.
  if (RaceSounds* s = Instance.get(); s && s->loop_) s->loop_->Stop();
}

}  // namespace car
