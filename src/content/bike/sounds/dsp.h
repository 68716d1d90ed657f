#pragma once
// The signal pieces the bike sounds are built from, on top of the content
// kit's synthesiser: seeded noise, two-pole filters, soft clipping and loop
// helpers. Everything is deterministic: the same sound on every run.

#include <cstdint>
#include <vector>

#include "content/kit/synth.h"

namespace content::bike_sounds {

inline constexpr int kRate = 44100;
inline constexpr double kTwoPi = 6.283185307179586;

using Buffer = std::vector<float>;

// Seeded white noise, -1..1 (or 0..1 from Unit()).
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(seed * 2654435761u + 0x9E3779B9u) {}
  float Next();
  float Unit() { return Next() * 0.5f + 0.5f; }

 private:
  std::uint32_t state_;
};

// A two-pole filter (the usual audio cookbook shapes).
class Biquad {
 public:
  static Biquad LowPass(double hz, double q = 0.7071, int rate = kRate);
  static Biquad HighPass(double hz, double q = 0.7071, int rate = kRate);
  // Peak gain 1 at the centre.
  static Biquad BandPass(double hz, double q, int rate = kRate);
  float Process(float x);
  // Moves the filter to a new centre, keeping its state (sweeps).
  void Retune(const Biquad& shape);

 private:
  static Biquad FromCoefficients(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double z1_ = 0, z2_ = 0;
};

// Runs the filter over the buffer.
void Filter(Buffer& data, Biquad filter);
// Runs the filter over a loop twice and keeps the second pass, so the
// filter's memory wraps from the end into the start: the loop stays seamless.
void FilterLoop(Buffer& data, Biquad filter);

// Saturation (tanh-like) normalised so that 1 stays 1: warmth and crunch.
float SoftClip(float x, float drive);
void SoftClipAll(Buffer& data, float drive);
void Normalise(Buffer& data, float peak);
// Linear fade-in and fade-out, in samples.
void Fade(Buffer& data, int attack, int release);
// Adds source into data from sample `at` on, scaled; with wrap the part past
// the end comes round to the start (loops).
void AddAt(Buffer& data, const Buffer& source, int at, float gain = 1, bool wrap = false);

int Samples(double seconds, int rate = kRate);
// Kit clips in and out.
Buffer FromPcm(const PcmClip& clip);
PcmClip ToPcm(const Buffer& data, int channels = 1, int rate = kRate);

}  // namespace content::bike_sounds
