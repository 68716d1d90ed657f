/*
 * Runs the small helpers around a LineCarControl, plus a pointer-driven spinner. Each frame the
 * engine loop's pitch is rebuilt from the car's revs, and the hand eases towards the car's
 * steering. A shift is timed here: ChangeGear starts a countdown, and once OnFrame has run it down
 * far enough it calls the car's BeginShiftBounce. Skid marks are laid on the physics step instead,
 * each one handed the index of the one before.
 */
#include "car/race/car_parts.h"

#include <algorithm>

#include "car/race/line_car_control.h"
#include "car/race/race_context.h"
#include "car/race/skid_marks.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/routine/routine.h"
#include "platform/time/time.h"

namespace car {

namespace {
using platform::Lerp;
}  // namespace

// --- engine sound ----------------------------------------------------------------------

void LineCarAudio::OnCreated() {
  if (!source) {
    auto* s = gameObject()->AddComponent<platform::AudioSource>();
    s->playOnCreated = false;
    source = s;
  }
  platform::AudioSource& s = *source;
  s.playOnCreated = false;
  s.clip = m_AudioClip;
  s.loop = true;
  if (m_AudioClip) {
    // A random starting point keeps engines that share a clip from running in step.
    s.SetTime(platform::Random::Range(0.0f, m_AudioClip->length()));
    s.Play();
  }
  s.mute = CarRace().mute;
}

void LineCarAudio::OnFrame() {
  if (!car_) car_ = gameObject()->GetComponent<LineCarControl>();
  const LineCarControl* car = car_.get();
  const float revs = car ? car->Revs : 0.0f;
  // With the default limits 1 and 2, revs of 0.5 give 1.5; in gear 2 the source then plays at 1.5
  // * 0.75 = 1.125, plus p.
  pitch = std::min(pitchMax, pitchMax * revs + pitchMin * (1 - revs));
  if (source) source->pitch = pitch * pitchMultiplier + p;
}

void LineCarAudio::OnGearChange(int gear, bool up) {
  static constexpr float kMultiplier[] = {0.6f, 0.75f, 0.7f, 0.75f, 0.8f};
  if (gear >= 1 && gear <= 5) pitchMultiplier = kMultiplier[gear - 1];
  if (!up || gear == 1 || !source) return;
  source->volume = std::max(0.0f, source->volume - 0.25f);
  platform::Ref<platform::AudioSource> s = source;
  // The source goes in as a parameter because a coroutine copies its parameters into its frame,
  // while a capture would die with the temporary lambda.
  StartRoutine([](platform::Ref<platform::AudioSource> s) -> platform::Routine {
    co_await platform::WaitSeconds(0.1);
    if (s) s->volume = std::min(1.0f, s->volume + 0.25f);
  }(s));
}

void LineCarAudio::StopEngine() {
  if (source) source->Stop();
}

// --- skid marks ------------------------------------------------------------------------

void LineWheel::OnPhysicsStep() {
  SkidMarks* marks = skidmarks.get();
  if (skiding && emitting && marks) {
    lastSkidmark = marks->AddSkidMark(transform()->position(), {0, 1, 0}, 1, lastSkidmark);
  } else {
    // -1 breaks the chain, so the next skid does not continue from the end of this one.
    lastSkidmark = -1;
  }
}

void LineWheel::StopAuido() {
  if (SkidMarks* marks = skidmarks.get(); marks && marks->soundPlaying()) marks->StopSound();
}

// --- the driver's hand -------------------------------------------------------------------

void HandAniController::ChangeGear() {
  b = true;
  gearInput = 1;
}

void HandAniController::OnFrame() {
  const float dt = platform::Time::deltaTime();
  LineCarControl* car = carController.get();
  if (b) {
    gearInput -= dt;
    // The timer starts at 1, so the shift takes effect a quarter of a second after ChangeGear.
    if (gearInput < 0.75f) {
      b = false;
      if (car) car->BeginShiftBounce();
      if (CarRace().playSound) CarRace().playSound("gear");
    }
  }
  if (car) steerInput = Lerp(steerInput, car->steerInput, 5 * dt);
  // The hand follows the wheel, and drops towards the lever during a shift.
  platform::Transform& t = *transform();
  t.SetLocalEulerAngles({b ? 25.0f : 0.0f, 0, -steerInput * 45});
}

// --- drag to spin -------------------------------------------------------------------------

void InputRotate::OnFrame() {
  const float dt = platform::Time::deltaTime();
  // Takes about the fraction dt off the speed each frame, so a released object slows smoothly.
  speed = Lerp(speed, 0, dt);
  if (rotateObj) {
    platform::Transform& t = rotateObj->transform();
    t.SetLocalRotation(t.localRotation() * platform::EulerDegrees(0, speed * dt, 0));
  }
}

void InputRotate::PointerDown(platform::Vec2 at) {
  up = false;
  speed = 0;
  lastPos = at;
}

void InputRotate::Drag(platform::Vec2 at) {
  // Moving the pointer right spins the object the other way.
  speed = -(at.x - lastPos.x) * f;
  lastPos = at;
}

}  // namespace car
