/*
 * Simulates sparks and debris by hand, without the physics engine. Burst gives each scene object a
 * Piece at the same index, OnFrame steps the pairs, and Clear hides the objects and drops the
 * states. The object and state lists must therefore keep the same order between a Burst and the
 * next Clear. Sparks end by hiding themselves, while debris comes to rest and stays visible until
 * cleared.
 */
#include "car/race/crash_effects.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/time/time.h"

namespace car {

using platform::GameObject;
using platform::Vec3;

void CrashEffects::OnCreated() {
  Instance = this;
}

void CrashEffects::OnDestroyed() {
  // An instance created later may already have taken the slot, and it must not be wiped by the old
  // one going away.
  if (Instance.get() == this) Instance = nullptr;
}

void CrashEffects::Burst(const Vec3& at, float speed, float side) {
  // A generator of its own, seeded by the place: the race's random stream
  // (traffic) runs on as it would have, and a crash at one spot repeats.
  std::mt19937 rng(static_cast<unsigned>(std::lround(std::abs(at.z) * 10 + std::abs(at.x) * 1000)));
  auto range = [&rng](float a, float b) {
    return std::uniform_real_distribution<float>(a, b)(rng);
  };
  // An impact on the left (-1) gives 1, which pushes the pieces towards positive x; 0 favours
  // neither side.
  const float away = side < 0 ? 1.0f : side > 0 ? -1.0f : 0.0f;
  // The clamp makes even a slow crash throw its pieces forward. At speed 20 a spark gets 4 to 14
  // along z.
  const float ahead = std::clamp(speed, 4.0f, 40.0f);

  // Fresh states reset every age to 0. A slot whose object is gone keeps the default resting
  // state, so moving() does not count it.
  sparkState_.assign(sparks.size(), Piece{});
  for (std::size_t i = 0; i < sparks.size(); ++i) {
    GameObject* go = sparks[i].get();
    if (!go) continue;
    Piece& p = sparkState_[i];
    p.velocity = {range(-6, 6) + away * range(2, 7), range(2.5f, 8), ahead * range(0.2f, 0.7f)};
    p.life = range(0.35f, kSparkLife);
    p.resting = false;
    go->transform().SetPosition(at + Vec3(range(-0.3f, 0.3f), range(0.3f, 0.8f), 0));
    go->transform().SetLocalScale({1, 1, 1});
    go->SetActive(true);
  }
  debrisState_.assign(debris.size(), Piece{});
  for (std::size_t i = 0; i < debris.size(); ++i) {
    GameObject* go = debris[i].get();
    if (!go) continue;
    Piece& p = debrisState_[i];
    p.velocity = {range(-4, 4) + away * range(0.5f, 3), range(3, 7), ahead * range(0.4f, 0.9f)};
    p.spin = {range(-540, 540), range(-540, 540), range(-540, 540)};
    p.resting = false;
    go->transform().SetPosition(at +
                                Vec3(range(-0.5f, 0.5f), range(0.4f, 1.0f), range(-0.5f, 0.5f)));
    go->transform().SetLocalEulerAngles({range(0, 360), range(0, 360), range(0, 360)});
    go->SetActive(true);
  }
}

void CrashEffects::Clear() {
  for (auto* list : {&sparks, &debris})
    for (auto& go : *list)
      if (go) go->SetActive(false);
  // With no states left, OnFrame has nothing to step and moving() returns 0.
  sparkState_.clear();
  debrisState_.clear();
}

int CrashEffects::moving() const {
  int n = 0;
  for (const auto* list : {&sparkState_, &debrisState_})
    for (const Piece& p : *list) n += p.resting ? 0 : 1;
  return n;
}

void CrashEffects::Step(GameObject& go, Piece& p, bool spark, float dt) {
  if (p.resting) return;
  p.age += dt;
  platform::Transform& t = go.transform();
  if (spark) {
    if (p.age >= p.life) {
      p.resting = true;
      go.SetActive(false);
      return;
    }
    // A spark shrinks to nothing as it cools.
    const float left = 1 - p.age / p.life;
    t.SetLocalScale({left, left, 0.4f + left});
    // The length check avoids normalizing a near-zero velocity, which would give an invalid
    // rotation. Local z follows the flight, so the longer z scale draws the spark as a streak.
    if (glm::length(p.velocity) > 0.1f)
      t.SetRotation(glm::quatLookAtLH(glm::normalize(p.velocity), Vec3(0, 1, 0)));
  }
  p.velocity.y -= kGravity * dt;
  Vec3 at = t.position() + p.velocity * dt;
  const float floor = spark ? 0.02f : 0.06f;
  // The floor is a fixed world height, so this assumes a flat road near y = 0.
  if (at.y <= floor) {
    at.y = floor;
    if (spark) {
      p.velocity.y = std::abs(p.velocity.y) * 0.3f;  // sparks skip off the asphalt
    } else if (std::abs(p.velocity.y) > 2.0f) {
      p.velocity.y = std::abs(p.velocity.y) * 0.35f;  // one short bounce
      p.velocity.x *= 0.6f;
      p.velocity.z *= 0.6f;
      p.spin *= 0.5f;
    } else {
      // Scraping along the road until it stops.
      p.velocity.y = 0;
      // At 60 frames a second this keeps 0.9 of the motion per frame. The max stops a frame longer
      // than 1/6 s from reversing it.
      const float k = std::max(0.0f, 1 - 6 * dt);
      p.velocity.x *= k;
      p.velocity.z *= k;
      p.spin *= k;
      if (std::abs(p.velocity.x) + std::abs(p.velocity.z) < 0.05f) p.resting = true;
    }
  }
  t.SetPosition(at);
  if (!spark) t.SetLocalEulerAngles(t.localEulerAngles() + p.spin * dt);
}

void CrashEffects::OnFrame() {
  const float dt = platform::Time::deltaTime();
  // With time stopped the pieces hang where they are.
  if (dt <= 0) return;
  for (std::size_t i = 0; i < sparkState_.size() && i < sparks.size(); ++i)
    if (GameObject* go = sparks[i].get()) Step(*go, sparkState_[i], true, dt);
  for (std::size_t i = 0; i < debrisState_.size() && i < debris.size(); ++i)
    if (GameObject* go = debris[i].get()) Step(*go, debrisState_[i], false, dt);
}

}  // namespace car
