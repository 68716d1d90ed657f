// What is heard, measured from the loopback mix.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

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
    SCOPED_TRACE(::testing::Message()
                 << "volume " << c.volume << ", master " << c.master
                 << (c.sourceMute ? ", source muted" : "") << (c.allMute ? ", all muted" : ""));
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

// The mixer reads a clip's own samples: a deferred clip, once heard, holds
// them (the only copy, none in any device) and is made once. With sound
// switched off it lets them go, and switched on again makes them anew.
TEST_F(LoopbackTest, AHeardClipHoldsTheOnlyCopyOfItsSamples) {
  std::vector<std::int16_t> tone(44100);
  for (size_t i = 0; i < tone.size(); ++i)
    tone[i] = static_cast<std::int16_t>(16000 * std::sin(2 * 3.14159265 * 440 * i / 44100.0));
  int made = 0;
  auto deferred = AudioClip::Deferred("tone", [&] {
    ++made;
    return AudioClip::Pcm{44100, 1, tone};
  });
  AudioSource* s = Source(deferred);
  s->loop = true;
  EXPECT_GT(Rms(Left(Audio::RenderLoopback(4410))), 0.05);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(deferred->holdsSamples());
  EXPECT_EQ(deferred->cpuBytes(), tone.size() * sizeof(std::int16_t));
  EXPECT_EQ(deferred->deviceBytes(), 0u);

  // Another backend of the same kind mixes from the same samples.
  ASSERT_EQ(Audio::Init(Audio::Backend::Loopback), Audio::Backend::Loopback);
  EXPECT_GT(Rms(Left(Audio::RenderLoopback(4410))), 0.05);
  EXPECT_EQ(made, 1);

  // Sound switched off and on again.
  ASSERT_EQ(Audio::Init(Audio::Backend::Silent), Audio::Backend::Silent);
  EXPECT_FALSE(deferred->holdsSamples());
  ASSERT_EQ(Audio::Init(Audio::Backend::Loopback), Audio::Backend::Loopback);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_GT(Rms(Left(Audio::RenderLoopback(4410))), 0.05);
  EXPECT_EQ(made, 2);
  EXPECT_EQ(deferred->samples(), tone);
  EXPECT_EQ(made, 2) << "read back from the clip, not made again";
}

// A long clip (music) that nothing plays any more lets go of its samples.
// Played again, it is made on another core while its source plays on
// unheard, and it is heard, in time, once they are back. A short clip keeps
// its samples: making it again would cost more than it holds.
TEST_F(LoopbackTest, ALongClipNobodyPlaysIsLetGoAndMadeAgainOffTheFrame) {
  std::vector<std::int16_t> tone(44100 * 4);  // four seconds: 345 KiB
  for (size_t i = 0; i < tone.size(); ++i)
    tone[i] = static_cast<std::int16_t>(16000 * std::sin(2 * 3.14159265 * 440 * i / 44100.0));
  std::atomic<int> made = 0;
  auto music = AudioClip::Deferred("music", [&] {
    ++made;
    return AudioClip::Pcm{44100, 1, tone};
  });
  auto click = AudioClip::Deferred("click", [&] {
    return AudioClip::Pcm{44100, 1, std::vector<std::int16_t>(tone.begin(), tone.begin() + 4410)};
  });
  AudioSource* s = Source(music);
  s->loop = true;
  AudioSource* shortOne = Source(click);
  EXPECT_GT(Rms(Left(Audio::RenderLoopback(4410))), 0.05);
  EXPECT_TRUE(music->holdsSamples());
  s->Stop();
  shortOne->Stop();
  EXPECT_FALSE(music->holdsSamples());
  EXPECT_TRUE(click->holdsSamples());
  EXPECT_EQ(made, 1);

  s->Play();
  EXPECT_TRUE(s->isPlaying());
  int frames = 0;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!music->holdsSamples() && std::chrono::steady_clock::now() < end) {
    Engine::Get().RunFrames(1);
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(music->holdsSamples());
  EXPECT_EQ(made, 2);
  EXPECT_NEAR(s->time(), std::fmod(frames / 60.0, 4.0), 0.02) << "it kept time, unheard";
  EXPECT_GT(Rms(Left(Audio::RenderLoopback(4410))), 0.05);
}

// A maker that gives other samples the second time would change a playing
// clip's length: the clip goes silent instead, keeps its length, and its
// source plays on, unheard, in time.
TEST_F(LoopbackTest, ClipMadeDifferentlyTheSecondTimeGoesSilent) {
  int made = 0;
  auto clip = AudioClip::Deferred("drifting", [&] {
    ++made;
    AudioClip::Pcm pcm;
    pcm.samples.resize(made == 1 ? 44100 : 22050);
    for (size_t i = 0; i < pcm.samples.size(); ++i)
      pcm.samples[i] = static_cast<std::int16_t>(16000 * std::sin(0.06 * static_cast<double>(i)));
    return pcm;
  });
  AudioSource* s = Source(clip);
  s->loop = true;
  EXPECT_GT(Rms(Left(Audio::RenderLoopback(4410))), 0.05);
  ASSERT_EQ(Audio::Init(Audio::Backend::Silent), Audio::Backend::Silent);  // lets them go
  ASSERT_EQ(Audio::Init(Audio::Backend::Loopback), Audio::Backend::Loopback);
  EXPECT_EQ(made, 2);
  EXPECT_LT(Rms(Left(Audio::RenderLoopback(4410))), 0.001);
  EXPECT_EQ(clip->frames(), 44100);
  const float at = s->time();
  Engine::Get().RunSeconds(0.25);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), at + 0.25, 0.02);
}

// More sounds than the mixer has slots: the loudest are heard. A quieter one
// goes unheard but plays on in time, and is heard again once a slot frees.
TEST_F(LoopbackTest, PastTheVoiceCapTheQuietestGoUnheard) {
  // A constant clip: each voice adds exactly its gain to the mix.
  const std::vector<std::int16_t> level(44100, 16384);
  const auto clip = AudioClip::FromPcm16("level", 44100, 1, level);
  const auto mean = [](const std::vector<float>& left) {
    double sum = 0;
    for (float v : left) sum += v;
    return sum / static_cast<double>(left.size());
  };
  // What one voice at volume 1 adds to each ear.
  AudioSource* probe = Source(clip);
  probe->loop = true;
  const double one = mean(Left(Audio::RenderLoopback(441)));
  probe->Stop();
  ASSERT_GT(one, 0.1);

  std::vector<AudioSource*> quiet;
  for (int i = 0; i < 32; ++i) {
    quiet.push_back(Source(clip, false));
    quiet.back()->volume = 0.01f;
    quiet.back()->loop = true;
    quiet.back()->Play();
  }
  EXPECT_NEAR(mean(Left(Audio::RenderLoopback(441))), 32 * 0.01 * one, 1e-4);

  AudioSource* loud = Source(clip, false);
  loud->loop = true;
  loud->Play();  // takes the slot of one of the quiet ones
  EXPECT_NEAR(mean(Left(Audio::RenderLoopback(441))), (31 * 0.01 + 1) * one, 1e-4);
  AudioSource* quieter = Source(clip, false);
  quieter->volume = 0.001f;
  quieter->loop = true;
  quieter->Play();  // quieter than all: not heard
  EXPECT_NEAR(mean(Left(Audio::RenderLoopback(441))), (31 * 0.01 + 1) * one, 1e-4);
  for (AudioSource* s : quiet) EXPECT_TRUE(s->isPlaying());
  EXPECT_TRUE(quieter->isPlaying());
  quieter->SetTime(0.5f);
  Engine::Get().RunFrames(6);
  EXPECT_NEAR(quieter->time(), 0.6, 0.001) << "unheard, it keeps time";

  // The loud one stops: at the frame's end its slot goes to the loudest of
  // those left unheard.
  loud->Stop();
  Engine::Get().RunFrames(1);
  EXPECT_NEAR(mean(Left(Audio::RenderLoopback(441))), 32 * 0.01 * one, 1e-4);
}

}  // namespace
}  // namespace audio_test
