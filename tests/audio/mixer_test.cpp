// The mixer on its own: gains by distance and side, rate and pitch, loops,
// ends, holds and slides, measured from what it writes.
#include "platform/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace audio_test {
namespace {

using platform::Vec3;
using platform::detail::Mixer;
using platform::detail::MixVoice;

// The gain each ear gets from a mono voice heard from the middle. The expected values below are
// written as multiples of it, so they follow the mixer's constant if that changes.
constexpr float kC = Mixer::kCentreGain;
// Hard to one side, the sounding ear gets √2 times the centre gain: its square, 2 × kC², equals
// the two centred ears' kC² + kC², so the power is the same.
constexpr float kEdge = kC * std::numbers::sqrt2_v<float>;  // one ear only, the other silent

// A sine as interleaved 16-bit samples, peaking at 16000, a little under half scale. The number of
// frames is rounded down.
std::vector<std::int16_t> Tone(double hz, int rate, double seconds, int channels = 1) {
  std::vector<std::int16_t> s(static_cast<size_t>(rate * seconds) * channels);
  for (size_t i = 0; i < s.size(); ++i) {
    // The integer division turns a sample index into its frame, so all the channels of one frame
    // get the same value: in stereo, samples 6 and 7 are both frame 3.
    const double t = static_cast<double>(i / channels) / rate;
    s[i] = static_cast<std::int16_t>(std::lround(16000 * std::sin(2 * std::numbers::pi * hz * t)));
  }
  return s;
}

// Starts a voice on samples without copying them: the voice points into the vector, which must
// outlive the mixing and not be resized. The mixer must have a free slot, as Acquire gives null at
// the cap.
MixVoice* Voice(Mixer& mixer, const std::vector<std::int16_t>& samples, int rate,
                int channels = 1) {
  MixVoice* v = mixer.Acquire();
  v->samples = samples.data();
  // A frame is one sample for each channel, so 44100 stereo samples make 22050 frames.
  v->frames = static_cast<int>(samples.size()) / channels;
  v->channels = channels;
  v->rate = rate;
  return v;
}

std::vector<float> Mix(Mixer& mixer, int frames) {
  // Filled with a value far outside the mix's range, so a Mix that added to the buffer, or skipped
  // silent frames, would fail the checks for exact zeros.
  std::vector<float> out(static_cast<size_t>(frames) * 2, 99.0f);  // all overwritten
  mixer.Mix(out.data(), frames);
  return out;
}

// The defaults describe a placed mono voice at full volume, so a case names only what it changes.
// Designated initialisers must keep the order of the fields here.
struct GainCase {
  const char* name;
  Vec3 position;
  float minDistance = 1, maxDistance = 500;
  bool spatial = true;
  int channels = 1;
  float volume = 1, master = 1;
  Vec3 listenerRight{1, 0, 0};
  float left, right;
  friend void PrintTo(const GainCase& c, std::ostream* os) { *os << c.name; }
};
class GainTable : public ::testing::TestWithParam<GainCase> {};

// The listener stands at the origin; its right is +x unless the case turns it.
TEST_P(GainTable, GainsFollowDistanceSideAndVolume) {
  const GainCase& c = GetParam();
  Mixer mixer(44100);
  mixer.listener.gain = c.master;
  mixer.listener.right = c.listenerRight;
  // A voice of its own, not a slot of the mixer: TargetGains works from the voice it is handed and
  // the listener, so nothing needs mixing.
  MixVoice v;
  v.channels = c.channels;
  v.gain = c.volume;
  v.spatial = c.spatial;
  v.position = c.position;
  v.minDistance = c.minDistance;
  v.maxDistance = c.maxDistance;
  // No expected gain is negative, so an output left unwritten fails.
  float left = -1, right = -1;
  mixer.TargetGains(v, left, right);
  EXPECT_NEAR(left, c.left, 1e-4f);
  EXPECT_NEAR(right, c.right, 1e-4f);
}

// A NaN gain would turn the whole sum to NaN, and with it every other voice in the mix, so such a
// position must come out as silence.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Gain is full up to minDistance and then falls as minDistance / distance: 2 / 4 gives half.
// Distance stops counting at maxDistance, so 1000 is heard as 500, and a maximum below the minimum
// leaves the gain full. Only the part of the direction along the listener's right pans: turned to
// face a sound at +x, the listener hears it equally in both ears. Stereo clips fade but are not
// panned, 1 / 5 = 0.2 in each ear.
INSTANTIATE_TEST_SUITE_P(
    Cases, GainTable,
    ::testing::Values(
        GainCase{.name = "NotPlacedFarAway",
                 .position = {0, 0, 900},
                 .spatial = false,
                 .left = kC,
                 .right = kC},
        GainCase{.name = "HalfVolumeHalfMaster",
                 .position = {},
                 .spatial = false,
                 .volume = 0.5f,
                 .master = 0.5f,
                 .left = kC / 4,
                 .right = kC / 4},
        GainCase{.name = "StereoNotPlaced",
                 .position = {},
                 .spatial = false,
                 .channels = 2,
                 .left = 1,
                 .right = 1},
        GainCase{.name = "AtTheListener", .position = {}, .left = kC, .right = kC},
        GainCase{
            .name = "AheadInsideMinDistance", .position = {0, 0, 0.5f}, .left = kC, .right = kC},
        GainCase{.name = "AheadAtTwiceMinDistance",
                 .position = {0, 0, 4},
                 .minDistance = 2,
                 .left = kC / 2,
                 .right = kC / 2},
        GainCase{.name = "BehindAtFour", .position = {0, 0, -4}, .left = kC / 4, .right = kC / 4},
        GainCase{.name = "AboveAtFive", .position = {0, 5, 0}, .left = kC / 5, .right = kC / 5},
        GainCase{.name = "RightAtFive", .position = {5, 0, 0}, .left = 0, .right = kEdge / 5},
        GainCase{.name = "LeftAtFive", .position = {-5, 0, 0}, .left = kEdge / 5, .right = 0},
        GainCase{.name = "PastMaxDistance",
                 .position = {0, 0, 1000},
                 .left = kC / 500,
                 .right = kC / 500},
        GainCase{.name = "MaxDistanceBelowMin",
                 .position = {0, 0, 50},
                 .minDistance = 10,
                 .maxDistance = 5,
                 .left = kC,
                 .right = kC},
        GainCase{.name = "ListenerTurnedToFaceIt",
                 .position = {5, 0, 0},
                 .listenerRight = {0, 0, -1},
                 .left = kC / 5,
                 .right = kC / 5},
        GainCase{.name = "StereoPlacedOnTheRightOnlyFades",
                 .position = {5, 0, 0},
                 .channels = 2,
                 .left = 0.2f,
                 .right = 0.2f},
        GainCase{.name = "PositionNotANumber", .position = {kNaN, 0, 0}, .left = 0, .right = 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MixerTest, PanKeepsItsPowerAllRoundTheListener) {
  Mixer mixer(44100);
  MixVoice v;
  v.spatial = true;
  for (int degrees = 0; degrees < 360; degrees += 15) {
    const float a = static_cast<float>(degrees) * std::numbers::pi_v<float> / 180;
    // A circle of radius 3: 0 degrees is straight ahead (+z), 90 is to the right (+x).
    v.position = Vec3(3 * std::sin(a), 0, 3 * std::cos(a));
    float left = 0, right = 0;
    mixer.TargetGains(v, left, right);
    // Three units away each centred ear gets kC / 3. At 90 degrees one ear has kEdge / 3 and the
    // other 0, which gives the same sum of squares.
    EXPECT_NEAR(left * left + right * right, 2 * (kC / 3) * (kC / 3), 1e-5f) << degrees << "°";
    // Ahead and behind (0 and 180) are left out, as neither ear should lead there.
    if (degrees > 0 && degrees < 180) {
      EXPECT_GT(right, left) << degrees << "°";
    } else if (degrees > 180) {
      EXPECT_GT(left, right) << degrees << "°";
    }
  }
}

// Frequency of the left channel: whole periods between the first and the
// last rising zero crossing, each placed between its two frames.
double Frequency(const std::vector<float>& mix, int rate) {
  double first = -1, last = -1;
  // Starts at -1 because the first crossing opens a period without completing one: n crossings
  // span n - 1 periods.
  int periods = -1;
  for (size_t i = 2; i < mix.size(); i += 2) {
    const float a = mix[i - 2], b = mix[i];
    // A sample of exactly zero counts once: it ends a rise from below, but cannot start the next
    // one.
    if (!(a < 0 && b >= 0)) continue;
    // The straight line between the two samples gives the fraction of a frame: from -0.25 to 0.75
    // it crosses 0.25 of the way on.
    const double at = static_cast<double>(i / 2 - 1) + a / (a - b);
    if (first < 0) first = at;
    last = at;
    ++periods;
  }
  return periods > 0 ? periods * rate / (last - first) : 0;
}

struct RateCase {
  const char* name;
  int clipRate;
  double toneHz;
  float pitch;
  int outputRate;
  double heardHz;
  friend void PrintTo(const RateCase& c, std::ostream* os) { *os << c.name; }
};
class RateTable : public ::testing::TestWithParam<RateCase> {};

TEST_P(RateTable, ClipRateTimesPitchSetsWhatIsHeard) {
  const RateCase& c = GetParam();
  // Ten seconds of clip outlast the fastest case, which uses up eight in the second that is mixed.
  const auto tone = Tone(c.toneHz, c.clipRate, 10.0);
  Mixer mixer(c.outputRate);
  MixVoice* v = Voice(mixer, tone, c.clipRate);
  v->pitch = c.pitch;
  const auto mix = Mix(mixer, c.outputRate);  // a second
  EXPECT_NEAR(Frequency(mix, c.outputRate), c.heardHz, c.heardHz * 0.002);
  // The cursor counts clip frames, not output frames: a 1000 Hz clip at pitch 8 is at 8000 after a
  // second, whatever the output rate.
  EXPECT_NEAR(v->cursor, c.clipRate * c.pitch, 1e-6 * c.clipRate) << "a second into the clip";
}

// The tone heard is toneHz × pitch, 20 × 8 = 160 in the last case; the clip and output rates must
// cancel out.
INSTANTIATE_TEST_SUITE_P(
    Cases, RateTable,
    ::testing::Values(RateCase{"SameRate", 44100, 440, 1, 44100, 440},
                      RateCase{"ClipAtHalfTheRate", 22050, 440, 1, 44100, 440},
                      RateCase{"DeviceAt48k", 44100, 440, 1, 48000, 440},
                      RateCase{"OctaveUp", 44100, 440, 2, 48000, 880},
                      RateCase{"LowRateClipOctaveDown", 8000, 200, 0.5f, 44100, 100},
                      RateCase{"HighRateClip", 192000, 1000, 1, 44100, 1000},
                      RateCase{"SlowestRateFastestPitch", 1000, 20, 8, 44100, 160}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MixerTest, StereoClipsKeepTheirChannelsApart) {
  auto clip = Tone(440, 44100, 0.5, 2);
  for (size_t i = 1; i < clip.size(); i += 2) clip[i] = 0;  // left only
  Mixer mixer(44100);
  Voice(mixer, clip, 44100, 2);
  const auto mix = Mix(mixer, 4410);
  double left = 0, right = 0;
  for (size_t i = 0; i < mix.size(); i += 2) {
    left = std::max(left, static_cast<double>(std::abs(mix[i])));
    right = std::max(right, static_cast<double>(std::abs(mix[i + 1])));
  }
  // An unplaced stereo clip plays at gain 1, without the centre gain of a mono one, so the peak is
  // the tone's own.
  EXPECT_NEAR(left, 16000.0 / 32768.0, 0.01);
  // Exactly zero, so even a slight leak from the left channel fails.
  EXPECT_EQ(right, 0);
}

// A constant clip shows where it sounds: every frame it plays is kC × level.
class ConstantClip : public ::testing::Test {
 protected:
  static constexpr std::int16_t kLevel = 16384;  // half scale
  // 16384 / 32768 is exactly one half.
  static constexpr float kHeard = kC * 0.5f;
  // Declared before the mixer and so destroyed after it, as the mixer's voices point into these
  // samples.
  std::vector<std::int16_t> clip = std::vector<std::int16_t>(100, kLevel);
  Mixer mixer{44100};
};

TEST_F(ConstantClip, LoopsWrapAndClipsEndWhereTheyEnd) {
  // In 250 frames the 100-frame loop wraps twice and stops at 50; from 90 it reaches 340, which is
  // 40 after three wraps. A clip that ends puts its cursor back to 0, so only the ended flag tells
  // it from one not yet started.
  struct Case {
    const char* name;
    bool loop;
    double start;
    int soundingFrames;
    double cursorAfter;
    bool ended;
  } cases[] = {{"once from the start", false, 0, 100, 0, true},
               {"once from half way", false, 50, 50, 0, true},
               {"looped", true, 0, 250, 50, false},
               {"looped from near the end", true, 90, 250, 40, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new mixer for each case, so that no voice of an earlier case sounds in this one.
    Mixer m(44100);
    MixVoice* v = Voice(m, clip, 44100);
    v->loop = c.loop;
    v->cursor = c.start;
    const auto mix = Mix(m, 250);
    int sounding = 0;
    for (size_t i = 0; i < mix.size(); i += 2) {
      // The clip has no zero samples, so a zero in the mix means that nothing played.
      if (mix[i] == 0) continue;
      EXPECT_FLOAT_EQ(mix[i], kHeard) << "frame " << i / 2;
      ++sounding;
    }
    EXPECT_EQ(sounding, c.soundingFrames);
    EXPECT_DOUBLE_EQ(v->cursor, c.cursorAfter);
    EXPECT_EQ(v->ended, c.ended);
    const auto after = Mix(m, 10);
    EXPECT_EQ(after[0] != 0, !c.ended) << "an ended clip stays silent";
  }
}

TEST_F(ConstantClip, HeldVoicesAndAPausedMixKeepTheirPlace) {
  MixVoice* v = Voice(mixer, clip, 44100);
  v->loop = true;
  Mix(mixer, 30);
  v->held = true;
  EXPECT_EQ(Mix(mixer, 30)[0], 0);
  EXPECT_DOUBLE_EQ(v->cursor, 30);
  v->held = false;
  mixer.paused = true;
  EXPECT_EQ(Mix(mixer, 30)[0], 0);
  EXPECT_DOUBLE_EQ(v->cursor, 30);
  mixer.paused = false;
  // Back at full level from the first frame: neither holding nor pausing makes the gain slide in
  // again.
  EXPECT_FLOAT_EQ(Mix(mixer, 30)[0], kHeard);
  EXPECT_DOUBLE_EQ(v->cursor, 60);
}

// A voice starts at its gain; a change after that slides over a few
// milliseconds, never jumps (a click), and then holds.
TEST_F(ConstantClip, GainChangesSlideThenHold) {
  MixVoice* v = Voice(mixer, clip, 44100);
  v->loop = true;
  // This one frame settles the starting gain. Without it the voice would start at the new gain of
  // 0, with nothing to slide from.
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], kHeard);
  v->gain = 0;
  const int ramp = static_cast<int>(std::lround(Mixer::kRampSeconds * 44100));
  const auto mix = Mix(mixer, ramp * 2);
  float previous = kHeard;
  for (size_t i = 0; i < mix.size(); i += 2) {
    EXPECT_LE(mix[i], previous) << "frame " << i / 2;
    // The gain falls by 1 over the ramp and the clip is at half scale, so an even slide moves at
    // most 0.5 / ramp a frame; 1% is left for rounding.
    EXPECT_LE(previous - mix[i], 0.5f * 1.01f / static_cast<float>(ramp)) << "frame " << i / 2;
    previous = mix[i];
  }
  EXPECT_GT(mix[0], kHeard * 0.9f);
  // The slide must land on its target, not just draw near it: past the ramp the sample is exactly
  // 0.
  EXPECT_EQ(mix[2 * (ramp + 1)], 0);
}

TEST_F(ConstantClip, ManyLoudVoicesStayWithinFullScale) {
  // Together the eight voices add up to 8 × kHeard, past full scale, so every sample must be held
  // at exactly 1.
  for (int i = 0; i < 8; ++i) Voice(mixer, clip, 44100)->loop = true;
  const auto mix = Mix(mixer, 50);
  for (float s : mix) EXPECT_EQ(s, 1.0f);
}

TEST(MixerTest, SlotsRunOutAtTheCapAndComeBackWhenReleased) {
  Mixer mixer(44100);
  std::vector<MixVoice*> taken;
  for (int i = 0; i < Mixer::kMaxVoices; ++i) taken.push_back(mixer.Acquire());
  for (MixVoice* v : taken) ASSERT_NE(v, nullptr);
  EXPECT_EQ(mixer.Acquire(), nullptr);
  EXPECT_EQ(mixer.voicesInUse(), Mixer::kMaxVoices);
  // Marks the slot as used, so that the check for a reset below has something to find.
  taken[5]->cursor = 77;
  mixer.Release(taken[5]);
  MixVoice* again = mixer.Acquire();
  // Every other slot is still taken, so the one just released is the only one Acquire can give.
  EXPECT_EQ(again, taken[5]);
  EXPECT_EQ(again->cursor, 0) << "a slot comes back reset";
}

}  // namespace
}  // namespace audio_test
