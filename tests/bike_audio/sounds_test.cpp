// The synthesised clips: every path loads something audible, loops have no
// seam, and the engines differ from bike to bike.
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "bike/catalogue/resource_path_rk.h"
#include "bike_audio_fixture.h"
#include "content/bike/sounds/bike_sounds.h"
#include "content/bike/sounds/engine_sounds.h"
#include "content/bike/sounds/ui_sounds.h"

namespace bike_audio_test {
namespace {

using bike::ResourcePathRk;

struct ClipCase {
  const char* path;
  float minSeconds, maxSeconds;
  bool loops;
};

constexpr ClipCase kClips[] = {
    {ResourcePathRk::Btn_Clip, 0.02f, 0.2f, false},
    {ResourcePathRk::Bg_Clip, 8, 30, true},
    {ResourcePathRk::ClockTicking_Clip, 0.5f, 2, true},
    {ResourcePathRk::CountdownBeep_Clip, 0.08f, 0.3f, false},
    {ResourcePathRk::CountdownGo_Clip, 0.3f, 0.8f, false},
    {ResourcePathRk::ResultsJingle_Clip, 0.8f, 2, false},
    {ResourcePathRk::NearMiss_Clip, 0.2f, 1.5f, false},
    {ResourcePathRk::Gear_Shift_Clip, 0.1f, 0.6f, false},
    {ResourcePathRk::Brake_Clip, 0.5f, 3, true},
    {ResourcePathRk::Crash_Clip, 0.8f, 3, false},
    {ResourcePathRk::FuelSpeedUp_Clip, 0.5f, 3, true},
    {ResourcePathRk::Moca_Clip, 0.5f, 3, true},
    {ResourcePathRk::CarHorn0_Clip, 0.2f, 1.5f, false},
    {ResourcePathRk::CarHorn1_Clip, 0.2f, 1.5f, false},
};

float Peak(const AudioClip& clip) {
  int m = 0;
  for (std::int16_t s : clip.samples()) m = std::max(m, std::abs(int(s)));
  return m / 32767.0f;
}

// The jump from the last frame back to the first, against the largest
// step anywhere inside the clip (per channel).
bool LoopsWithoutAClick(const AudioClip& clip) {
  const auto& s = clip.samples();
  const int ch = clip.channels(), frames = clip.frames();
  for (int c = 0; c < ch; ++c) {
    int largest = 0;
    for (int i = 1; i < frames; ++i)
      largest = std::max(largest, std::abs(s[i * ch + c] - s[(i - 1) * ch + c]));
    const int seam = std::abs(s[c] - s[(frames - 1) * ch + c]);
    if (seam > largest) return false;
  }
  return true;
}

TEST_F(BikeAudioTest, EverySoundPathLoadsAnAudibleClipOfItsKind) {
  for (const ClipCase& c : kClips) {
    SCOPED_TRACE(c.path);
    const auto clip = Resources::Load<AudioClip>(c.path);
    ASSERT_TRUE(clip);
    EXPECT_GE(clip->length(), c.minSeconds);
    EXPECT_LE(clip->length(), c.maxSeconds);
    // Audible, and with headroom left so that sounds can overlap.
    EXPECT_GT(Peak(*clip), 0.3f);
    EXPECT_LT(Peak(*clip), 0.95f);
    if (c.loops) {
      EXPECT_TRUE(LoopsWithoutAClick(*clip));
    }
  }
  // The settings screen knows the music by this name, and only the music.
  EXPECT_EQ(Resources::Load<AudioClip>(ResourcePathRk::Bg_Clip)->name(), "BGM0");
  EXPECT_EQ(Resources::Load<AudioClip>(ResourcePathRk::Bg_Clip)->channels(), 2);
  EXPECT_EQ(Resources::Load<AudioClip>(ResourcePathRk::NearMiss_Clip)->name(), "NearMiss");
}

TEST_F(BikeAudioTest, EachBikeKindHasItsOwnSeamlessEngine) {
  std::set<std::string> paths;
  std::set<std::vector<std::int16_t>> sounds;
  for (int id = 0; id < 8; ++id) {
    const std::string path = content::BikeEngineClipPath(id);
    SCOPED_TRACE(path);
    paths.insert(path);
    const auto clip = Resources::Load<AudioClip>(path);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length(), 1.0f, 0.1f);
    EXPECT_TRUE(LoopsWithoutAClick(*clip));
    sounds.insert(clip->samples());
  }
  EXPECT_EQ(paths.size(), 8u);
  EXPECT_EQ(sounds.size(), 8u);
  // Out-of-range ids fall back to the first bike, as its design does.
  EXPECT_EQ(content::BikeEngineClipPath(99), content::BikeEngineClipPath(0));
}

TEST_F(BikeAudioTest, SynthesisRepeatsExactlyWhenMadeAgainOrEarly) {
  const auto first = Resources::Load<AudioClip>(ResourcePathRk::Crash_Clip);
  const std::vector<std::int16_t> samples = first->samples();
  Resources::UnloadUnusedAssets();
  const auto again = Resources::Load<AudioClip>(ResourcePathRk::Crash_Clip);
  EXPECT_EQ(again->samples(), samples);

  // Started early on another thread, the music loads the same as made on demand.
  content::PrepareBikeSoundsEarly();
  content::PrepareBikeSoundsEarly();
  const auto music = Resources::Load<AudioClip>(ResourcePathRk::Bg_Clip);
  EXPECT_EQ(music->samples(), content::bike_sounds::MenuMusic().samples);

  const auto style = content::bike_race::BikeStyle::Cruiser;
  EXPECT_EQ(content::bike_sounds::EngineLoopFor(style).samples,
            content::bike_sounds::EngineLoopFor(style).samples);
}

}  // namespace
}  // namespace bike_audio_test
