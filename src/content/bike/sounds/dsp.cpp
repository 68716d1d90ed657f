/*
 * Makes noise and shapes float sample buffers in place, up to the 16-bit clip. A sound is
 * typically filled with noise or tones, filtered, mixed with AddAt, levelled, clipped, faded and
 * handed to ToPcm. Rng and Biquad carry state from sample to sample; the buffer functions keep
 * none. SoftClip is scaled around a level of 1, so the effects normalise to 1 before it and set
 * their final level afterwards.
 */
#include "content/bike/sounds/dsp.h"

#include <algorithm>
#include <cmath>

namespace content::bike_sounds {

// A xorshift step; the low 24 bits fit a float exactly and map to -1 up to just below 1. Changing
// the shifts changes every sound made from noise.
float Rng::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ & 0xFFFFFF) / float(0x800000) - 1.0f;
}

// Dividing by a0 here spares Process that division on each sample.
Biquad Biquad::FromCoefficients(double b0, double b1, double b2, double a0, double a1, double a2) {
  Biquad f;
  f.b0_ = b0 / a0;
  f.b1_ = b1 / a0;
  f.b2_ = b2 / a0;
  f.a1_ = a1 / a0;
  f.a2_ = a2 / a0;
  return f;
}

Biquad Biquad::LowPass(double hz, double q, int rate) {
  // The clamp keeps the centre below half the rate, where sin(w) would reach zero: at 44100 the
  // top is 19845 Hz.
  const double w = kTwoPi * std::clamp(hz, 10.0, rate * 0.45) / rate;
  const double alpha = std::sin(w) / (2 * q), c = std::cos(w);
  return FromCoefficients((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::HighPass(double hz, double q, int rate) {
  const double w = kTwoPi * std::clamp(hz, 10.0, rate * 0.45) / rate;
  const double alpha = std::sin(w) / (2 * q), c = std::cos(w);
  return FromCoefficients((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::BandPass(double hz, double q, int rate) {
  const double w = kTwoPi * std::clamp(hz, 10.0, rate * 0.45) / rate;
  const double alpha = std::sin(w) / (2 * q), c = std::cos(w);
  return FromCoefficients(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

// Leaves z1_ and z2_ alone; assigning the whole filter would clear them and could click mid-sweep.
void Biquad::Retune(const Biquad& shape) {
  b0_ = shape.b0_;
  b1_ = shape.b1_;
  b2_ = shape.b2_;
  a1_ = shape.a1_;
  a2_ = shape.a2_;
}

float Biquad::Process(float x) {
  // Transposed direct form II.
  const double y = b0_ * x + z1_;
  // Needs the old z2_, so it must run before the next line.
  z1_ = b1_ * x - a1_ * y + z2_;
  z2_ = b2_ * x - a2_ * y;
  return static_cast<float>(y);
}

void Filter(Buffer& data, Biquad filter) {
  for (float& v : data) v = filter.Process(v);
}

void FilterLoop(Buffer& data, Biquad filter) {
  // This pass only warms up the filter's memory; its output is dropped.
  for (float v : data) filter.Process(v);
  for (float& v : data) v = filter.Process(v);
}

namespace {
// A rational curve close to tanh, a good deal cheaper over a million samples.
float Saturate(float x) {
  // The curve reaches exactly 1 at 3 (108 / 108), so the cut-off makes no step.
  if (x > 3) return 1;
  if (x < -3) return -1;
  const float x2 = x * x;
  return x * (27 + x2) / (27 + 9 * x2);
}
}  // namespace

float SoftClip(float x, float drive) {
  if (drive <= 0) return x;
  // Quiet parts are lifted: with drive 2, 0.5 becomes about 0.79.
  return Saturate(drive * x) / Saturate(drive);
}

void SoftClipAll(Buffer& data, float drive) {
  for (float& v : data) v = SoftClip(v, drive);
}

void Normalise(Buffer& data, float peak) {
  float m = 0;
  for (float v : data) m = std::max(m, std::fabs(v));
  // Silence stays silence instead of dividing by zero.
  if (m <= 0) return;
  const float k = peak / m;
  for (float& v : data) v *= k;
}

void Fade(Buffer& data, int attack, int release) {
  const int n = static_cast<int>(data.size());
  // An attack of 4 gives gains 0, 0.25, 0.5, 0.75; one of 0 skips the loop, and so the division.
  for (int i = 0; i < std::min(attack, n); ++i) data[i] *= float(i) / attack;
  for (int i = 0; i < std::min(release, n); ++i) data[n - 1 - i] *= float(i) / release;
}

// A negative `at` drops the start of the source, even with wrap. With wrap, 6 samples added at 8
// into 10 land on 8 and 9, then 0 to 3.
void AddAt(Buffer& data, const Buffer& source, int at, float gain, bool wrap) {
  const int n = static_cast<int>(data.size());
  const int m = static_cast<int>(source.size());
  if (n == 0 || m == 0) return;
  // In plain runs rather than a test per sample: the music adds thousands of notes.
  int from = std::max(0, -at);
  int i = from;
  int j = at + from;
  while (i < m) {
    if (j >= n) {
      if (!wrap) return;
      j %= n;
    }
    const int run = std::min(m - i, n - j);
    float* out = data.data() + j;
    const float* in = source.data() + i;
    for (int k = 0; k < run; ++k) out[k] += in[k] * gain;
    i += run;
    j += run;
  }
}

int Samples(double seconds, int rate) {
  // At least one sample, so even a zero duration gives a usable length.
  return std::max(1, static_cast<int>(std::lround(seconds * rate)));
}

Buffer FromPcm(const PcmClip& clip) {
  Buffer out(clip.samples.size());
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = clip.samples[i] / 32767.0f;
  return out;
}

// Clamps first, as louder samples would not fit 16 bits; -1 to 1 becomes -32767 to 32767. The
// channel count is only recorded, so data must already be interleaved.
PcmClip ToPcm(const Buffer& data, int channels, int rate) {
  PcmClip clip;
  clip.sampleRate = rate;
  clip.channels = channels;
  clip.samples.reserve(data.size());
  for (float v : data)
    clip.samples.push_back(
        static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f)));
  return clip;
}

}  // namespace content::bike_sounds
