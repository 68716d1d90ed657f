// Rain and snow round the camera: no drop falls so close to the eye that its
// streak would fill the picture as a band of light.
#include "platform/render/weather_particles.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/engine.h"

namespace {

using platform::Vec3;

TEST(WeatherParticles, NoDropFallsRightInFrontOfTheLens) {
  platform::Engine::Get().UseVirtualClock(1.0 / 60.0);
  platform::EnvironmentSettings env;
  env.precipitation = platform::Precipitation::Rain;
  env.precipitationDensity = 1;
  platform::WeatherParticles rain;
  int drops = 0;
  // A camera riding down the road through the rain, a frame at a time.
  for (int frame = 0; frame < 240; ++frame) {
    const Vec3 eye(1.75f, 2.1f, frame * 1.4f);
    platform::Engine::Get().RunFrames(1);
    rain.Update(env, eye, {1, 0, 0});
    const auto& v = rain.mesh().vertices;
    ASSERT_EQ(v.size() % 4, 0u);
    for (std::size_t i = 0; i < v.size(); i += 4) {
      const Vec3 mid = (v[i] + v[i + 2]) * 0.5f;
      ASSERT_GE(glm::length(mid - eye), 1.49f) << "frame " << frame << ", drop " << i / 4;
      ++drops;
    }
  }
  EXPECT_GT(drops, 240 * 600) << "the rain still falls everywhere else";
  platform::Engine::Shutdown();
}

}  // namespace
