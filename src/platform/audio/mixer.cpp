/*
 * Sums the clips playing in a fixed set of voice slots into one interleaved stereo float buffer. A
 * caller takes a slot with Acquire, fills in the clip and settings, and gives it back with
 * Release. Each Mix in between zeroes the buffer, turns a playing voice's settings into target
 * gains and adds its resampled samples. Play position and gains reached stay in the voice, so the
 * next block carries on where the last one stopped.
 */
#include "platform/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::detail {

// Both values are kept at 1 or more because MixVoiceInto divides by them. At 48000 Hz the ramp is
// 240 frames.
Mixer::Mixer(int rate)
    : rate_(std::max(rate, 1)),
      rampFrames_(std::max(1, static_cast<int>(std::lround(kRampSeconds * rate_)))) {}

MixVoice* Mixer::Acquire() {
  for (int i = 0; i < kMaxVoices; ++i) {
    if (used_[i]) continue;
    used_[i] = true;
    voices_[i] = MixVoice{};
    return &voices_[i];
  }
  return nullptr;
}

void Mixer::Release(MixVoice* voice) {
  if (!voice) return;
  // The slot number comes from the pointer's offset in voices_. The contents stay until Acquire
  // resets them.
  const auto i = voice - voices_.data();
  if (i >= 0 && i < kMaxVoices) used_[i] = false;
}

int Mixer::voicesInUse() const {
  return static_cast<int>(std::count(used_.begin(), used_.end(), true));
}

void Mixer::TargetGains(const MixVoice& v, float& left, float& right) const {
  float gain = v.gain * listener.gain;
  const bool mono = v.channels == 1;
  if (!v.spatial) {
    left = right = mono ? gain * kCentreGain : gain;
    return;
  }
  const Vec3 offset = v.position - listener.position;
  const float distance = glm::length(offset);
  // A NaN or infinite position would otherwise spread through the sum and spoil every voice.
  if (!std::isfinite(distance)) {
    left = right = 0;
    return;
  }
  // Inverse distance, clamped: full gain up to minDistance, falling as
  // minDistance / distance, and no quieter past maxDistance.
  const float nearest = std::max(v.minDistance, 0.001f);
  // std::clamp needs its low bound no higher than its high one. With distances 1 and 500, a source
  // 4 away gets gain / 4.
  const float farthest = std::max(v.maxDistance, nearest);
  gain *= nearest / std::clamp(distance, nearest, farthest);
  if (!mono) {
    // A stereo clip is already mixed for two ears: placed, it only fades.
    left = right = gain;
    return;
  }
  // Constant power across the listener's left-right axis; straight ahead,
  // behind, above and below all sound in the middle.
  const float side =
      distance > 1e-4f ? std::clamp(glm::dot(offset, listener.right) / distance, -1.0f, 1.0f) : 0;
  // Side -1 gives angle 0, all left; 0 gives pi/4, where both ears get kCentreGain; 1 gives pi/2,
  // all right.
  const float angle = (side + 1) * std::numbers::pi_v<float> / 4;
  const float edge = gain * kCentreGain * std::numbers::sqrt2_v<float>;
  left = edge * std::cos(angle);
  right = edge * std::sin(angle);
}

void Mixer::MixVoiceInto(MixVoice& v, float* out, int frames) {
  const int length = v.frames;
  if (!v.samples || length <= 0) {
    v.ended = true;
    return;
  }
  float targetLeft = 0, targetRight = 0;
  TargetGains(v, targetLeft, targetRight);
  if (v.fresh) {
    v.left = targetLeft;
    v.right = targetRight;
    v.fresh = false;
  }
  // The slope is fixed: a change of 1 takes rampFrames_ frames, a change of 0.5 half as many.
  const float slide = 1.0f / static_cast<float>(rampFrames_);
  // A 44100 Hz clip at pitch 1 into 48000 Hz output moves 0.91875 clip frames per output frame.
  const double step = static_cast<double>(v.pitch) * v.rate / rate_;
  constexpr float kScale = 1.0f / 32768.0f;
  const std::int16_t* s = v.samples;
  const bool stereo = v.channels == 2;
  float gl = v.left, gr = v.right;
  for (int i = 0; i < frames; ++i) {
    gl += std::clamp(targetLeft - gl, -slide, slide);
    gr += std::clamp(targetRight - gr, -slide, slide);
    const int at = static_cast<int>(v.cursor);
    const float t = static_cast<float>(v.cursor - at);
    // The frame after the last is the first for a loop; a clip that ends
    // holds its last value for that final fraction.
    const int next = at + 1 < length ? at + 1 : (v.loop ? 0 : at);
    if (stereo) {
      const float l0 = s[2 * at], l1 = s[2 * next];
      const float r0 = s[2 * at + 1], r1 = s[2 * next + 1];
      out[2 * i] += (l0 + (l1 - l0) * t) * kScale * gl;
      out[2 * i + 1] += (r0 + (r1 - r0) * t) * kScale * gr;
    } else {
      const float a = s[at], b = s[next];
      const float value = (a + (b - a) * t) * kScale;
      out[2 * i] += value * gl;
      out[2 * i + 1] += value * gr;
    }
    v.cursor += step;
    if (v.cursor >= length) {
      if (v.loop) {
        // One step can pass several loops of a short clip: cursor 250.5 in 100 frames becomes
        // 50.5.
        v.cursor = std::fmod(v.cursor, static_cast<double>(length));
      } else {
        v.cursor = 0;
        v.ended = true;
        break;
      }
    }
  }
  v.left = gl;
  v.right = gr;
}

void Mixer::Mix(float* out, int frames) {
  if (frames <= 0) return;
  std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
  if (paused) return;
  for (int i = 0; i < kMaxVoices; ++i) {
    MixVoice& v = voices_[i];
    if (!used_[i] || v.ended || v.held) continue;
    MixVoiceInto(v, out, frames);
  }
  // Clamped only after all voices are summed, so the result does not depend on cutting partial
  // sums.
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace platform::detail
