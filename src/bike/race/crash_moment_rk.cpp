#include "bike/race/crash_moment_rk.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bike/race/car_controller_line_rk.h"
#include "platform/core/game_object.h"
#include "platform/render/mesh_renderer.h"
#include "platform/time/time.h"

namespace bike {

namespace {

float Smooth(float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// The rotation whose forward (+z) points along dir, kept upright.
platform::Quat LookAlong(const platform::Vec3& dir) {
  const float len = glm::length(dir);
  if (len < 1e-5f) return platform::Quat(1, 0, 0, 0);
  const platform::Vec3 d = dir / len;
  const float yaw = std::atan2(d.x, d.z) * platform::kRadToDeg;
  const float pitch = -std::asin(std::clamp(d.y, -1.0f, 1.0f)) * platform::kRadToDeg;
  return platform::EulerDegrees(pitch, yaw, 0);
}

constexpr float kGravity = 9.8f;

// Whether a renderer of the vehicle's body is part of what the wreck copies:
// the rider's own view (the cockpit) and the nitro flame are not.
bool Thrown(const platform::Transform* t, const platform::Transform* body, bool* rider) {
  *rider = false;
  for (; t && t != body; t = t->parent()) {
    const std::string& n = t->gameObject()->name;
    if (n == "Cockpit" || n == "Flame") return false;
    if (n == "Driver") *rider = true;
  }
  return t == body;
}

}  // namespace

float CrashMomentRk::shakeNow() const {
  if (!active_ || time_ >= shakeSeconds || shakeSeconds <= 0) return 0;
  const float left = 1 - time_ / shakeSeconds;
  return shakeAmount * left * left;
}

void CrashMomentRk::OnLateFrame() {
  auto* car = gameObject()->GetComponent<CarControllerLineRk>();
  if (!car) return;
  if (car->isDestroyed && !active_) Begin(*car);
  if (!car->isDestroyed && active_) End(*car);
  const float dt = platform::Time::deltaTime();
  if (active_) {
    time_ += dt;
    HoldCamera(dt);
  }
  StepBurst(dt);
  if (active_) StepWreck(dt);
}

void CrashMomentRk::OnDestroyed() {
  ClearBurst();
  ClearWreck();
}

void CrashMomentRk::Begin(CarControllerLineRk& car) {
  active_ = true;
  time_ = 0;
  // The vehicle has moved on by at most one frame since the contact.
  point_ = transform()->position();
  heading_ = transform()->forward();
  heading_.y = 0;
  if (glm::length(heading_) < 1e-4f) heading_ = {0, 0, 1};
  heading_ = glm::normalize(heading_);
  if (shadow) shadow->SetActive(false);
  // The camera leaves the vehicle, which rolls on hidden, and stays at the crash.
  container_ = car.carCameraContainer;
  if (container_) {
    platform::Transform& c = container_->transform();
    c.SetParent(nullptr, true);
    from_ = c.position();
    fromRotation_ = c.rotation();
  }
  ClearBurst();
  Burst();
  Wreck(car);
}

void CrashMomentRk::End(CarControllerLineRk& car) {
  active_ = false;
  ClearWreck();
  if (shadow) shadow->SetActive(true);
  // Back under its mount, keeping its place: the vehicle's camera step glides it home.
  car.SetCamera();
  container_ = nullptr;
}

void CrashMomentRk::HoldCamera(float /*dt*/) {
  if (!container_) return;
  // Looking past the spot down the road puts the wreck in the lower part of
  // the picture, clear of the crash screen's banner across the middle.
  const platform::Vec3 focus = point_ + heading_ * holdLookAhead + platform::Vec3(0, 0.2f, 0);
  const platform::Vec3 watch = point_ - heading_ * holdBack + platform::Vec3(0, holdUp, 0);
  const float k = holdSeconds > 0 ? Smooth(time_ / holdSeconds) : 1.0f;
  platform::Vec3 at = from_ + (watch - from_) * k;
  const platform::Quat look = glm::slerp(fromRotation_, LookAlong(focus - at), k);
  if (const float s = shakeNow(); s > 0) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    at += platform::Vec3(unit(random_), unit(random_), unit(random_) * 0.3f) * s;
  }
  platform::Transform& c = container_->transform();
  c.SetPosition(at);
  c.SetRotation(look);
}

void CrashMomentRk::Burst() {
  if (!sparkMesh && !debrisMesh) return;
  burst_ = platform::GameObject::Create("CrashBurst");
  burst_->transform().SetPosition(point_ + platform::Vec3(0, 0.6f, 0));
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  std::uniform_real_distribution<float> share(0.0f, 1.0f);
  const auto add = [&](const std::shared_ptr<platform::Mesh>& mesh,
                       const std::shared_ptr<platform::Material>& material, int count, bool spark) {
    if (!mesh) return;
    for (int i = 0; i < count; ++i) {
      platform::GameObject* go =
          platform::GameObject::Create(spark ? "Spark" : "Debris", &burst_->transform());
      go->AddComponent<platform::MeshRenderer>(mesh, material);
      // Sparks spray fast and low along the road; debris tumbles up and out.
      const float out = spark ? 2.5f + 4.0f * share(random_) : 1.2f + 2.4f * share(random_);
      const float up = spark ? 1.5f + 3.0f * share(random_) : 2.0f + 3.0f * share(random_);
      platform::Vec3 dir(unit(random_), 0, unit(random_) * 0.6f + (spark ? 0.5f : 0.2f));
      if (glm::length(dir) < 1e-3f) dir = {0, 0, 1};
      dir = glm::normalize(dir);
      const float size = spark ? 0.8f + 0.8f * share(random_) : 1.0f + 1.0f * share(random_);
      go->transform().SetLocalScale(platform::Vec3(size));
      go->transform().SetLocalEulerAngles({360 * share(random_), 360 * share(random_), 0});
      Piece p{go, dir * out + platform::Vec3(0, up, 0),
              platform::Vec3(unit(random_), unit(random_), unit(random_)) * 540.0f, size};
      pieces_.push_back(p);
    }
  };
  // The flash of the impact itself: one big spark that shrinks fast.
  if (sparkMesh) {
    platform::GameObject* flash = platform::GameObject::Create("Flash", &burst_->transform());
    flash->AddComponent<platform::MeshRenderer>(sparkMesh, sparkMaterial);
    flash->transform().SetLocalScale(platform::Vec3(5));
    flash_ = flash;
  }
  add(sparkMesh, sparkMaterial, sparkCount, true);
  add(debrisMesh, debrisMaterial, debrisCount, false);
}

void CrashMomentRk::StepBurst(float dt) {
  if (pieces_.empty() || dt <= 0) return;
  const float life = burstSeconds > 0 ? burstSeconds : 1.0f;
  const float age = time_;
  for (Piece& p : pieces_) {
    if (!p.object) continue;
    platform::Transform& t = p.object->transform();
    p.velocity.y -= kGravity * dt;
    platform::Vec3 pos = t.localPosition() + p.velocity * dt;
    // Pieces skid on the road rather than fall through it.
    const float floor = -0.58f;
    if (pos.y < floor) {
      pos.y = floor;
      p.velocity.y = -p.velocity.y * 0.3f;
      p.velocity.x *= 0.6f;
      p.velocity.z *= 0.6f;
    }
    t.SetLocalPosition(pos);
    t.SetLocalRotation(t.localRotation() *
                       platform::EulerDegrees(p.spin.x * dt, p.spin.y * dt, p.spin.z * dt));
    // Full size for most of the burst's life, then they shrink away rather
    // than vanish at once.
    const float left = std::clamp((1 - age / life) / 0.4f, 0.0f, 1.0f);
    t.SetLocalScale(platform::Vec3(p.size * left));
  }
  if (flash_) {
    const float f = std::clamp(1 - age / 0.35f, 0.0f, 1.0f);
    flash_->SetActive(f > 0);
    flash_->transform().SetLocalScale(platform::Vec3(5 * f));
  }
  if (age >= life || !active_) ClearBurst();
}

void CrashMomentRk::Wreck(CarControllerLineRk& car) {
  ClearWreck();
  platform::GameObject* body = car.car.get();
  if (!body) return;
  groundY_ = transform()->position().y;
  const platform::Vec3 origin = body->transform().position();
  const platform::Quat facing = body->transform().rotation();
  const platform::Vec3 side = glm::normalize(glm::cross(platform::Vec3(0, 1, 0), heading_));
  // The bike turns about its middle, the rider about the hip.
  platform::Vec3 pivots[2] = {origin + platform::Vec3(0, 0.55f, 0),
                              origin + facing * platform::Vec3(0, 0.9f, -0.1f)};
  if (platform::GameObject* driver = body->FindChild("Steer/Driver"))
    pivots[1] = driver->transform().position();
  const char* names[2] = {"WreckBike", "WreckRider"};
  for (int i = 0; i < 2; ++i) {
    platform::GameObject* root = platform::GameObject::Create(names[i]);
    root->transform().SetPosition(pivots[i]);
    root->transform().SetRotation(facing);
    wreck_[i].root = root;
  }
  for (auto* r : body->GetComponentsInChildren<platform::MeshRenderer>(true)) {
    bool rider = false;
    if (!r->mesh || !Thrown(r->transform(), &body->transform(), &rider)) continue;
    const platform::Transform& from = *r->transform();
    platform::GameObject* copy = platform::GameObject::Create(from.gameObject()->name);
    copy->transform().SetPosition(from.position());
    copy->transform().SetRotation(from.rotation());
    copy->transform().SetLocalScale(from.lossyScale());
    copy->transform().SetParent(&wreck_[rider ? 1 : 0].root->transform(), true);
    copy->AddComponent<platform::MeshRenderer>(r->mesh, r->material);
  }
  // Thrown on, never faster than the camera held at the spot can follow:
  // the bike skids off on its side, the rider flies a little further and
  // rolls head over heels.
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  const float ahead = std::clamp(car.speed / 3.6f, 2.0f, wreckSpeed);
  const float lean = unit(random_) < 0 ? -1.0f : 1.0f;
  Tumble& bike = wreck_[0];
  bike.velocity = heading_ * ahead + side * (lean * 1.2f) + platform::Vec3(0, 2.2f, 0);
  bike.spin = {30.0f * unit(random_), 120.0f * lean, -260.0f * lean};
  bike.rest = LookAlong(heading_ * std::cos(0.6f) + side * (lean * std::sin(0.6f))) *
              platform::EulerDegrees(0, 0, -88.0f * lean);
  bike.floor = 0.38f;
  Tumble& rider = wreck_[1];
  rider.velocity = heading_ * (ahead * 0.8f) - side * (lean * 1.8f) + platform::Vec3(0, 2.8f, 0);
  rider.spin = {420.0f, 60.0f * unit(random_), 90.0f * unit(random_)};
  rider.rest = LookAlong(heading_) * platform::EulerDegrees(84.0f, 0, 0);
  rider.floor = 0.22f;
}

void CrashMomentRk::StepWreck(float dt) {
  if (dt <= 0) return;
  for (Tumble& part : wreck_) {
    if (!part.root) continue;
    platform::Transform& t = part.root->transform();
    part.velocity.y -= kGravity * dt;
    platform::Vec3 pos = t.position() + part.velocity * dt;
    const float floor = groundY_ + part.floor;
    if (pos.y < floor) {
      pos.y = floor;
      part.velocity.y = part.landed ? 0.0f : -part.velocity.y * 0.25f;
      part.landed = true;
    }
    if (part.landed && pos.y <= floor + 0.05f) {
      // Skidding on the tarmac: friction slows it and it settles flat.
      platform::Vec3 flat(part.velocity.x, 0, part.velocity.z);
      const float v = glm::length(flat);
      const float slowed = std::max(0.0f, v - 8.0f * dt);
      if (v > 1e-4f) flat *= slowed / v;
      part.velocity.x = flat.x;
      part.velocity.z = flat.z;
      part.spin *= std::max(0.0f, 1 - 3.0f * dt);
      t.SetRotation(glm::slerp(t.rotation(), part.rest, std::clamp(4.0f * dt, 0.0f, 1.0f)));
    } else {
      t.SetRotation(t.rotation() *
                    platform::EulerDegrees(part.spin.x * dt, part.spin.y * dt, part.spin.z * dt));
    }
    t.SetPosition(pos);
  }
}

void CrashMomentRk::ClearWreck() {
  for (Tumble& part : wreck_) {
    if (part.root) platform::Destroy(part.root.get());
    part = Tumble{};
  }
}

void CrashMomentRk::ClearBurst() {
  pieces_.clear();
  flash_ = nullptr;
  if (burst_) platform::Destroy(burst_.get());
  burst_ = nullptr;
}

}  // namespace bike
