// With no device: nothing is heard, but play state follows the clips.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <thread>

#include "audio_fixture.h"
#include "platform/time/time.h"

namespace audio_test {
namespace {

class SilentTest : public AudioTest {
 protected:
  void SetUp() override {
    Engine::Get().UseVirtualClock(1.0 / 60.0);
    ASSERT_EQ(Audio::Install(Audio::Backend::Silent), Audio::Backend::Silent);
  }
};

TEST_F(SilentTest, PlayStateFollowsClipLengthAtPitchInRealTime) {
  AudioSource* normal = Source(Sine(440, 0.5f));
  AudioSource* fast = Source(Sine(440, 0.5f));
  fast->pitch = 2;
  Time::SetTimeScale(0);  // a frozen race does not hold its sounds
  Engine::Get().RunSeconds(0.2);
  EXPECT_NEAR(normal->time(), 0.2, 0.02);
  EXPECT_NEAR(fast->time(), 0.4, 0.04);
  Engine::Get().RunSeconds(0.1);
  EXPECT_TRUE(normal->isPlaying());
  EXPECT_FALSE(fast->isPlaying());
  Engine::Get().RunSeconds(0.25);
  EXPECT_FALSE(normal->isPlaying());
  EXPECT_EQ(normal->time(), 0);
}

// A one-shot still sounding when the sound system shuts down goes with it,
// and lets go of its clip: the next run in the process does not inherit it.
TEST_F(SilentTest, AOneShotSoundingAtShutdownLetsGoOfItsClip) {
  std::shared_ptr<AudioClip> clip = Sine(440, 5.0f);
  const std::weak_ptr<AudioClip> held = clip;
  Audio::PlayClipAtPoint(clip, Vec3(0, 0, 0));
  clip.reset();
  Engine::Get().RunSeconds(0.1);
  EXPECT_EQ(Audio::oneShotCount(), 1);
  EXPECT_FALSE(held.expired());
  Audio::Shutdown();
  EXPECT_EQ(Audio::oneShotCount(), 0);
  EXPECT_TRUE(held.expired());
}

// A deferred clip is made once, by the first thing that reads it (a Play()
// that needs its length here), and never for a clip nobody plays.
TEST_F(SilentTest, DeferredClipIsMadeOnceWhenFirstPlayed) {
  int made = 0;
  const auto sine = [&made] {
    ++made;
    AudioClip::Pcm pcm;
    pcm.sampleRate = 22000;
    pcm.samples.assign(22000 / 4, 1000);  // a quarter of a second
    return pcm;
  };
  auto heard = AudioClip::Deferred("heard", sine);
  auto unheard = AudioClip::Deferred("unheard", sine);
  AudioSource* source = Source(heard, false);
  Source(unheard, false);
  Engine::Get().RunSeconds(0.1);
  EXPECT_EQ(made, 0);
  EXPECT_FALSE(heard->made());
  source->Play();
  Engine::Get().RunSeconds(0.1);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(heard->length(), 0.25f);
  EXPECT_EQ(heard->frequency(), 22000);
  EXPECT_FALSE(heard->holdsSamples());  // no device reads them
  Engine::Get().RunSeconds(0.3);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_EQ(made, 1);
  EXPECT_FALSE(unheard->made());
}

// A loop nobody hears needs no samples: it is made only when something asks
// where it is, and its position is then the same as if it had been made.
TEST_F(SilentTest, ASilentLoopIsMadeOnlyWhenItsPositionIsRead) {
  int made = 0;
  auto loop = AudioClip::Deferred("loop", [&made] {
    ++made;
    AudioClip::Pcm pcm;
    pcm.sampleRate = 1000;
    pcm.samples.assign(400, 1000);  // 0.4 s
    return pcm;
  });
  AudioSource* source = Source(loop, false);
  source->loop = true;
  source->pitch = 2;
  source->Play();
  Engine::Get().RunFrames(60);  // a second at twice the speed: five times round
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(made, 0);
  EXPECT_NEAR(source->time(), 0.0, 0.02);
  EXPECT_EQ(made, 1);
  Engine::Get().RunFrames(3);  // and on, wrapped as a made loop is
  EXPECT_NEAR(source->time(), 0.1, 0.001);
  source->loop = false;
  Engine::Get().RunFrames(60);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentTest, DeferredClipOfABadFormatIsEmptyAndSilent) {
  auto bad = AudioClip::Deferred("bad", [] {
    AudioClip::Pcm pcm;
    pcm.channels = 3;
    pcm.samples.assign(300, 1);
    return pcm;
  });
  EXPECT_EQ(bad->frames(), 0);
  EXPECT_EQ(bad->length(), 0.0f);
  EXPECT_TRUE(bad->made());
  AudioSource* source = Source(bad);
  Engine::Get().RunSeconds(0.05);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentTest, PauseStopAndLoop) {
  AudioSource* s = Source(Sine(440, 0.3f));
  s->loop = true;
  Engine::Get().RunSeconds(1.0);
  EXPECT_TRUE(s->isPlaying());
  s->Pause();
  const float at = s->time();
  Engine::Get().RunSeconds(0.5);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FLOAT_EQ(s->time(), at);
  s->UnPause();
  EXPECT_TRUE(s->isPlaying());
  Audio::SetPaused(true);  // the application went to the background
  Engine::Get().RunSeconds(0.5);
  EXPECT_FLOAT_EQ(s->time(), at);
  Audio::SetPaused(false);
  s->Stop();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(s->time(), 0);
}

TEST_F(SilentTest, SourcePlaysOnCreationAndStopsWhenSwitchedOff) {
  GameObject* go = GameObject::Create("Engine sound");
  go->SetActive(false);
  auto* s = go->AddComponent<AudioSource>();
  s->clip = Sine(440, 1.0f);
  s->loop = true;
  EXPECT_FALSE(s->isPlaying());
  go->SetActive(true);  // created now
  EXPECT_TRUE(s->isPlaying());
  s->SetEnabled(false);
  EXPECT_FALSE(s->isPlaying());
  s->SetEnabled(true);
  s->Play();
  go->SetActive(false);
  EXPECT_FALSE(s->isPlaying());
}

TEST_F(SilentTest, OneShotAtPointEndsOnItsOwn) {
  Audio::PlayClipAtPoint(Sine(440, 0.25f), {0, 0, 10}, 0.8f);
  Audio::PlayClipAtPoint(nullptr, {0, 0, 0});  // logged, ignored
  EXPECT_EQ(Audio::oneShotCount(), 1);
  Engine::Get().RunSeconds(0.3);
  EXPECT_EQ(Audio::oneShotCount(), 0);
}

TEST_F(SilentTest, SourceWithoutClipOrWithBadTimeIsHarmless) {
  AudioSource* s = Source(nullptr);
  EXPECT_FALSE(s->isPlaying());
  s->clip = Sine(440, 1.0f);
  s->SetTime(0.5f);
  s->Play();
  EXPECT_NEAR(s->time(), 0.5, 1e-6);
  s->SetTime(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(s->time(), 0);
  s->SetTime(7);  // past the end: from the start
  EXPECT_EQ(s->time(), 0);
  s->pitch = -3;  // played at the slowest pitch rather than rejected
  Engine::Get().RunSeconds(0.1);
  EXPECT_TRUE(s->isPlaying());
}

struct ClipCase {
  const char* name;
  int rate, channels;
  size_t samples;
  bool ok;
  friend void PrintTo(const ClipCase& c, std::ostream* os) { *os << c.name; }
};
class ClipTable : public ::testing::TestWithParam<ClipCase> {};

TEST_P(ClipTable, ClipsCheckTheirFormat) {
  const ClipCase& c = GetParam();
  std::vector<std::int16_t> pcm(c.samples, 1000);
  auto clip = AudioClip::FromPcm16("c", c.rate, c.channels, pcm);
  ASSERT_EQ(clip != nullptr, c.ok);
  if (!clip) return;
  EXPECT_EQ(clip->frames(), static_cast<int>(c.samples) / c.channels);
  EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(clip->frames()) / c.rate);
}

INSTANTIATE_TEST_SUITE_P(Formats, ClipTable,
                         ::testing::Values(ClipCase{"Mono", 22050, 1, 22050, true},
                                           ClipCase{"Stereo", 44100, 2, 88200, true},
                                           ClipCase{"Empty", 44100, 1, 0, true},
                                           ClipCase{"ThreeChannels", 44100, 3, 300, false},
                                           ClipCase{"ZeroRate", 0, 1, 100, false},
                                           ClipCase{"HalfFrame", 44100, 2, 101, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioClipTest, FloatSamplesAreClampedToFullScale) {
  const float in[] = {2.0f, -2.0f, 0.5f, std::numeric_limits<float>::quiet_NaN()};
  auto clip = AudioClip::FromFloat("f", 8000, 1, in);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->samples(), (std::vector<std::int16_t>{32767, -32767, 16384, 0}));
}

}  // namespace
}  // namespace audio_test

namespace audio_test {
namespace {

// Picks SDL's audio driver for one test, and puts the caller's back after
// (the suite also runs every test in one process).
class AudioDriver {
 public:
  explicit AudioDriver(const char* name) {
    if (const char* was = getenv("SDL_AUDIODRIVER")) was_ = was;
    setenv("SDL_AUDIODRIVER", name, 1);
  }
  ~AudioDriver() {
    if (was_.empty()) {
      unsetenv("SDL_AUDIODRIVER");
    } else {
      setenv("SDL_AUDIODRIVER", was_.c_str(), 1);
    }
  }

 private:
  std::string was_;
};

// SDL's dummy output pulls the mix from its own thread as a sound card
// would: a sound's position runs on in real time with no engine frame.
TEST(AudioDeviceTest, TheDeviceMixesOnItsOwnThread) {
  const AudioDriver driver("dummy");
  Engine::Get().UseVirtualClock(1.0 / 60.0);
  ASSERT_EQ(Audio::Install(Audio::Backend::Device), Audio::Backend::Device);
  GameObject* go = GameObject::Create("Music");
  auto* s = go->AddComponent<AudioSource>();
  s->playOnCreated = false;
  s->clip = Sine(440, 5.0f);
  s->Play();
  Engine::Get().RunFrames(3);
  EXPECT_TRUE(s->isPlaying());
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (s->time() < 0.3f && std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GE(s->time(), 0.3f) << "nothing pulled the mix";
  EXPECT_TRUE(s->isPlaying());
  // Paused, the position holds while the device goes on pulling silence.
  Audio::SetPaused(true);
  const float at = s->time();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(s->time(), at);
  Audio::SetPaused(false);
  Engine::Shutdown();
  Audio::Shutdown();
}

// A machine with no usable sound card still plays the game: the device
// backend falls back to silence, and sounds keep their time.
TEST(AudioDeviceTest, NoDeviceMeansSilenceNotFailure) {
  const AudioDriver driver("no-such-driver");
  Engine::Get().UseVirtualClock(1.0 / 60.0);
  EXPECT_EQ(Audio::Install(Audio::Backend::Device), Audio::Backend::Silent);
  GameObject* go = GameObject::Create("Music");
  auto* s = go->AddComponent<AudioSource>();
  s->playOnCreated = false;
  s->clip = Sine(440, 5.0f);
  s->Play();
  Engine::Get().RunSeconds(0.5);
  EXPECT_TRUE(s->isPlaying());
  EXPECT_NEAR(s->time(), 0.5, 0.02);
  Engine::Shutdown();
  Audio::Shutdown();
}

}  // namespace
}  // namespace audio_test
