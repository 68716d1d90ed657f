/*
 * Gives each content test the same starting state and removes it afterwards. SetUp puts
 * preferences in memory, steps the clock by 1/60 s, fixes the random seed and registers the
 * content, which has to happen before LoadRace can find a scene. A test that needs another mode
 * than One sets it between SetUp and LoadRace. MeshesAreDrawable is independent of this state and
 * stops at the first bad renderer.
 */
#include "content_fixture.h"

#include "bike/race/ai_car_controller_line_rk.h"
#include "bike/race/race_program.h"
#include "content/bike/race/race_content.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/prefs/store.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"

namespace race_content_test {

using namespace platform;

void ContentTest::SetUp() {
  Prefs::OpenMemory();
  Engine::Get().UseVirtualClock(1.0 / 60);
  Physics::Install();
  Random::Seed(3);
  // This flag is static and would otherwise keep the value left by an earlier test.
  bike::AiCarControllerLineRk::canMove = true;
  bike::SetRaceMode(bike::GameModeRk::One);
  content::RegisterBikeRaceContent();
}

void ContentTest::TearDown() {
  Engine::Shutdown();
  Resources::ClearRegistry();
  SceneManager::ClearRegistry();
  Prefs::Close();
}

void ContentTest::LoadRace(int mapId) {
  SceneManager::LoadScene(2 + mapId);
  Engine::Get().RunFrames(1);
}

::testing::AssertionResult MeshesAreDrawable(const GameObject& root) {
  const auto renderers = root.GetComponentsInChildren<MeshRenderer>(true);
  if (renderers.empty()) return ::testing::AssertionFailure() << root.name << " draws nothing";
  for (const MeshRenderer* r : renderers) {
    const std::string& name = r->gameObject()->name;
    if (!r->mesh) return ::testing::AssertionFailure() << name << " has no mesh";
    if (!r->material) return ::testing::AssertionFailure() << name << " has no material";
    if (r->mesh->triangleCount() == 0) return ::testing::AssertionFailure() << name << " is empty";
    if (!r->mesh->IsValid()) return ::testing::AssertionFailure() << name << " is malformed";
    const Vec3 size = r->mesh->bounds().size();
    // Only a mesh without size on all three axes fails, so a flat one such as 1 x 0 x 1 passes.
    if (size.x <= 0 && size.y <= 0 && size.z <= 0)
      return ::testing::AssertionFailure() << name << " has no extent";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace race_content_test
