/*
 * Drives the player's car by code: pedal and steering values become speed, position, body tilt,
 * camera motion, gears and needles. InputSystem calls Move on its physics step, and the order
 * inside it matters, since speed is settled before the gears, revs and needles read it. A gear
 * shift spans several steps, from ChooseGear through ShiftBounce to GearChange. A hard hit on
 * traffic sets the shared race context's over flag and reports to the race controller.
 * CollisionOver then disables the input and hands the car to the per-frame slide, until GetLife
 * undoes the crash and gives it back to Move.
 */
#include "car/race/line_car_control.h"

#include <algorithm>
#include <cmath>

#include "car/race/car_parts.h"
#include "car/race/crash_effects.h"
#include "car/race/game_controller.h"
#include "car/race/game_play.h"
#include "car/race/input_system.h"
#include "car/race/race_cameras.h"
#include "car/race/race_context.h"
#include "car/race/race_contract.h"
#include "car/race/race_screens.h"
#include "car/race/race_sounds.h"
#include "car/race/road.h"
#include "car/race/skid_marks.h"
#include "car/race/traffic.h"
#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"
#include "platform/time/time.h"
#include "racing/sound_cues.h"

namespace car {

using platform::Vec3;

namespace {

using platform::InverseLerp;
using platform::Lerp;
// Euler angles blended as rotations, so that a blend across 0/360 takes the
// short way.
void BlendLocalAngles(platform::GameObject& go, Vec3 degrees, float k) {
  platform::Transform& t = go.transform();
  const platform::Quat target = platform::EulerDegrees(degrees.x, degrees.y, degrees.z);
  // The clamp lets callers pass a rate times dt: on a long frame the product can exceed 1, and the
  // blend then lands on the target instead of swinging past it.
  t.SetLocalRotation(glm::slerp(t.localRotation(), target, std::clamp(k, 0.0f, 1.0f)));
}
void SetLocalZAngle(platform::GameObject& go, float z) {
  Vec3 e = go.transform().localEulerAngles();
  e.z = z;
  go.transform().SetLocalEulerAngles(e);
}
bool InGarage(const platform::GameObject& go) {
  // An object without a scene counts as not in the garage, so it gets the race set-up.
  const platform::Scene* scene = go.scene();
  return scene && scene->name() == "Garage";
}

}  // namespace

// References that are already set are kept; only the empty ones are looked up on the car itself.
void LineCarControl::OnCreated() {
  platform::GameObject* go = gameObject();
  if (!lineCarAudio) lineCarAudio = go->GetComponent<LineCarAudio>();
  if (!handAniController) handAniController = go->GetComponent<HandAniController>();
  if (!rigi) rigi = go->GetComponent<platform::Rigidbody>();
  if (!collider) collider = go->GetComponent<platform::BoxCollider>();
  if (handAniController) handAniController->carController = this;
  // The needle's resting angle has to be read before UpdateNeedles first turns it, because every
  // later angle is measured from it.
  if (speedPointer) speedPointerAngleZ = speedPointer->transform().localEulerAngles().z;
  if (!fullAudioSource) {
    auto* source = go->AddComponent<platform::AudioSource>();
    source->playOnCreated = false;
    source->loop = true;
    source->volume = 0.45f;  // a roar under the engine, not over it
    fullAudioSource = source;
  }

  if (!InGarage(*go)) {
    if (platform::GameObject* l = go->FindChild("Body/Light")) fontLight = l;
    if (platform::GameObject* l = go->FindChild("Light")) light = l;
    if (fontLight) fontLight->SetActive(false);
    if (light) light->SetActive(false);
    if (lineCarAudio) lineCarAudio->SetEnabled(true);
    if (auto* marks = platform::FindObjectOfType<SkidMarks>()) {
      if (leftSkid) leftSkid->skidmarks = marks;
      if (rightSkid) rightSkid->skidmarks = marks;
    }
  } else {
    // In the garage the car is only on show, so its cameras and the driver's hand are switched off
    // or destroyed. Later code therefore has to test these references before use.
    if (backCamera) backCamera->SetActive(false);
    if (startCameraAni) platform::Destroy(startCameraAni->gameObject());
    if (cameraContnier) platform::Destroy(cameraContnier.get());
    if (hand) hand->SetActive(false);
  }

  // Degrees of sideways drift at full steer. Move takes the sine times 1.3, so at 30 m/s a value
  // of 25 slides the car about 16.5 m/s sideways and 15 about 10 m/s.
  Xspeed = isspee ? 25 : 15;
  const std::string nitro = std::string(kRaceAudioDir) + "dq";
  if (platform::Resources::Has(nitro))
    fullAudioSource->clip = platform::Resources::Load<platform::AudioClip>(nitro);
  if (Body) Body->transform().SetLocalPosition({0, 0, 0});
  // The per-frame update runs only after a crash. The component itself stays
  // enabled: a disabled one would hear no collisions.
  sliding_ = false;
}

// --- the driving step ---------------------------------------------------------------

void LineCarControl::Move(float steer, float accel, float brake) {
  const float dt = platform::Time::deltaTime();
  steer = std::clamp(steer, -1.0f, 1.0f);
  accel = std::clamp(accel, 0.0f, 1.0f);
  brake = std::clamp(brake, 0.0f, 1.0f);
  // Only the member is smoothed; the rest of this step works with the clamped, unsmoothed steer.
  steerInput = Lerp(steerInput, steer, 10 * dt);

  if (isspee && !wheelControl) {
    if (steeringWheel)
      BlendLocalAngles(*steeringWheel, speeSteeringWheeAngleBC + Vec3(0, 0, steer * maxSteerAngle),
                       5 * dt);
    // The sideways lean set here is pulled back towards 0 by the camera blend further down, so the
    // pivot settles a little short of 0.08. With a 0.02 s step and cameraspeed 2 it rests near
    // 0.0725 at full steer.
    if (cameraTransform) {
      platform::Transform& pivot = cameraTransform->transform();
      Vec3 p = pivot.localPosition();
      p.x = Lerp(p.x, steer * 0.08f, 20 * dt);
      pivot.SetLocalPosition(p);
      Vec3 e = pivot.localEulerAngles();
      BlendLocalAngles(*cameraTransform, {e.x, e.y, steer * -8}, 2 * dt);
    }
  }

  // Speed, by the first case that applies.
  float pTarget = 0;
  // Cleared by the nitro case, which leaves the engine sound's p where it was.
  bool moveP = true;
  // Nitro comes first, so it overrides both pedals: speed grows by 10 m/s each second whatever the
  // gear's acc, and Fuel burns one unit a second. StopNitro clears full, so on the step that
  // empties the tank f already follows the pedals again.
  if (useFull) {
    speed += 10 * dt;
    Fuel -= dt;
    full = 1;
    bodyRotationX = -std::abs(bodyRotationX);
    moveP = false;
    targetAngleCameraX = 0;
    targetCameraZ = cameraMaxZ;
    if (Fuel <= 0) StopNitro();
  } else if (accel >= 1 && brake <= 0) {
    speed += acc * dt;
    bodyRotationX = -std::abs(bodyRotationX);
    pTarget = pitch;
    targetAngleCameraX = 0;
    targetAngleCameraXspeed = 5;
    targetCameraZ = cameraMaxZ;
    cameraspeed = 2;
  } else if (brake > 0 && accel <= 0) {
    speed -= Brake * dt;
    bodyRotationX = -std::abs(bodyRotationX);
    targetAngleCameraX = 5;
    targetAngleCameraXspeed = 5;
    targetCameraZ = 0;
    cameraspeed = 2;
  } else if (brake <= 0 && accel <= 0) {
    speed -= 2 * dt;
    bodyRotationX = -std::abs(bodyRotationX);
    targetAngleCameraX = 0;
    targetAngleCameraXspeed = 5;
    targetCameraZ = 0;
    cameraspeed = 1;
  } else {
    // InputSystem sets the pedals to 0 or 1, so from there this case means both are held, and the
    // brake wins. It is the one case that makes the body's pitch positive.
    speed -= Brake * dt;
    bodyRotationX = std::abs(bodyRotationX);
    targetAngleCameraX = 5;
    targetAngleCameraXspeed = 5;
    targetCameraZ = 0;
    cameraspeed = 2;
  }
  if (moveP && lineCarAudio) lineCarAudio->p = Lerp(lineCarAudio->p, pTarget, 10 * dt);

  // How much of the body's pitch applies: 0 when coasting, so the body levels out, and 1 with a
  // pedal fully down or nitro burning.
  f = std::clamp(brake + accel + static_cast<float>(full), 0.0f, 1.0f);

  // Speed is in m/s and MaxSpeed in km/h. The factor is 1/3.6 rounded slightly up, so at the cap
  // CurrentSpeed / MaxSpeed comes out near 1.000008. That tiny excess is what passes ChooseGear's
  // threshold of 1.0 for leaving gear 4; an exact factor could keep the car out of gear 5.
  if (speed * 3.6f >= MaxSpeed) speed = MaxSpeed * 0.27778f;
  // The floor holds even under a top speed below it (a car without one would
  // otherwise stand still with its needles divided by zero).
  if (speed < kMinSpeed) {
    // Even with the brake held the car keeps rolling at this speed. The camera's brake pitch
    // chosen above is dropped and eases out slowly.
    speed = kMinSpeed;
    targetAngleCameraX = 0;
    targetAngleCameraXspeed = 0.3f;
  }

  platform::Transform& self = *transform();
  const Vec3 forwardDir = self.forward();
  const Vec3 rightDir = self.right();
  // In view 0 the car covers 1.3 times its shown speed: at 30 m/s it advances 39 m a second when
  // straight, and about 37.5 at full steer, where the cosine is that of 16 degrees. The wheels are
  // not turned in this view.
  if (cameraView_ == 0) {
    self.Translate(forwardDir * (speed * dt * std::cos(steer * 0.27925268f) * 1.3f));
  } else {
    self.Translate(forwardDir * (speed * dt));
    // The angle is in degrees per call and is multiplied on the right, so each wheel turns about
    // its own x axis.
    const platform::Quat spin = platform::EulerDegrees(speed, 0, 0);
    for (auto& wheel : wheelMesh)
      if (wheel) {
        platform::Transform& w = wheel->transform();
        w.SetLocalRotation(w.localRotation() * spin);
      }
  }
  // Steering shifts the car sideways without turning its heading, and the shift grows with speed.
  self.Translate(rightDir * (speed * dt * std::sin(steer * Xspeed * platform::kDegToRad) * 1.3f));
  // The barriers stop the car (it is moved by code, so nothing pushes it back).
  Vec3 p = self.position();
  if (std::abs(p.x) > roadLimitX) {
    p.x = std::clamp(p.x, -roadLimitX, roadLimitX);
    self.SetPosition(p);
  }

  if (Body)
    BlendLocalAngles(
        *Body,
        {static_cast<float>(bodyRotationX) * f, steer * bodyRotationY, steer * bodyRotationZ},
        0.2f);

  // GearChange sets this offset and it fades to 0 here, so each shift nudges the camera and lets
  // it drift back.
  targetCameraZGear = Lerp(targetCameraZGear, 0, cameraspeedGear * dt);
  if (cameraTransform) {
    platform::Transform& pivot = cameraTransform->transform();
    pivot.SetLocalPosition(Lerp(pivot.localPosition(),
                                Vec3(0, 0, targetCameraZ + targetCameraZGear), cameraspeed * dt));
    const Vec3 e = pivot.localEulerAngles();
    // The current z angle is passed back in, so this blend levels pitch and yaw without undoing
    // the steering roll.
    BlendLocalAngles(*cameraTransform, {targetAngleCameraX, 0, e.z}, targetAngleCameraXspeed * dt);
  }

  // Must be set before the revs, gear choice and needles below, which all read it.
  CurrentSpeed = speed * 3.6f;
  UpdateRevs(dt);
  // While a shift is under way no other gear is chosen; ShiftBounce clears the flag when it ends.
  if (!changeGear) ChooseGear();
  if (!CarRace().over) {
    ShiftBounce(dt);
    SteerSkid(steer, brake);
  }
  UpdateNeedles();
  // Zeroes the shadow's world pitch, so it stays level when what it hangs from tilts.
  if (shadowTran) {
    Vec3 e = shadowTran->transform().eulerAngles();
    e.x = 0;
    shadowTran->transform().SetEulerAngles(e);
  }
}

void LineCarControl::StopNitro() {
  useFull = false;
  full = 0;
  // Every call takes 20 km/h off, so a second call would lower the top speed again. When Fuel runs
  // out inside Move the cap follows on the same step: with MaxSpeed going from 220 to 200, a car
  // at full speed drops from about 61.1 to 55.6 m/s.
  MaxSpeed -= 20;
  if (fullAudioSource) fullAudioSource->Stop();
  bodyRotationX = std::abs(bodyRotationX);
  if (flame) flame->SetActive(false);
}

// --- gears -----------------------------------------------------------------------------

void LineCarControl::UpdateRevs(float dt) {
  // Each gear spans a fifth of MaxSpeed, and m_GearFactor eases towards the car's place in that
  // band. At 100 of 200 km/h in gear 2 the band is 0.4 to 0.6, so the factor heads for 0.5. With
  // five gears the share is 0.4, its curve gives 1 - 0.6 * 0.6 = 0.64, and Revs becomes 0.5 + 0.5
  // * 0.64 = 0.82.
  const float r = MaxSpeed > 0 ? CurrentSpeed / MaxSpeed : 0.0f;
  const float g = static_cast<float>(m_GearNum);
  m_GearFactor = Lerp(m_GearFactor, InverseLerp(g * 0.2f, (g + 1) * 0.2f, r), 5 * dt);
  const float share = g / NoOfGears;
  Revs = m_GearFactor + (1 - m_GearFactor) * (1 - (1 - share) * (1 - share));
}

void LineCarControl::ChooseGear() {
  // A car without a top speed has no gear band to be in.
  const float r = MaxSpeed > 0 ? std::abs(CurrentSpeed / MaxSpeed) : 0.0f;
  // Moves at most one gear per call and not below 1 once a gear is engaged. With MaxSpeed 200,
  // gear 1 gives way to 2 above 80 km/h, and 2 falls back to 1 below 80. Changes that end in gear
  // 1 or leave gear 0 are silent: the display is updated, but the lever, the bounce and GearChange
  // are skipped, so acc stays as it was.
  bool silent = false;
  if (m_GearNum > 0 && r < m_GearNum * 0.2f) {
    m_GearNum = std::max(1, m_GearNum - 1);
    geraUp = false;
    silent = m_GearNum == 1;
  } else if (r > (m_GearNum + 1) * 0.2f && m_GearNum < NoOfGears) {
    silent = m_GearNum == 0;
    m_GearNum += 1;
    geraUp = true;
  } else {
    return;
  }
  RaceScreens::Current().UpdateGear(m_GearNum);
  if (silent) return;
  changeGear = true;
  if (handAniController && handAniController->isActiveAndEnabled())
    handAniController->ChangeGear();
  else
    changeGearing = true;  // no driver to move the lever: the shift goes at once
}

void LineCarControl::ShiftBounce(float dt) {
  if (!changeGearing) return;
  // The timer runs at twice real time, so a shift lasts half a second. GearChange comes at the
  // end, so the bounce uses the amplitude of the gear being left and the new acceleration starts
  // only after it.
  changeGearTime += 2 * dt;
  if (Body) {
    Vec3 p = Body->transform().localPosition();
    p.y = bodyAnimationCurve.Evaluate(changeGearTime) * changeGearAmplitude;
    Body->transform().SetLocalPosition(p);
  }
  if (changeGearTime >= 1) {
    changeGearTime = 0;
    changeGearing = false;
    GearChange();
    changeGear = false;
  }
}

void LineCarControl::GearChange() {
  if (lineCarAudio) lineCarAudio->OnGearChange(m_GearNum, geraUp);
  RaceScreens::Current().UpdateGear(m_GearNum);
  // The rev needle's angle at the top of the gear: 97 in gear 1, 29 in gear 3. UpdateNeedles moves
  // between 131 at the bottom of the band and this, so gear 3 at half its band shows 80.
  targetPointAngleZ = 131.0f - 34.0f * static_cast<float>(m_GearNum);
  // One row per gear, starting at gear 1: the share of Acc it keeps, the height of the next
  // bounce, the camera nudge and how fast that fades. With Acc 10, gear 4 pulls at 7 and gear 5 at
  // 2. The table needs at least NoOfGears rows.
  struct Row {
    float accShare, amplitude, cameraZ;
    int cameraSpeed;
  };
  static constexpr Row kGears[] = {{0.95f, 1, -0.05f, 2},
                                   {0.9f, 2, -0.15f, 3},
                                   {0.8f, 1.5f, -0.15f, 3},
                                   {0.7f, 1.2f, -0.15f, 3},
                                   {0.2f, 1, -0.15f, 3}};
  if (m_GearNum < 1 || m_GearNum > NoOfGears) return;
  const Row& row = kGears[m_GearNum - 1];
  acc = Acc * row.accShare;
  changeGearAmplitude = row.amplitude;
  targetCameraZGear = row.cameraZ;
  cameraspeedGear = row.cameraSpeed;
}

void LineCarControl::UpdateNeedles() {
  const float r = MaxSpeed > 0 ? CurrentSpeed / MaxSpeed : 0.0f;
  if (speedPointer) SetLocalZAngle(*speedPointer, speedPointerAngleZ + r * -180.0f);
  if (gearPointer) SetLocalZAngle(*gearPointer, Lerp(targetPointAngleZ, 131, 1 - m_GearFactor));
}

// --- camera views ----------------------------------------------------------------------

void LineCarControl::SetCarConfig(int index) {
  // Move only flips the sign of bodyRotationX, so its size stays as chosen here; view 0 has no
  // pitch at all. Views 2 and 4 keep the cameraMaxZ of the view before, and an unlisted index
  // changes nothing but cameraView_.
  cameraView_ = index;
  switch (index) {
    case 0:
      bodyRotationY = 3;
      bodyRotationX = 0;
      bodyRotationZ = isspee ? -15.0f : 1.5f;
      cameraMaxZ = -0.05f;
      break;
    case 1:
      bodyRotationY = 4;
      bodyRotationX = 2;
      bodyRotationZ = 2;
      cameraMaxZ = -0.5f;
      break;
    case 2:
      bodyRotationY = 5;
      bodyRotationX = 2;
      bodyRotationZ = 4;
      break;
    case 4:
      bodyRotationY = 4;
      bodyRotationX = 2;
      bodyRotationZ = 4;
      break;
    default:
      break;
  }
}

// --- skids --------------------------------------------------------------------------------

void LineCarControl::SteerSkid(float steer, float brake) {
  // 27 m/s is about 97 km/h. At or below it the skid flags are left as they are.
  if (speed <= 27) return;
  LineWheel* l = leftSkid.get();
  LineWheel* r = rightSkid.get();
  if (steer >= 0.8f) {
    if (r) r->skiding = true;
    if (l) l->skiding = false;
  } else if (steer <= -0.8f) {
    if (l) l->skiding = true;
    if (r) r->skiding = false;
  } else if (brake <= 0) {
    if (l) l->skiding = false;
    if (r) r->skiding = false;
    if (l) l->StopAuido();
  }
}

void LineCarControl::OnBrakeSkid(bool b) {
  brakeHeld_ = b;
  if (rearLight) rearLight->SetActive(b);
  LineWheel* l = leftSkid.get();
  LineWheel* r = rightSkid.get();
  if (!b) {
    if (l) l->skiding = false;
    if (r) r->skiding = false;
    if (l) l->StopAuido();
    return;
  }
  // InputSystem calls this when the brake changes, not on each step, so the speed is tested only
  // at the moment of pressing.
  if (speed > 27 && !CarRace().over) {
    if (l) l->skiding = true;
    if (r) r->skiding = true;
  }
}

void LineCarControl::OpenOrCloseFontLight() {
  if (fontLight) fontLight->SetActive(!fontLight->activeSelf());
}

// --- collisions ---------------------------------------------------------------------------

void LineCarControl::OnContactBegin(const platform::Collision& c) {
  platform::GameObject* other = c.gameObject;
  if (!other) return;
  if (other->CompareTag(race_contract::kTagAI)) {
    OnTrafficHit(c);
  } else if (other->CompareTag(race_contract::kTagWall)) {
    // Several wall pieces can touch at once, so contacts are counted and the scrape sound stops
    // only when the last one ends. The count runs after the race is over too, to keep begins and
    // ends matched.
    ++wallContacts_;
    if (!CarRace().over && CarRace().playLoopSound) CarRace().playLoopSound("Moca");
  }
}

void LineCarControl::OnContactEnd(const platform::Collision& c) {
  if (c.gameObject && c.gameObject->CompareTag(race_contract::kTagWall)) {
    wallContacts_ = std::max(0, wallContacts_ - 1);
    if (wallContacts_ == 0 && CarRace().stopLoopSound) CarRace().stopLoopSound();
  }
}

void LineCarControl::OnTrafficHit(const platform::Collision& c) {
  RaceContext& context = CarRace();
  platform::GameObject* other = c.gameObject;
  const Vec3 at = transform()->position();
  if (context.playSoundAt) {
    context.playSoundAt(
        platform::CosmeticRandom::Range(0, 2) == 0 ? "medium_horn_0" : "medium_horn_1", at);
    context.playSoundAt("ZQ", at);
  }
  const CarAI* ai = other->GetComponent<CarAI>();
  // Without a CarAI the other object counts as standing still.
  const float theirSpeed = ai ? ai->speed : 0.0f;
  const Vec3 mine = transform()->forward();
  const Vec3 theirs = other->transform().forward();
  const bool sameWay = mine.x * theirs.x + mine.z * theirs.z >= -1e-4f;  // at most 90 degrees
  // A gentle touch from behind or alongside is not a crash. At 30 m/s against 22 the difference is
  // 8, so at most 15 m/s is lost; against 15 it is a crash. Oncoming traffic fails sameWay and
  // crashes at any speed. Should the loss take speed below the minimum, the next Move lifts it
  // back.
  if (speed - theirSpeed <= 10 && sameWay) {
    if (tsf && tsf->Check(other)) speed -= 15;
    return;
  }
  // The over test keeps a second hit from ending the same race again.
  if (context.mode == RaceMode::No || context.over) return;
  // -1 for a hit on the left, 1 for the right. CollisionOver and the slide read it for the spin,
  // the debris and the camera's side.
  impactSide_ = other->transform().position().x < at.x ? -1.0f : 1.0f;
  if (context.playSound) context.playSound("Collsion");
  racing::SoundCues::Post(racing::SoundCue::Crash);
  if (lineCarAudio) lineCarAudio->StopEngine();
  context.over = true;
  if (GameController* race = LiveRace()) race->CarCollisionOver(other);
  if (!isspee && collider) collider->isTrigger = true;
}

platform::Camera* LineCarControl::MirrorCamera() const {
  return backCamera ? backCamera->GetComponent<platform::Camera>() : nullptr;
}

// The crash: the whole car (body, driver and all) is knocked round and
// skids to a stop, sparks and trim fly from the front corner that hit, the
// camera stays where it was, shakes with the blow and turns to watch, and
// the picture (the mirror with it) drains to grey.
void LineCarControl::CollisionOver() {
  sliding_ = true;
  crashTime_ = 0;
  // With the input off, Move stops being called, so it doesn't fight OnFrame over the car's
  // position.
  if (InputSystem* input = InputSystem::Instance.get()) input->SetEnabled(false);
  for (platform::Camera* cam : {carCamera.get(), MirrorCamera()})
    if (cam) {
      cam->colorEffectEnabled = true;
      cam->saturation = 1;
    }
  platform::Transform& self = *transform();
  // Kept from before the spin, so the car slides on along its old heading while it turns.
  crashDir_ = self.forward();
  // Degrees per second, turning away from the side that was hit: 5 for each m/s, held between 60
  // and 220. A crash at 30 m/s gives 150, one at 10 gives 60 and one at 50 gives 220.
  crashYaw_ = (impactSide_ == 0 ? 1.0f : -impactSide_) * std::clamp(speed * 5.0f, 60.0f, 220.0f);
  crashAt_ = self.position();
  // Detached so the spinning car doesn't swing the camera round with it.
  if (cameraContnier) cameraContnier->transform().SetParent(nullptr, true);
  if (carCamera) cameraRest_ = carCamera->gameObject()->transform().localPosition();
  if (CrashEffects* effects = CrashEffects::Instance.get())
    effects->Burst(self.position() + crashDir_ * 1.9f + self.right() * (impactSide_ * 0.7f), speed,
                   impactSide_);
}

void LineCarControl::OnFrame() {
  if (!sliding_) return;
  const float dt = platform::Time::deltaTime();
  if (dt <= 0) return;
  crashTime_ += dt;
  platform::Transform& self = *transform();
  // Speed fades by a share each frame rather than by a fixed amount. A crash at 30 m/s slides
  // roughly 7 m at 60 frames a second.
  speed = Lerp(speed, 0, 4 * dt);
  Vec3 p = self.position() + crashDir_ * (speed * dt);
  p.x = std::clamp(p.x, -roadLimitX, roadLimitX);
  self.SetPosition(p);
  // The knock turns the car, the tyres scrub the turn away.
  self.SetRotation(platform::EulerDegrees(0, crashYaw_ * dt, 0) * self.rotation());
  // Fading at this rate makes the whole turn about the starting rate divided by 2.5, so 150
  // degrees a second ends near 60 degrees.
  crashYaw_ = Lerp(crashYaw_, 0, 2.5f * dt);

  if (cameraContnier) {
    // It leaves the car's back for a spot behind the crash and to the side
    // the car was hit from, and watches the car come to rest.
    platform::Transform& rig = cameraContnier->transform();
    const float side = impactSide_ == 0 ? 1.0f : impactSide_;
    Vec3 spot = crashAt_ + Vec3(side * 2.6f, 2.0f, -3.5f);
    spot.x = std::clamp(spot.x, -roadLimitX + 1, roadLimitX - 1);  // over the road, not the barrier
    rig.SetPosition(Lerp(rig.position(), spot, std::clamp(2.5f * dt, 0.0f, 1.0f)));
    const Vec3 look = p + Vec3(0, 0.7f, 0) - rig.position();
    // Very close to the car the direction is unstable, and at zero length it can't be normalized,
    // so the camera keeps its last rotation.
    if (glm::length(look) > 0.5f)
      rig.SetRotation(glm::slerp(rig.rotation(),
                                 glm::quatLookAtLH(glm::normalize(look), Vec3(0, 1, 0)),
                                 std::clamp(4 * dt, 0.0f, 1.0f)));
  }
  if (carCamera) {
    // A short, hard shake that dies away within half a second.
    const float left = std::max(0.0f, 1 - crashTime_ / kShakeSeconds);
    // The square makes the shake die quickly: 0.22 at the blow, 0.055 halfway through, 0 at the
    // end. Offsets are taken from cameraRest_ each frame, so they don't add up and the camera
    // finishes exactly at rest.
    const float a = 0.22f * left * left;
    const float t = crashTime_ * 60;
    carCamera->gameObject()->transform().SetLocalPosition(
        cameraRest_ + Vec3(a * std::sin(t * 1.7f), a * std::sin(t * 2.3f + 1), 0));
  }
  for (platform::Camera* cam : {carCamera.get(), MirrorCamera()})
    if (cam) cam->saturation = Lerp(cam->saturation, 0, 1.8f * dt);
}

void LineCarControl::GetLife() {
  // Ends the slide before the input returns, so Move alone drives the car again. Speed isn't
  // restored here; the first Move raises it to the minimum.
  sliding_ = false;
  if (InputSystem* input = InputSystem::Instance.get()) input->SetEnabled(true);
  for (platform::Camera* cam : {carCamera.get(), MirrorCamera()})
    if (cam) {
      cam->colorEffectEnabled = false;
      cam->saturation = 1;
    }
  // cameraRest_ is only worth restoring once a crash frame has shaken the camera, so this test has
  // to come before crashTime_ is reset.
  if (carCamera && crashTime_ > 0)
    carCamera->gameObject()->transform().SetLocalPosition(cameraRest_);
  crashTime_ = 0;
  // Straight down the road again; the race's camera update takes the held
  // camera back to its anchor.
  transform()->SetRotation(platform::Quat(1, 0, 0, 0));
  if (CrashEffects* effects = CrashEffects::Instance.get()) effects->Clear();
  overZ = 0;
  if (Body) Body->transform().SetLocalPosition({0, 0, 0});
  if (collider) collider->isTrigger = false;
  for (auto& spark : ts)
    if (spark) spark->Hide();
  for (LineWheel* w : {leftSkid.get(), rightSkid.get()})
    if (w) {
      w->skiding = false;
      w->emitting = true;
      w->StopAuido();
    }
  if (tsf) tsf->cars.clear();
  // From here traffic hits can end the race again, and Move resumes shift bounces and steering
  // skids.
  CarRace().over = false;
  // GearChange reloads gear 1's acceleration, camera nudge and needle angle, which would otherwise
  // stay those of the gear the car crashed in.
  m_GearNum = 1;
  GearChange();
}

}  // namespace car
