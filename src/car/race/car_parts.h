#pragma once
// The companions on a car model: the engine sound, the rear wheels' skid
// marks, the driver's hand, and the drag-to-spin control of the garage.

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/pointer.h"

namespace platform {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace platform

namespace car {

class LineCarControl;
class SkidMarks;

// The engine's looping sound, its pitch following the revolutions.
class LineCarAudio : public platform::Component {
 public:
  platform::Ref<platform::AudioSource> source;
  std::shared_ptr<platform::AudioClip> m_AudioClip;
  float pitchMultiplier = 1, pitchMin = 1, pitchMax = 2;
  float pitch = 1;
  float p = 0;  // pitch offset driven by the throttle (written by the car)

  void OnCreated() override;
  void OnFrame() override;
  // An upward shift to a gear above 1 dips the volume for 0.1 s.
  void OnGearChange(int gear, bool up);
  void StopEngine();

 private:
  platform::Ref<LineCarControl> car_;
};

// One rear wheel's skid marks, left on the road while it skids.
class LineWheel : public platform::Component {
 public:
  platform::Ref<SkidMarks> skidmarks;
  bool skiding = false;
  int lastSkidmark = -1;
  bool emitting = true;  // marks are left at all (off after a crash)

  void OnPhysicsStep() override;
  void StopAuido();
};

// The driver's steering and gear-shift animation, which also times the shift.
// The animator's two values are kept here: "steer" turns the hand about the
// wheel, "shiftgear" moves it to the lever.
class HandAniController : public platform::Component {
 public:
  std::string driverSteeringParameter = "steer";
  std::string driverShiftingGearParameter = "shiftgear";
  platform::Ref<LineCarControl> carController;
  float steerInput = 0;  // the animator's "steer"
  bool b = false;        // a shift is playing (the animator's "shiftgear")
  float gearInput = 0;   // shift timer

  void OnFrame() override;
  void ChangeGear();
};

// A drag control that spins an object about its up axis and lets it coast
// (put it on a screen element; the element's drags spin the object).
class InputRotate : public platform::Component, public platform::DragHandler {
 public:
  platform::Ref<platform::GameObject> rotateObj;
  float speed = 30;  // degrees per second
  float f = 1;       // drag gain
  bool up = true;
  platform::Vec2 lastPos{0, 0};

  void OnFrame() override;
  void PointerDown(platform::Vec2 at);
  void Drag(platform::Vec2 at);
  void PointerUp() { up = true; }

  void OnPointerDown(const platform::PointerEvent& e) override { PointerDown(e.position); }
  void OnDrag(const platform::PointerEvent& e) override { Drag(e.position); }
  void OnPointerUp(const platform::PointerEvent&) override { PointerUp(); }
};

}  // namespace car
