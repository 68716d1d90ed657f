#pragma once
// What a crash throws about: sparks from the point of impact and pieces of
// trim that tumble, bounce and come to rest on the road. The race scene
// builds the pieces once, hidden; a crash launches them from where it
// happened and a continue clears the road again.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
}

namespace car {

class CrashEffects : public platform::Component {
 public:
  static inline platform::Ref<CrashEffects> Instance;

  // Scene-built, hidden until a crash.
  std::vector<platform::Ref<platform::GameObject>> sparks, debris;

  static constexpr float kSparkLife = 0.7f;  // longest a spark glows, seconds
  static constexpr float kGravity = 14.0f;   // a little more than real: arcade weight

  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;

  // Launches every piece from at (the impact point, on the road), thrown
  // along the car's way with speed (units per second) and away from side
  // (-1 the impact was on the car's left, 1 its right).
  void Burst(const platform::Vec3& at, float speed, float side);
  void Clear();

  // Pieces still in flight (sparks glowing or debris moving).
  int moving() const;

 private:
  struct Piece {
    platform::Vec3 velocity{0, 0, 0};
    platform::Vec3 spin{0, 0, 0};  // degrees per second about each axis
    float age = 0, life = 0;       // life 0: rests until cleared
    bool resting = true;
  };
  void Step(platform::GameObject& go, Piece& p, bool spark, float dt);

  std::vector<Piece> sparkState_, debrisState_;
};

}  // namespace car
