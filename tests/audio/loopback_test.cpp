// What is heard, measured from the loopback mix.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "audio_fixture.h"

namespace audio_test {
namespace {

class LoopbackTest : public AudioTest {
 protected:
  void SetUp() override {
    Engine::Get().UseVirtualClock(1.0 / 60.0);
    ASSERT_EQ(Audio::Install(Audio::Backend::Loopback), Audio::Backend::Loopback);
  }
};

struct PitchCase {
  float pitch;
  double hz;
  friend void PrintTo(const PitchCase& c, std::ostream* os) { *os << "pitch " << c.pitch; }
};
class PitchTable : public LoopbackTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(PitchTable, PitchScalesMeasuredFrequency) {
  AudioSource* s = Source(Sine(440, 2.0f));
  s->pitch = GetParam().pitch;
  Audio::RenderLoopback(2205);                          // let the resampler settle
  const auto mix = Left(Audio::RenderLoopback(22050));  // half a second
  EXPECT_NEAR(Frequency(mix), GetParam().hz, GetParam().hz * 0.01);
}

INSTANTIATE_TEST_SUITE_P(Pitches, PitchTable,
                         ::testing::Values(PitchCase{1, 440}, PitchCase{2, 880},
                                           PitchCase{0.5f, 220}),
                         [](const auto& info) {
                           return "Pitch" +
                                  std::to_string(static_cast<int>(info.param.pitch * 100));
                         });

TEST_F(LoopbackTest, VolumeMasterVolumeAndMuteScaleLevel) {
  AudioSource* s = Source(Sine(440, 2.0f, 44100));
  s->loop = true;
  const double full = Rms(Left(Audio::RenderLoopback(4410)));
  ASSERT_GT(full, 0.05);
  struct Case {
    float volume, master;
    bool sourceMute, allMute;
    double ratio;
  };
  for (const Case& c :
       {Case{0.5f, 1, false, false, 0.5}, Case{0.25f, 1, false, false, 0.25},
        Case{1, 0.5f, false, false, 0.5}, Case{0.5f, 0.5f, false, false, 0.25},
        Case{1, 1, true, false, 0}, Case{1, 1, false, true, 0}, Case{1, 1, false, false, 1}}) {
    s->volume = c.volume;
    s->mute = c.sourceMute;
    Audio::SetMasterVolume(c.master);
    Audio::SetMuted(c.allMute);
    Audio::RenderLoopback(2205);  // gain changes are smoothed over a few milliseconds
    const double level = Rms(Left(Audio::RenderLoopback(4410)));
    EXPECT_NEAR(level / full, c.ratio, 0.02)
        << "volume " << c.volume << " master " << c.master << " mute " << c.sourceMute << c.allMute;
  }
}

TEST_F(LoopbackTest, LoopKeepsPlayingOneShotStopsAfterItsLength) {
  AudioSource* looped = Source(Sine(440, 0.1f));
  looped->loop = true;
  Engine::Get().RunSeconds(1.0);
  EXPECT_TRUE(looped->isPlaying());
  const auto loopMix = Left(Audio::TakeCapture());
  ASSERT_GE(loopMix.size(), 44000u);
  // Still sounding in the last tenth of a second, ten lengths on.
  EXPECT_GT(Rms(std::vector<float>(loopMix.end() - 4410, loopMix.end())), 0.05);
  looped->Stop();

  AudioSource* once = Source(Sine(440, 0.25f));
  Engine::Get().RunSeconds(0.2);
  EXPECT_TRUE(once->isPlaying());
  Engine::Get().RunSeconds(0.1);
  EXPECT_FALSE(once->isPlaying());
  Engine::Get().RunSeconds(0.2);
  const auto mix = Left(Audio::TakeCapture());
  EXPECT_LT(Rms(std::vector<float>(mix.end() - 4410, mix.end())), 1e-4);
}

TEST_F(LoopbackTest, SoundAtPointIsPlacedOnTheListenersSide) {
  GameObject* ear = GameObject::Create("Ear");
  ear->AddComponent<AudioListener>();
  Audio::PlayClipAtPoint(Sine(440, 0.5f), {5, 0, 0});  // to the listener's right
  Audio::RenderLoopback(2205);
  const auto mix = Audio::RenderLoopback(4410);
  double left = 0, right = 0;
  for (size_t i = 0; i + 1 < mix.size(); i += 2) {
    left += mix[i] * mix[i];
    right += mix[i + 1] * mix[i + 1];
  }
  EXPECT_GT(right, 2 * left);
  EXPECT_EQ(Audio::oneShotCount(), 1);
  Engine::Get().RunSeconds(0.6);
  EXPECT_EQ(Audio::oneShotCount(), 0);
}

// Switching backends (sound switched on in the settings) carries playing
// sounds over.
TEST_F(LoopbackTest, SoundCarriesOverWhenTheBackendChanges) {
  ASSERT_EQ(Audio::Init(Audio::Backend::Silent), Audio::Backend::Silent);
  AudioSource* s = Source(Sine(440, 1.0f));
  s->loop = true;
  Engine::Get().RunSeconds(0.5);
  ASSERT_EQ(Audio::Init(Audio::Backend::Loopback), Audio::Backend::Loopback);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_GT(Rms(Left(Audio::RenderLoopback(4410))), 0.05);
}

}  // namespace
}  // namespace audio_test
