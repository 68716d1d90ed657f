// How a race on the real templates looks to the player: the crash moment,
// the rider's own view and the camera key.
#include <gtest/gtest.h>

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/crash_moment_rk.h"
#include "bike/race/play_game_manager_rk.h"
#include "bike/race/race_program.h"
#include "bike/race/rider_view_rk.h"
#include "content_fixture.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/prefab.h"
#include "platform/resources/resources.h"
#include "platform/time/time.h"

namespace race_content_test {
namespace {

using namespace platform;
using bike::CameraCarRk;
using bike::GameMgrRk;

// Both helpers set the mode before loading, so the race starts in it. A test that needs a certain
// camera or control must choose it before calling Ride(), because the race is already under way
// when that returns.
class CrashViewTest : public ContentTest {
 protected:
  // A race in the mode without traffic crashes, past its countdown.
  bike::CarControllerLineRk& Ride() {
    bike::SetRaceMode(bike::GameModeRk::No);
    LoadRace(0);
    Engine::Get().RunSeconds(5);
    auto* car = FindObjectOfType<bike::CarControllerLineRk>();
    EXPECT_NE(car, nullptr);
    EXPECT_TRUE(bike::PlayGameManagerRk::isGameStarted);
    return *car;
  }
  // Reads the stored choice, not the place of the camera in the scene.
  static CameraCarRk Camera() { return GameMgrRk::Instance().game.CameraCar(); }
  // Returns void because GoogleTest's fatal ASSERT checks need that. They leave only this helper,
  // so the tests make it their last call.
  void ExpectCountdownOn(CameraCarRk camera, const char* mount) {
    GameMgrRk::Instance().game.SetCameraCar(camera);
    bike::SetRaceMode(bike::GameModeRk::No);
    LoadRace(0);
    Engine::Get().RunFrames(2);  // the first frames, before any glide could carry it
    auto* car = FindObjectOfType<bike::CarControllerLineRk>();
    ASSERT_NE(car, nullptr);
    GameObject* container = car->carCameraContainer.get();
    ASSERT_NE(container, nullptr);
    ASSERT_NE(container->transform().parent(), nullptr);
    // Both checks are needed: the parent shows which mount was chosen, and the local position near
    // zero shows that the camera already sits on it rather than being on its way there.
    EXPECT_EQ(container->transform().parent()->gameObject()->name, mount);
    EXPECT_LT(glm::length(container->transform().localPosition()), 0.01f);
  }
};

// The countdown is seen from the camera the race is ridden with: nothing
// jumps at "GO".
TEST_F(CrashViewTest, TheCountdownIsSeenFromTheInsideCameraWhenRiddenFromInside) {
  ExpectCountdownOn(CameraCarRk::Inside, "CameraInCarPos");
}
TEST_F(CrashViewTest, TheCountdownIsSeenFromBehindWhenRiddenFromBehind) {
  ExpectCountdownOn(CameraCarRk::Back, "CameraBehindPos");
}

// Each press is compared with the camera just before it, so the test holds whichever camera is
// stored at the start.
TEST_F(CrashViewTest, OnePressOfTheCameraKeySwitchesTheCameraOnce) {
  Ride();
  for (int press = 1; press <= 3; ++press) {
    const CameraCarRk before = Camera();
    Input::InjectKey(Key::C, true);
    Engine::Get().RunFrames(1);
    // The key is down for one frame and three more follow its release. A press that acted twice
    // would bring the first camera back and fail the check.
    Input::InjectKey(Key::C, false);
    Engine::Get().RunFrames(3);
    EXPECT_NE(Camera(), before) << "press " << press;
  }
}

TEST_F(CrashViewTest, FromInsideTheRiderSeesTheCockpitAndFromBehindTheWholeRider) {
  GameMgrRk::Instance().game.SetCameraCar(CameraCarRk::Inside);
  // Button control is chosen so that SetSteerBtnInput below is what steers.
  GameMgrRk::Instance().game.SetControl(bike::ControlRk::Button);
  bike::CarControllerLineRk& car = Ride();
  GameObject* cockpit = car.gameObject()->FindChild("Body/Cockpit");
  GameObject* rider = car.gameObject()->FindChild("Body/Steer/Driver");
  ASSERT_NE(cockpit, nullptr);
  ASSERT_NE(rider, nullptr);
  EXPECT_TRUE(MeshesAreDrawable(*cockpit));
  EXPECT_TRUE(cockpit->activeInHierarchy());
  // In the inside view the rider's own model is switched off, while the cockpit takes its place in
  // front of the camera.
  EXPECT_FALSE(rider->activeSelf());

  // The cockpit's bars turn with the steering, the view's camera with them.
  car.SetSteerBtnInput(1);
  Engine::Get().RunSeconds(1);
  GameObject* bars = cockpit->FindChild("CockpitBars");
  ASSERT_NE(bars, nullptr);
  EXPECT_GT(bars->transform().localEulerAngles().y, 10.0f);

  // The swap of cockpit and rider is expected by the end of the next frame, not within the call
  // itself.
  car.ChangeCamera();
  Engine::Get().RunFrames(1);
  EXPECT_FALSE(cockpit->activeSelf());
  EXPECT_TRUE(rider->activeSelf());
}

// The rider's model is hidden in the inside view, so a wreck that merely copied the visible parts
// would have no rider. The two renderers expected are the body and the helmet.
TEST_F(CrashViewTest, FromInsideACrashStillThrowsTheRiderWhoseViewItWas) {
  GameMgrRk::Instance().game.SetCameraCar(CameraCarRk::Inside);
  bike::CarControllerLineRk& car = Ride();
  // Stages a crash without a wall: the position and the flag are set first, then the vehicle is
  // disabled. The frames that follow let the crash moment notice it and build the wreck.
  car.destroyPosition = car.transform()->position();
  car.isDestroyed = true;
  car.DisableCar();
  Engine::Get().RunFrames(2);
  auto* moment = car.gameObject()->GetComponent<bike::CrashMomentRk>();
  ASSERT_NE(moment->wreckRider(), nullptr);
  EXPECT_EQ(moment->wreckRider()->GetComponentsInChildren<MeshRenderer>().size(), 2u);
  for (auto* r : moment->wreckBike()->GetComponentsInChildren<MeshRenderer>())
    EXPECT_EQ(r->gameObject()->name.find("Cockpit"), std::string::npos)
        << "the rider's own view stays behind";
}

TEST_F(CrashViewTest, AGarageDisplayCopyNeverSwitchesToTheRidersView) {
  // The garage strips its copy of the race behaviour; the inside camera
  // chosen for races must not leave it a floating cockpit and no rider.
  GameMgrRk::Instance().game.SetCameraCar(CameraCarRk::Inside);
  // The template is loaded directly and no race is started, as for a display model.
  auto prefab = Resources::Load<Prefab>("spees/spee2");
  ASSERT_NE(prefab, nullptr);
  GameObject* copy = Instantiate(*prefab, Vec3(0, 0, 0), Quat(1, 0, 0, 0));
  copy->FindChild("Body/Steer/Driver")->SetActive(false);
  Destroy(copy->GetComponent<bike::CarControllerLineRk>());
  // Several frames are checked one by one, so that even a single frame of cockpit, just after the
  // controller is removed, would be caught.
  for (int frame = 0; frame < 3; ++frame) {
    Engine::Get().RunFrames(1);
    EXPECT_FALSE(copy->FindChild("Body/Cockpit")->activeSelf()) << "frame " << frame;
  }
  EXPECT_FALSE(copy->FindChild("Body/Steer/Driver")->activeSelf()) << "as the garage left it";
}

// Follows one crash through its stages in order: the burst in the first frames, the wreck at rest
// after 1.5 s, the pieces gone a second later, then the revive. Each stage builds on the time
// already run, so the steps cannot be reordered.
TEST_F(CrashViewTest, ACrashBurstsAtTheSpotAndHoldsTheCameraThereUntilTheRevive) {
  GameMgrRk::Instance().game.SetCameraCar(CameraCarRk::Back);
  bike::CarControllerLineRk& car = Ride();
  auto* moment = car.gameObject()->GetComponent<bike::CrashMomentRk>();
  ASSERT_NE(moment, nullptr);
  GameObject* shadow = car.gameObject()->FindChild("Shadow");
  ASSERT_NE(shadow, nullptr);
  GameObject* container = car.carCameraContainer.get();
  ASSERT_NE(container, nullptr);

  // What a wall contact does.
  const Vec3 at = car.transform()->position();
  car.destroyPosition = at;
  car.isDestroyed = true;
  car.DisableCar();
  Engine::Get().RunFrames(2);
  EXPECT_TRUE(moment->active());
  EXPECT_GT(moment->piecesAlive(), 10);
  EXPECT_GT(moment->shakeNow(), 0.0f);
  EXPECT_FALSE(shadow->activeSelf()) << "the shadow goes with the hidden body";
  EXPECT_EQ(container->transform().parent(), nullptr) << "the camera leaves the vehicle";

  // The bike and its rider are thrown down the road apart from each other.
  GameObject* bike = moment->wreckBike();
  GameObject* rider = moment->wreckRider();
  ASSERT_NE(bike, nullptr);
  ASSERT_NE(rider, nullptr);
  EXPECT_GE(bike->GetComponentsInChildren<MeshRenderer>().size(), 3u) << "paint, chassis, lamps";
  EXPECT_EQ(rider->GetComponentsInChildren<MeshRenderer>().size(), 2u) << "body and helmet";

  // The hidden vehicle rolls on; the camera stays by the crash, looking at it.
  Engine::Get().RunSeconds(1.5);
  // Read after the run, when the camera should have settled at its holding place.
  const Vec3 cam = container->transform().position();
  for (GameObject* part : {bike, rider}) {
    const Vec3 p = part->transform().position();
    SCOPED_TRACE(part->name);
    EXPECT_GT(p.z - at.z, 1.0f) << "thrown on down the road";
    EXPECT_LT(p.z - at.z, 8.0f) << "under the banner, where the held camera sees it";
    EXPECT_LT(p.y - at.y, 0.6f) << "down on the road";
    // A dot product above 0.8 keeps each part within about 37 degrees of the middle of the view.
    EXPECT_GT(glm::dot(glm::normalize(p - cam), container->transform().forward()), 0.8f);
  }
  // An up vector with y below 0.5 means a tilt of more than 60 degrees.
  EXPECT_LT(bike->transform().up().y, 0.5f) << "the bike lies on its side";
  EXPECT_GT(glm::length(bike->transform().position() - rider->transform().position()), 0.8f);
  // The vehicle is more than 10 down the road while the wreck's parts are less than 8, which shows
  // that the wreck does not ride along with it.
  EXPECT_GT(car.transform()->position().z - at.z, 10.0f);
  // The camera is expected holdUp above the crash and holdBack behind it, looking roughly down the
  // road.
  EXPECT_LT(glm::length(cam - (at + Vec3(0, moment->holdUp, -moment->holdBack))), 0.5f);
  EXPECT_GT(glm::dot(container->transform().forward(), Vec3(0, 0, 1)), 0.9f);
  EXPECT_EQ(moment->shakeNow(), 0.0f) << "the jolt is short";
  Engine::Get().RunSeconds(1);
  EXPECT_EQ(moment->piecesAlive(), 0) << "the burst clears itself";

  // As the continue offer's advert does (it stopped the game's time).
  car.Revive();
  // The time scale must be back at 1 for the next 1.5 s to count as game time; the glide of the
  // camera needs them.
  Time::SetTimeScale(1);
  Engine::Get().RunSeconds(1.5);
  EXPECT_FALSE(moment->active());
  EXPECT_EQ(moment->wreckBike(), nullptr) << "the revived bike replaces its wreck";
  EXPECT_TRUE(shadow->activeSelf());
  // The container had no parent during the crash. It must hang on the rear mount again, the camera
  // chosen before the ride, and have come to rest there.
  ASSERT_NE(container->transform().parent(), nullptr);
  EXPECT_EQ(container->transform().parent()->gameObject()->name, "CameraBehindPos");
  EXPECT_LT(glm::length(container->transform().localPosition()), 0.05f)
      << "the camera glides back onto its mount";
}

}  // namespace
}  // namespace race_content_test
