#include "platform/render/weather_particles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/time/time.h"

namespace platform {
namespace {

constexpr int kMaxDrops = 700;
constexpr float kBoxHalfWidth = 18, kBoxHeight = 14;
// A drop this close to the eye would fill the picture from top to bottom as
// a band of light (a streak 0.55 m tall a hand's breadth from the lens): none
// falls inside this radius.
constexpr float kClearRadius = 1.5f;

// A fixed pseudo-random value per drop and channel; the weather is decoration
// and must not draw from the game's seeded generator.
float Hash(int i, int channel) {
  std::uint32_t h = static_cast<std::uint32_t>(i) * 747796405u +
                    static_cast<std::uint32_t>(channel) * 2891336453u + 12345u;
  h ^= h >> 16;
  h *= 2246822519u;
  h ^= h >> 13;
  h *= 3266489917u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / float(0x1000000);
}

float Wrap(float v, float size) {
  return v - size * std::floor(v / size);
}

}  // namespace

WeatherParticles::WeatherParticles() {
  material_.renderQueue = 100;
}

void WeatherParticles::Update(const EnvironmentSettings& env, const Vec3& eye,
                              const Vec3& cameraRight) {
  const bool snow = env.precipitation == Precipitation::Snow;
  const int count = static_cast<int>(kMaxDrops * std::clamp(env.precipitationDensity, 0.0f, 1.0f));
  const float t = static_cast<float>(Time::unscaledTime());
  const float fallSpeed = snow ? 1.6f : 16.0f;
  const Vec3 right = glm::length(cameraRight) > 1e-6f ? glm::normalize(cameraRight) : Vec3(1, 0, 0);
  const Color color = snow ? Color{1, 1, 1, 0.85f} : Color{0.78f, 0.82f, 0.9f, 0.35f};
  const float width = snow ? 0.07f : 0.015f;
  const float height = snow ? 0.07f : 0.55f;
  const float box = kBoxHalfWidth * 2;

  mesh_.vertices.clear();
  mesh_.colors.clear();
  mesh_.indices.clear();
  mesh_.normals.clear();
  for (int i = 0; i < count; ++i) {
    // Positions wrap in a box anchored to the world grid, so the drops stay
    // put in the world as the camera moves through them.
    const float speed = fallSpeed * (0.8f + 0.4f * Hash(i, 3));
    float x = Hash(i, 0) * box, z = Hash(i, 1) * box;
    float y = Hash(i, 2) * kBoxHeight - t * speed;
    if (snow) x += std::sin(t * 0.9f + i) * 0.4f;
    x = eye.x - kBoxHalfWidth + Wrap(x - (eye.x - kBoxHalfWidth), box);
    z = eye.z - kBoxHalfWidth + Wrap(z - (eye.z - kBoxHalfWidth), box);
    y = eye.y - kBoxHeight * 0.5f + Wrap(y - (eye.y - kBoxHeight * 0.5f), kBoxHeight);
    const Vec3 p{x, y, z};
    const Vec3 mid = p + Vec3(0, height * 0.5f, 0) - eye;
    if (glm::dot(mid, mid) < kClearRadius * kClearRadius) continue;
    const Vec3 r = right * (width * 0.5f);
    const Vec3 up{0, height, 0};
    const auto base = static_cast<std::uint32_t>(mesh_.vertices.size());
    mesh_.vertices.insert(mesh_.vertices.end(), {p - r, p - r + up, p + r + up, p + r});
    mesh_.colors.insert(mesh_.colors.end(), 4, color);
    // Both windings: a drop is seen from whichever side the camera is on.
    for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u, 0u, 2u, 1u, 0u, 3u, 2u})
      mesh_.indices.push_back(base + k);
  }
  mesh_.MarkChanged();
}

}  // namespace platform
