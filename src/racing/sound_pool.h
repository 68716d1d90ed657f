#pragma once
// The pooled one-shot playback every sound component of the race
// shares: a list of sources on the component's object, reused once they
// fall silent and grown only when every one of them is still playing.

#include <memory>
#include <vector>

#include "platform/core/object.h"

namespace platform {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace platform

namespace racing {

using SoundPool = std::vector<platform::Ref<platform::AudioSource>>;

// A source on owner that stays quiet until asked: no clip, nothing on create.
platform::AudioSource* AddQuietSource(platform::GameObject& owner, float volume = 1.0f);

// The first source of the pool that is not playing gets the clip, the volume
// and the loop flag and plays; with all of them busy a new one joins the
// pool. Sources are never taken out again.
platform::AudioSource* PlayPooled(SoundPool& pool, platform::GameObject& owner,
                                  const std::shared_ptr<platform::AudioClip>& clip, float volume,
                                  bool loop = false);

// Stops every source of the pool that is playing.
void StopPool(const SoundPool& pool);

}  // namespace racing
