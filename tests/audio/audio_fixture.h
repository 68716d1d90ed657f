/*
 * Builds mono sine clips, plays them from a speaker object and measures the pitch of rendered
 * samples. The fixture installs no backend itself: derived fixtures do so in SetUp, before a test
 * calls Source(), and TearDown then shuts down the engine and the audio.
 */
#pragma once
// Headless sound: synthesised clips and measurements of the mixed output.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "support/signal.h"

namespace audio_test {

using namespace platform;

inline std::shared_ptr<AudioClip> Sine(float hz, float seconds, int rate = 44100) {
  std::vector<float> s(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = 0.5f * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / rate);
  return AudioClip::FromFloat("sine", rate, 1, s);
}

using test_signal::Left;
using test_signal::Rms;

// Frequency from rising zero crossings.
inline double Frequency(const std::vector<float>& s, int rate = Audio::kLoopbackRate) {
  int crossings = 0;
  for (size_t i = 1; i < s.size(); ++i)
    if (s[i - 1] < 0 && s[i] >= 0) ++crossings;
  // At 44100 Hz, 22050 samples of a 440 Hz tone hold about 220 rising crossings: 220 * 44100 /
  // 22050 = 440.
  return crossings * static_cast<double>(rate) / s.size();
}

class AudioTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Engine::Shutdown();
    Audio::Shutdown();
  }
  // playOnCreated is cleared so that the play argument alone decides.
  static AudioSource* Source(std::shared_ptr<AudioClip> clip, bool play = true) {
    GameObject* go = GameObject::Create("Speaker");
    auto* s = go->AddComponent<AudioSource>();
    s->playOnCreated = false;
    s->clip = std::move(clip);
    if (play) s->Play();
    return s;
  }
};

}  // namespace audio_test
