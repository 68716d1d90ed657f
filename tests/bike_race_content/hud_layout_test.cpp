// The race HUD at the screen sizes players have, from both cameras: no two
// of its cards and buttons overlap, and none covers the bike (from behind)
// or the bike's instruments (from inside).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bike/catalogue/game_mgr_rk.h"
#include "bike/race/car_controller_line_rk.h"
#include "bike/race/race_program.h"
#include "content_fixture.h"
#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/rect_transform.h"

namespace race_content_test {
namespace {

using namespace platform;
using bike::CameraCarRk;

struct Box {
  std::string name;
  UiRect r;
};

// The comparisons are strict, so boxes that merely share an edge do not overlap: one spanning x 0
// to 10 and one starting at 10 are accepted.
bool Overlap(const UiRect& a, const UiRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Coordinates are cut to whole pixels for the message, so an overlap of less than a pixel can
// print as two boxes that only touch.
std::string Describe(const UiRect& r) {
  return "(" + std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " +
         std::to_string(int(r.width)) + "x" + std::to_string(int(r.height)) + ")";
}

// Where the meshes under `root` land on a screen of w x h pixels.
UiRect ScreenBoundsOf(const GameObject& root, const Camera& camera, int w, int h,
                      const GameObject* skip) {
  // The limits start inverted so that the first projected point replaces them. If no mesh is found
  // they stay that way and the width comes out hugely negative, which the caller's width check
  // catches.
  Vec2 lo(1e9f), hi(-1e9f);
  for (const MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>()) {
    if (!r->mesh) continue;
    if (skip && r->gameObject()->transform().IsChildOf(&skip->transform())) continue;
    const Bounds b = r->mesh->bounds();
    const Transform& t = r->gameObject()->transform();
    // The three low bits of i pick the minimum or maximum on each axis, so i = 5 is the corner
    // (max x, min y, max z). All eight are projected because rotation and perspective can make any
    // of them the outermost. The result encloses the mesh's bounding box and may be somewhat
    // larger than the visible shape.
    for (int i = 0; i < 8; ++i) {
      const Vec3 local((i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y,
                       (i & 4) ? b.max.z : b.min.z);
      const Vec3 p = camera.WorldToScreenPoint(t.TransformPoint(local), w, h);
      lo = glm::min(lo, Vec2(p.x, p.y));
      hi = glm::max(hi, Vec2(p.x, p.y));
    }
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

class HudLayoutTest : public ContentTest,
                      public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(HudLayoutTest, CardsOverlapNeitherEachOtherNorTheBike) {
  const auto [w, h] = GetParam();
  // The size is set before the scene loads, so the HUD is laid out for it from its first frame.
  Application::SetScreenSize(w, h);
  bike::GameMgrRk::Instance().game.SetControl(bike::ControlRk::Button);
  // The timer strip is the taller of the two under the distance.
  bike::SetRaceMode(bike::GameModeRk::Timer);
  LoadRace(0);
  Engine::Get().RunSeconds(5);  // past the countdown
  auto* car = FindObjectOfType<bike::CarControllerLineRk>();
  ASSERT_NE(car, nullptr);

  GameObject* hud = FindObject("PlayRoot");
  ASSERT_NE(hud, nullptr);
  // Everything the HUD can show at once, badges included (the frame step
  // hides those the race does not call for, so after it).
  for (const char* badge :
       {"imgHighSpeed", "imgErrorRoad", "imgAddTimeBg", "imgOverTake", "btnReCar"})
    if (GameObject* b = hud->FindChild(badge)) b->SetActive(true);

  std::vector<Box> shared;
  // Collects the screen rectangle of a named HUD element. Hidden ones are skipped unless
  // evenHidden is set, which the control layouts need because only the chosen one is active. A
  // failed ASSERT inside the lambda leaves only the lambda, not the test.
  const auto add = [&](std::vector<Box>& to, const std::string& name, bool evenHidden) {
    GameObject* go = hud->FindChild(name);
    ASSERT_NE(go, nullptr) << name;
    if (!evenHidden && !go->activeInHierarchy()) return;
    to.push_back({name, go->GetComponent<RectTransform>()->ScreenRect()});
  };
  for (const char* name :
       {"ScoreCard", "DistanceCard", "imgP1", "imgP2", "SpeedCard", "btnPause", "btnCamera",
        "btnReCar", "imgHighSpeed", "imgErrorRoad", "imgAddTimeBg", "imgOverTake"})
    add(shared, name, false);
  // Twelve names are listed and one strip is hidden, which leaves 11. Without this check an
  // element that was unexpectedly inactive would be skipped and never tested.
  ASSERT_EQ(shared.size(), 11u);  // one of the two strips under the distance

  // The three control layouts, one shown at a time, each with the rest.
  const std::vector<std::vector<std::string>> layouts = {
      {"GyroControl/btnThrottleG1", "GyroControl/btnBrakeG1", "GyroControl/btnFuel1/imgFuelBack1"},
      {"LeftRightControll/btnSteerLeft", "LeftRightControll/btnSteerRight",
       "LeftRightControll/btnThrottleG2", "LeftRightControll/btnBrakeG2",
       "LeftRightControll/btnFuel2/imgFuelBack2"},
      {"SteeringWheelControll/imgSteeringWheel", "SteeringWheelControll/btnThrottleG3",
       "SteeringWheelControll/btnBrakeG3", "SteeringWheelControll/btnFuel3/imgFuelBack3"}};
  // Gathers the shared elements and those of every layout, 11 + 3 + 5 + 4 = 23 boxes, for the
  // popup and bike checks below.
  std::vector<Box> boxes = shared;
  for (const auto& layout : layouts) {
    // Each layout starts from a fresh copy of the shared boxes, so layouts are never compared with
    // each other; they may use the same screen area.
    std::vector<Box> all = shared;
    for (const std::string& name : layout) add(all, name, true);
    for (size_t i = 0; i < all.size(); ++i) {
      const UiRect& r = all[i].r;
      EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= w && r.y + r.height <= h)
          << all[i].name << " " << Describe(r) << " leaves the screen at " << w << "x" << h;
      // Starting at i + 1 tests each pair once and never a box against itself.
      for (size_t j = i + 1; j < all.size(); ++j)
        EXPECT_FALSE(Overlap(r, all[j].r))
            << all[i].name << " " << Describe(r) << " overlaps " << all[j].name << " "
            << Describe(all[j].r) << " at " << w << "x" << h;
    }
    // Only the entries after the shared ones are appended, since boxes already holds the shared
    // part.
    boxes.insert(boxes.end(), all.begin() + static_cast<long>(shared.size()), all.end());
  }

  // The message popup's lane texts and centre box stay clear of the HUD's cards.
  GameObject* msgScreen = FindObject("MsgPanel");
  ASSERT_NE(msgScreen, nullptr);
  GameObject* msg = msgScreen->FindChild("MsgRoot");
  ASSERT_NE(msg, nullptr);
  for (const char* name : {"imgMsg", "txtMsgPlay0", "txtMsgPlay1", "txtMsgPlay2"}) {
    GameObject* go = msg->FindChild(name);
    ASSERT_NE(go, nullptr) << name;
    const UiRect r = go->GetComponent<RectTransform>()->ScreenRect();
    for (const Box& b : boxes)
      EXPECT_FALSE(Overlap(r, b.r)) << name << " " << Describe(r) << " covers " << b.name << " "
                                    << Describe(b.r) << " at " << w << "x" << h;
  }

  GameObject* body = car->gameObject()->FindChild("Body");
  GameObject* cockpit = car->gameObject()->FindChild("Body/Cockpit");
  ASSERT_NE(body, nullptr);
  ASSERT_NE(cockpit, nullptr);
  for (CameraCarRk view : {CameraCarRk::Back, CameraCarRk::Inside}) {
    // ChangeCamera switches to the other view, so it is called only when the wanted view is not
    // already active.
    if (bike::GameMgrRk::Instance().game.CameraCar() != view) car->ChangeCamera();
    Engine::Get().RunSeconds(1.5);  // the camera glides onto its mount
    const Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    const bool inside = view == CameraCarRk::Inside;
    // From inside, only the instruments must stay uncovered; the rest of the cockpit may lie under
    // the HUD. From behind, the whole body counts except the cockpit, which belongs to the other
    // view.
    const UiRect bike = inside ? ScreenBoundsOf(*cockpit->FindChild("CockpitBars/Instruments"),
                                                *camera, w, h, nullptr)
                               : ScreenBoundsOf(*body, *camera, w, h, cockpit);
    // An empty or tiny rectangle would overlap nothing and let every check below pass, so the bike
    // must really be on the screen.
    ASSERT_GT(bike.width, 10.0f);
    for (const Box& b : boxes)
      EXPECT_FALSE(Overlap(b.r, bike))
          << b.name << " " << Describe(b.r) << " covers the " << (inside ? "instruments " : "bike ")
          << Describe(bike) << " at " << w << "x" << h;
  }
}

// The sizes cover three shapes: 16:9 twice, the wide 19.5:9 of 2340x1080 and the narrow 4:3 of
// 800x600, where elements at opposite sides come closest.
INSTANTIATE_TEST_SUITE_P(ScreenSizes, HudLayoutTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{1920, 1080},
                                           std::pair{2340, 1080}, std::pair{800, 600}),
                         [](const auto& info) {
                           // Yields names such as 1280x720, using only characters that are allowed
                           // in a test name.
                           return std::to_string(info.param.first) + "x" +
                                  std::to_string(info.param.second);
                         });

}  // namespace
}  // namespace race_content_test
