/*
 * Flies a camera along waypoints before the race camera takes over, and loops another camera
 * through a list of shots with fades between them. StartAni hides the race camera and picks the
 * path, OnFrame blends leg by leg, and Finish shows the race camera again and runs the callback.
 * In the tour the fade state steers OnFrame, while isChanging holds the camera still as the panel
 * darkens.
 */
#include "car/race/race_cameras.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/time/time.h"

namespace car {

using platform::Quat;
using platform::Vec3;

// --- intro flight ------------------------------------------------------------------------------

void StartCameraAni::OnCreated() {
  flying_ = false;
}

void StartCameraAni::StartAni(int cameraindex) {
  if (cameraObj) {
    if (auto* race = cameraObj->GetComponentInChildren<platform::Camera>(true))
      if (auto* own = gameObject()->GetComponent<platform::Camera>()) own->farClip = race->farClip;
    cameraObj->SetActive(false);
  }
  cameraPahtIndex = cameraindex;
  currentPos = transform()->position();
  currentRot = transform()->rotation();
  // Views 2 and 3 have no waypoints of their own: they fly view 0's path.
  currentCameraPaht = cameraindex == 1 && !cameraPaths2.empty() ? cameraPaths2 : cameraPaths;
  // Empty references are dropped here because OnFrame dereferences the waypoints without a check.
  std::erase_if(currentCameraPaht, [](const auto& r) { return !r; });
  index_ = 0;
  timer = 0;
  f = 1;
  flying_ = true;
  gameObject()->SetActive(true);
  // With no waypoint left the flight ends inside this call, so onFinished has to be set before
  // StartAni.
  if (currentCameraPaht.empty()) Finish();
}

void StartCameraAni::Finish() {
  flying_ = false;
  if (cameraObj) cameraObj->SetActive(true);
  // The callback moves to a local first, so it can still run after the member is cleared and
  // Destroy is called.
  auto done = std::move(onFinished);
  onFinished = nullptr;
  platform::Destroy(gameObject());
  if (done) done();
}

void StartCameraAni::OnFrame() {
  if (!flying_) return;
  platform::Transform& self = *transform();
  const platform::Transform& target =
      currentCameraPaht[static_cast<std::size_t>(index_)]->transform();
  const Vec3 d = self.position() - target.position();
  // A leg also ends when its blend has run: the waypoints travel with the
  // rolling car, so a camera placed on one last frame is a step behind it now.
  if (glm::dot(d, d) > 0.001f && timer < 1) {
    const float k = std::clamp(timer, 0.0f, 1.0f);
    Vec3 fromPos = currentPos;
    Quat fromRot = currentRot;
    if (index_ > 0) {
      // Every later leg starts from the waypoint just reached, which travels
      // with the car.
      const platform::Transform& from =
          currentCameraPaht[static_cast<std::size_t>(index_ - 1)]->transform();
      fromPos = from.position();
      fromRot = from.rotation();
    }
    self.SetPosition(fromPos + (target.position() - fromPos) * k);
    self.SetRotation(glm::slerp(fromRot, target.rotation(), k));
    timer += platform::Time::deltaTime() * static_cast<float>(f);
    return;
  }
  self.SetPosition(target.position());
  self.SetRotation(target.rotation());
  timer = 0;
  ++index_;
  // f scales the timer: the first leg takes up to one second, later legs a quarter of a second for
  // view 1 and half a second for the other views.
  if (index_ == 1) f = cameraPahtIndex == 1 ? 4 : 2;
  if (index_ >= static_cast<int>(currentCameraPaht.size())) Finish();
}

// --- camera tour ---------------------------------------------------------------------------------

void CameraMove::SetAlpha(float a) {
  alpha_ = std::clamp(a, 0.0f, 1.0f);
  if (mat) mat->SetColor(platform::Color{0, 0, 0, alpha_});
}

void CameraMove::PlayCameraAni() {
  gameObject()->SetActive(true);
  isChanging = true;
  SetAlpha(1);
  currentIndex = 0;
  _time = 0;
  fade_ = Fade::None;
  if (mat) {
    fade_ = Fade::Out;
    fadeTime_ = 0;
    fadeLength_ = 1;
    isChanging = false;
  }
}

// The panel restarts clear and darkens by 2 per second, so the action runs once alpha reaches 0.5,
// after about a quarter of a second. Without a material, or while the object is inactive, there is
// no fade to wait for and the action runs at once.
void CameraMove::StopCameraAni(std::function<void()> action) {
  isChanging = false;
  if (gameObject()->activeInHierarchy() && mat) {
    stopAction_ = std::move(action);
    fade_ = Fade::Stop;
    SetAlpha(0);
    return;
  }
  if (action) action();
}

void CameraMove::OnFrame() {
  const float dt = platform::Time::deltaTime();
  switch (fade_) {
    case Fade::In:
      fadeTime_ += dt;
      SetAlpha(fadeTime_ / fadeLength_);
      if (fadeTime_ >= fadeLength_) {
        // The index moves on while the panel is fully black, which hides the jump to the next
        // shot; after the last one it wraps to 0.
        currentIndex = points.empty() ? 0 : (currentIndex + 1) % static_cast<int>(points.size());
        _time = 0;
        isChanging = false;
        fade_ = Fade::Out;
        fadeTime_ = 0;
      }
      break;
    case Fade::Out:
      fadeTime_ += dt;
      SetAlpha(1 - fadeTime_ / fadeLength_);
      if (fadeTime_ >= fadeLength_) fade_ = Fade::None;
      break;
    case Fade::Stop:
      SetAlpha(alpha_ + 2 * dt);
      if (alpha_ >= 0.5f) {
        fade_ = Fade::None;
        auto action = std::move(stopAction_);
        stopAction_ = nullptr;
        if (action) action();
        return;
      }
      break;
    default:
      break;
  }
  if (points.empty() || fade_ == Fade::Stop) return;
  currentIndex = std::clamp(currentIndex, 0, static_cast<int>(points.size()) - 1);
  const CameraMovePosition& shot = points[static_cast<std::size_t>(currentIndex)];
  // A shot without a speed would never end: it takes a second.
  const float speedT = shot.t > 0 ? shot.t : 1.0f;
  // The shot's t counts twice, as clock rate and as divisor of the limit, so a shot lasts 1 / (t *
  // t) seconds: t = 2 gives a limit of 0.5 at double rate, 0.25 seconds, and t = 0.5 gives 4
  // seconds.
  const float a = 1 / speedT;
  if (!isChanging && shot.startPos && shot.endPos && currentCamera) {
    _time += dt * speedT;
    const float k = std::clamp(_time / a, 0.0f, 1.0f);
    const platform::Transform& s = shot.startPos->transform();
    const platform::Transform& e = shot.endPos->transform();
    platform::Transform& cam = currentCamera->transform();
    cam.SetPosition(s.position() + (e.position() - s.position()) * k);
    cam.SetRotation(glm::slerp(s.rotation(), e.rotation(), k));
  }
  if (_time > a) {
    // Clearing the time keeps this branch from firing again during the fade, when isChanging stops
    // the clock.
    _time = 0;
    if (mat) {
      isChanging = true;
      fade_ = Fade::In;
      fadeTime_ = 0;
      fadeLength_ = 0.5f;
    } else {
      currentIndex = (currentIndex + 1) % static_cast<int>(points.size());
    }
  }
}

}  // namespace car
