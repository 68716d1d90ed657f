/*
 * Checks the generated sounds by measuring their samples rather than comparing them with stored
 * recordings. Two helpers turn a clip into numbers, loudness over a range and pitch over the whole
 * clip, and the tests compare these with what was asked for. Peaks, lengths and edge samples cover
 * the rest.
 */
#include "content/kit/synth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace content;

// Root mean square of samples [from, to), scaled so that full level is 1. The range must not be
// empty, since its length is the divisor.
double Rms(const PcmClip& c, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += double(c.samples[i]) * c.samples[i];
  return std::sqrt(sum / double(to - from)) / 32767.0;
}

// Frequency from upward zero crossings.
double Frequency(const PcmClip& c) {
  // A wave that crosses zero once upward per cycle gives one count per cycle. A crossing on the
  // very first sample is missed, as it has no sample before it.
  int crossings = 0;
  for (std::size_t i = 1; i < c.samples.size(); ++i)
    if (c.samples[i - 1] < 0 && c.samples[i] >= 0) ++crossings;
  return crossings / c.seconds();
}

TEST(Synth, EngineLoopRepeatsWithoutAClick) {
  const Synth synth;
  EngineSound engine;
  engine.baseHz = 47.3f;
  engine.seconds = 0.5f;
  // 47.3 Hz for 0.5 s is 23.65 cycles, which would end mid-cycle. The 0.03 s tolerance is wider
  // than one cycle, about 0.021 s, so the loop may adjust its length.
  const PcmClip loop = synth.EngineLoop(engine);
  ASSERT_GT(loop.samples.size(), 1000u);
  EXPECT_NEAR(loop.seconds(), 0.5, 0.03);
  // Played end to end, the jump at the seam is no bigger than between any
  // two neighbouring samples inside the loop.
  int largestStep = 0;
  for (std::size_t i = 1; i < loop.samples.size(); ++i)
    largestStep = std::max(largestStep, std::abs(loop.samples[i] - loop.samples[i - 1]));
  EXPECT_LE(std::abs(loop.samples.front() - loop.samples.back()), largestStep);
  EXPECT_NEAR(Peak(loop), 0.7f, 0.01f);
  // The same sound every run.
  EXPECT_EQ(synth.EngineLoop(engine).samples, loop.samples);
}

TEST(Synth, TonesHaveTheirPitchAndSoftEdges) {
  const Synth synth(22050);
  const PcmClip tone = synth.Tone(440, 1.0f);
  EXPECT_EQ(tone.sampleRate, 22050);
  EXPECT_NEAR(Frequency(tone), 440, 3);
  EXPECT_LT(std::abs(tone.samples.front()), 200);
  EXPECT_LT(std::abs(tone.samples.back()), 200);
}

TEST(Synth, BurstsDecayAndShortSoundsStayShort) {
  const Synth synth;
  const PcmClip crash = synth.NoiseBurst(1.0f, 4.0f, 0.6f);
  const std::size_t n = crash.samples.size();
  // Averages make windows of different lengths comparable: 5 to 10% of the clip against 80 to 90%.
  EXPECT_GT(Rms(crash, n / 20, n / 10), 4 * Rms(crash, n * 8 / 10, n * 9 / 10));
  struct Case {
    const char* name;
    PcmClip clip;
    double maxSeconds;
  };
  const Case cases[] = {
      {"click", synth.Click(), 0.1}, {"tick", synth.Tick(), 0.1}, {"horn", synth.Horn(0.4f), 0.45}};
  for (const Case& c : cases) {
    EXPECT_GT(Peak(c.clip), 0.3f) << c.name;
    EXPECT_LE(c.clip.seconds(), c.maxSeconds) << c.name;
  }
}

TEST(Synth, MusicLoopIsFourBarsAtItsTempo) {
  const PcmClip music = Synth().MusicLoop(120);
  EXPECT_NEAR(music.seconds(), 8.0, 0.01);  // 16 beats at 120 per minute
  EXPECT_GT(Rms(music, 0, music.samples.size()), 0.05);
}

TEST(Synth, MixAddsAndClipsInsteadOfWrapping) {
  PcmClip a, b;
  a.samples = {30000, 100, -30000};
  b.samples = {30000, 100};
  // 30000 + 30000 is 60000, which would wrap to -5536 in 16 bits. The shorter clip counts as
  // silence past its end, so the third sample passes through.
  const PcmClip m = Mix(a, b);
  ASSERT_EQ(m.samples.size(), 3u);
  EXPECT_EQ(m.samples[0], 32767);
  EXPECT_EQ(m.samples[1], 200);
  EXPECT_EQ(m.samples[2], -30000);
}

}  // namespace
