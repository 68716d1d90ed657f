/*
 * Plays clips through a list of sources that sit as components on one object, so overlapping
 * sounds each get their own source and silent ones are used again.
 */
#include "racing/sound_pool.h"

#include "platform/audio/audio.h"
#include "platform/core/game_object.h"

namespace racing {

platform::AudioSource* AddQuietSource(platform::GameObject& owner, float volume) {
  auto* source = owner.AddComponent<platform::AudioSource>();
  source->playOnCreated = false;
  source->volume = volume;
  return source;
}

platform::AudioSource* PlayPooled(SoundPool& pool, platform::GameObject& owner,
                                  const std::shared_ptr<platform::AudioClip>& clip, float volume,
                                  bool loop) {
  platform::AudioSource* chosen = nullptr;
  // Null entries are passed over, and the first silent source wins: with 0 and 1 playing and 2
  // silent, the scan stops at 2.
  for (const auto& source : pool) {
    if (source && !source->isPlaying()) {
      chosen = source.get();
      break;
    }
  }
  if (!chosen) {
    chosen = AddQuietSource(owner);
    pool.emplace_back(chosen);
  }
  chosen->loop = loop;
  chosen->clip = clip;
  chosen->volume = volume;
  chosen->Play();
  return chosen;
}

void StopPool(const SoundPool& pool) {
  for (const auto& source : pool)
    if (source && source->isPlaying()) source->Stop();
}

}  // namespace racing
