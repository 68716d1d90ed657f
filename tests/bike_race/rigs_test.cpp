// The rider and camera rigs: where each settles under held steering and
// braking, and how hard the camera shakes with speed.
#include <gtest/gtest.h>

#include <cmath>

#include "bike/race/car_controller_line_rk.h"
#include "bike/race/player_cars_in_play_rk.h"
#include "bike/race/spee_rigs.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/prefs/store.h"

namespace {

using namespace bike;
using platform::GameObject;
using platform::Vec3;

// Degrees between two rotations.
float AngleBetween(const platform::Quat& a, const platform::Quat& b) {
  // The dot product of two unit quaternions is the cosine of half the angle between them. A
  // quaternion and its negative are the same rotation, so the sign is dropped.
  const float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  // Rounding can push the product just above 1, where acos gives NaN, so it is capped. A product
  // of 0.5 gives 60 degrees for the half angle and 120 for the result.
  return 2 * std::acos(std::fmin(d, 1.0f)) * platform::kRadToDeg;
}

// No race scene is loaded. A bare vehicle object is enough because the rigs take their input from
// its controller, which they reach through PlayerCarsInPlayRk.
class RigsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Prefs::OpenMemory();
    platform::Engine::Get().UseVirtualClock(1.0 / 60.0);
    // The vehicle takes no part in the frame: the test holds its inputs.
    car = GameObject::Create("Bike")->AddComponent<CarControllerLineRk>();
    car->SetEnabled(false);
    // A new instance drops whatever vehicle an earlier test left behind.
    PlayerCarsInPlayRk::NewInstance().playerCar = car;
  }
  void TearDown() override {
    platform::Engine::Shutdown();
    platform::Prefs::Close();
  }
  // A rig on its own child, turned to a starting pose that is not zero, so a
  // rig that forgets its starting angles shows.
  template <typename Rig>
  Rig* Mount(const char* name, Vec3 start = {4, -6, 2}) {
    GameObject* go = GameObject::Create(name, car->transform());
    // The pose is set before the rig is added, so the rig finds these angles whenever it first
    // reads them.
    go->transform().SetLocalEulerAngles(start);
    return go->AddComponent<Rig>();
  }
  static void Seconds(double s) { platform::Engine::Get().RunSeconds(s); }
  CarControllerLineRk* car = nullptr;
};

TEST_F(RigsTest, FullRightSteeringSettlesEachRigOnItsLean) {
  const Vec3 start{4, -6, 2};
  auto* body = Mount<speeBodyRk>("Driver");
  auto* head = Mount<speeHeadRk>("Head");
  auto* bars = Mount<speeSteeringWheelRk1>("Steer");
  auto* wheel = Mount<speeSteeringWheelRk>("Bars");
  auto* camera = Mount<speeCameraRk1>("CameraInCarPos");
  auto* back = Mount<speeCameraRk>("CameraBehindPos");
  // Both steering values are set together, so the test does not depend on which of them a rig
  // follows.
  car->steer = 1;
  car->steerInput = 1;
  Seconds(3);

  struct Case {
    const char* rig;
    platform::Component* component;
    Vec3 expected;
  };
  // Each expected pose is the start plus an offset. For the body that is 2 - 3 = -1 in roll, with
  // pitch and yaw unchanged. The same right turn rolls the body to negative z but the bars and
  // both cameras to positive z.
  const Case cases[] = {
      {"body rolls 3 degrees", body, start + Vec3(0, 0, -3)},
      {"head looks 20 degrees", head, start + Vec3(0, 20, 0)},
      {"handlebar turns 20 degrees", bars, start + Vec3(0, 20, 0)},
      {"bars yaw by the vehicle's 15 and roll 10", wheel, start + Vec3(0, 15, 10)},
      {"inside camera rolls 8 and looks 20", camera, start + Vec3(0, 20, 8)},
      {"camera behind rolls 10", back, start + Vec3(0, 0, 10)},
  };
  for (const Case& c : cases) {
    const platform::Quat want = platform::EulerDegrees(c.expected.x, c.expected.y, c.expected.z);
    // Rotations are compared, not Euler angles, because -6 degrees may read back as 354. One float
    // step below 1 in the dot product already counts as about 0.04 degrees, which the limit of
    // 0.05 leaves room for.
    EXPECT_LT(AngleBetween(c.component->transform()->localRotation(), want), 0.05f) << c.rig;
  }

  // Straight again: each comes back to where it started.
  car->steer = 0;
  car->steerInput = 0;
  Seconds(3);
  const platform::Quat rest = platform::EulerDegrees(start.x, start.y, start.z);
  // The same table is used again, now against the starting pose, so an offset that stayed behind
  // or built up would show.
  for (const Case& c : cases)
    EXPECT_LT(AngleBetween(c.component->transform()->localRotation(), rest), 0.05f) << c.rig;
}

TEST_F(RigsTest, HardBrakingAbove35KmhDipsBothCamerasThreeDegrees) {
  const Vec3 start{12, 0, 0};
  auto* inside = Mount<speeCameraRk1>("CameraInCarPos", start);
  auto* behind = Mount<speeCameraRk>("CameraBehindPos", start);
  struct Case {
    float speed, brake, dip;
  };
  // The limit itself does not count: 35 gives no dip and 36 gives all 3 degrees. The cases run in
  // order on the same rigs, so the dip has to go away at 35 and again when the brake is released,
  // and the last case checks that it comes back.
  const Case cases[] = {{36, 1, 3}, {35, 1, 0}, {120, 1, 3}, {120, 0, 0}, {36, 1, 3}};
  for (const Case& c : cases) {
    car->speed = c.speed;
    car->brakeInput = c.brake;
    Seconds(2);
    // The pitch starts at 12, so a full dip must end at 15; a rig that took the dip as its whole
    // angle would end at 3.
    const platform::Quat want = platform::EulerDegrees(start.x + c.dip, start.y, start.z);
    EXPECT_LT(AngleBetween(inside->transform()->localRotation(), want), 0.05f)
        << "inside at " << c.speed << " km/h, brake " << c.brake;
    EXPECT_LT(AngleBetween(behind->transform()->localRotation(), want), 0.05f)
        << "behind at " << c.speed << " km/h, brake " << c.brake;
    // The stored angle must match exactly, while the rotation is allowed a small error.
    EXPECT_EQ(inside->carCameraXAngle, c.dip);
    EXPECT_EQ(behind->carCameraXAngle, c.dip);
  }
}

TEST_F(RigsTest, CameraShakeGrowsWithSpeedAndStaysInsideItsAmplitude) {
  GameObject* cam = GameObject::Create("Camera", car->transform());
  // The home position is not zero, so a shake around the parent's origin would show at once as a
  // large distance.
  const Vec3 home{0.1f, 0.2f, 0.3f};
  cam->transform().SetLocalPosition(home);
  auto* shake = cam->AddComponent<CameraShake>();
  EXPECT_FLOAT_EQ(shake->shakeDuration, 100000);
  EXPECT_FLOAT_EQ(shake->decreaseFactor, 0.1f);

  struct Case {
    float speed, amplitude;
  };
  // The expected amplitude is the speed divided by 80000: 160 gives 0.002 and 400 gives 0.005. One
  // component serves all three cases, so it has to follow the speed as it changes.
  for (const Case c : {Case{0, 0}, Case{160, 0.002f}, Case{400, 0.005f}}) {
    car->speed = c.speed;
    float furthest = 0;
    for (int frame = 0; frame < 120; ++frame) {
      platform::Engine::Get().RunFrames(1);
      // The distance is taken from the home position, not from the previous frame, so small steps
      // that add up to a drift would exceed the amplitude. Frames run one at a time so that the
      // peak is not missed.
      furthest = std::fmax(furthest, glm::length(cam->transform().localPosition() - home));
    }
    EXPECT_NEAR(shake->shakeAmount, c.amplitude, 1e-7f) << c.speed << " km/h";
    EXPECT_LE(furthest, c.amplitude + 1e-6f) << c.speed << " km/h";
    if (c.amplitude > 0) {
      // The upper bound alone would also pass with a camera that stands still, so the peak must
      // reach half the amplitude within the 120 frames.
      EXPECT_GT(furthest, c.amplitude * 0.5f) << c.speed << " km/h";
    }
  }
}

TEST_F(RigsTest, RigsOnACopyOutsideARaceStayStill) {
  // The garage's display copy has no race vehicle to follow.
  PlayerCarsInPlayRk::NewInstance();
  const Vec3 start{4, -6, 2};
  auto* body = Mount<speeBodyRk>("Driver", start);
  auto* camera = Mount<speeCameraRk>("CameraBehindPos", start);
  // The rigs still hang below this steering vehicle, so staying still shows that they follow the
  // registered race vehicle and not their parent.
  car->steer = car->steerInput = 1;
  Seconds(1);
  const platform::Quat rest = platform::EulerDegrees(start.x, start.y, start.z);
  EXPECT_LT(AngleBetween(body->transform()->localRotation(), rest), 1e-3f);
  EXPECT_LT(AngleBetween(camera->transform()->localRotation(), rest), 1e-3f);
}

}  // namespace
