#pragma once
// What the player sees at a crash: a burst of sparks and debris at the crash
// point, the bike and its rider thrown down the road (a copy of their meshes
// tumbling apart and sliding to rest), a short jolt of the camera, and the
// camera held looking at the spot while the hidden vehicle rolls on; the
// shadow goes with the bike's body. At a revive the wreck goes and the camera
// glides back to its mount. Only the look changes: the race's rules run on
// untouched.

#include <memory>
#include <random>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
class Material;
class Mesh;
}  // namespace platform

namespace bike {

class CarControllerLineRk;

class CrashMomentRk : public platform::Component {
 public:
  // Template data: what the burst is made of, and the shadow to hide.
  std::shared_ptr<platform::Mesh> sparkMesh, debrisMesh;
  std::shared_ptr<platform::Material> sparkMaterial, debrisMaterial;
  platform::Ref<platform::GameObject> shadow;
  int sparkCount = 24, debrisCount = 12;
  float burstSeconds = 1.8f;
  float shakeSeconds = 0.5f;
  float shakeAmount = 0.22f;             // metres, at the moment of the crash
  float holdBack = 3.0f, holdUp = 2.6f;  // where the held camera watches from
  float holdLookAhead = 7.0f;            // and how far past the spot it looks
  float holdSeconds = 0.8f;              // the glide into that place
  float wreckSpeed = 4.5f;               // m/s the wreck leaves along the road, at most

  bool active() const { return active_; }
  const platform::Vec3& crashPoint() const { return point_; }
  // The burst's pieces still flying (tests and the report).
  int piecesAlive() const { return static_cast<int>(pieces_.size()); }
  // How far the jolt moves the camera this frame, in metres.
  float shakeNow() const;
  // The thrown copy of the bike and of its rider (null when no crash shows).
  platform::GameObject* wreckBike() const { return wreck_[0].root.get(); }
  platform::GameObject* wreckRider() const { return wreck_[1].root.get(); }

  void OnLateFrame() override;
  void OnDestroyed() override;

 private:
  struct Piece {
    platform::Ref<platform::GameObject> object;
    platform::Vec3 velocity;
    platform::Vec3 spin;
    float size;
  };
  // One thrown part of the wreck: a group of mesh copies turning about its root.
  struct Tumble {
    platform::Ref<platform::GameObject> root;
    platform::Vec3 velocity{0, 0, 0};
    platform::Vec3 spin{0, 0, 0};  // degrees per second about its own axes
    platform::Quat rest{1, 0, 0, 0};
    float floor = 0.3f;  // height of its root above the road when lying down
    bool landed = false;
  };
  void Begin(CarControllerLineRk& car);
  void Wreck(CarControllerLineRk& car);
  void StepWreck(float dt);
  void ClearWreck();
  void End(CarControllerLineRk& car);
  void Burst();
  void StepBurst(float dt);
  void HoldCamera(float dt);
  void ClearBurst();

  bool active_ = false;
  float time_ = 0;
  platform::Vec3 point_{0, 0, 0};
  platform::Vec3 heading_{0, 0, 1};
  platform::Vec3 from_{0, 0, 0};
  platform::Quat fromRotation_{1, 0, 0, 0};
  platform::Ref<platform::GameObject> container_;
  platform::Ref<platform::GameObject> burst_;
  platform::Ref<platform::GameObject> flash_;
  std::vector<Piece> pieces_;
  Tumble wreck_[2];  // the bike, the rider
  float groundY_ = 0;
  // Its own generator, so a seeded race's traffic is the same with the burst.
  std::minstd_rand random_{7};
};

}  // namespace bike
