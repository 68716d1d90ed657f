// Render components without a GL context: what the game reads from them.

#include <gtest/gtest.h>

#include "content/kit/mesh_builder.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/static_batch.h"

namespace {

using namespace platform;

class SceneRender : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Get().UseVirtualClock(); }
  void TearDown() override { Engine::Shutdown(); }
};

TEST_F(SceneRender, CameraProjectsWithXToTheRightAndYUp) {
  GameObject* go = GameObject::Create("Cam");
  auto* cam = go->AddComponent<Camera>();
  struct Case {
    Vec3 world;
    bool right, below, behind;
  };
  const Case cases[] = {
      {{2, 0, 10}, true, false, false},
      {{-2, 0, 10}, false, false, false},
      {{0, -2, 10}, false, true, false},
      {{0, 0, -10}, false, false, true},
  };
  for (const Case& c : cases) {
    const Vec3 s = cam->WorldToScreenPoint(c.world, 800, 600);
    if (c.behind) {
      EXPECT_LT(s.z, 0) << c.world.z;
      continue;
    }
    EXPECT_NEAR(s.z, c.world.z, 1e-3f);
    EXPECT_EQ(s.x > 400, c.right) << c.world.x;
    EXPECT_EQ(s.y > 300, c.below) << c.world.y;
  }
  // A wider field of view brings the same point nearer the centre.
  const float narrow = cam->WorldToScreenPoint({2, 0, 10}, 800, 600).x;
  cam->fieldOfView = 90;
  EXPECT_LT(cam->WorldToScreenPoint({2, 0, 10}, 800, 600).x, narrow);
}

TEST_F(SceneRender, MainCameraPrefersTheTagThenTheLowestDepth) {
  auto* mirror = GameObject::Create("Mirror")->AddComponent<Camera>();
  mirror->depth = 5;
  auto* low = GameObject::Create("Low")->AddComponent<Camera>();
  low->depth = -1;
  EXPECT_EQ(Camera::main(), low);
  GameObject* tagged = GameObject::Create("Race");
  tagged->tag = "MainCamera";
  auto* race = tagged->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), race);
  tagged->SetActive(false);  // an inactive camera is not a camera
  EXPECT_EQ(Camera::main(), low);
}

TEST_F(SceneRender, MaterialsAreSharedAndColoursDefaultToWhite) {
  auto mat = std::make_shared<Material>();
  EXPECT_EQ(mat->GetColor("_DiffuseColor"), Color{});
  GameObject* a = GameObject::Create("A");
  GameObject* b = GameObject::Create("B");
  a->AddComponent<MeshRenderer>(nullptr, mat);
  b->AddComponent<MeshRenderer>(nullptr, mat);
  b->GetComponent<MeshRenderer>()->material->SetColor("_DiffuseColor", {1, 0, 0, 1});
  EXPECT_EQ(a->GetComponent<MeshRenderer>()->material->GetColor("_DiffuseColor"),
            Color(1, 0, 0, 1));
  auto own = mat->Clone();
  own->SetColor("_DiffuseColor", {0, 0, 1, 1});
  EXPECT_EQ(mat->GetColor("_DiffuseColor"), Color(1, 0, 0, 1));
}

TEST_F(SceneRender, StaticBatchMergesPerMaterialAndLayer) {
  auto stone = std::make_shared<Material>();
  auto glass = std::make_shared<Material>(ShaderKind::Transparent);
  auto box = std::make_shared<Mesh>(content::Box({1, 1, 1}));
  GameObject* root = GameObject::Create("Road");
  const auto add = [&](const char* name, std::shared_ptr<Material> m, float x, bool isStatic,
                       int layer) {
    GameObject* go = GameObject::Create(name, &root->transform());
    go->transform().SetPosition({x, 0, 5});
    go->layer = layer;
    auto* mr = go->AddComponent<MeshRenderer>(box, m);
    mr->isStatic = isStatic;
    return mr;
  };
  MeshRenderer* s1 = add("s1", stone, 0, true, 0);
  add("s2", stone, 4, true, 0);
  add("g1", glass, 0, true, 0);
  add("mirrorOnly", stone, 0, true, 3);
  MeshRenderer* moving = add("car", stone, 0, false, 0);
  EXPECT_EQ(StaticBatch::Combine(root), 4);
  EXPECT_TRUE(s1->batched);
  EXPECT_FALSE(moving->batched);

  std::vector<MeshRenderer*> batches;
  for (GameObject* go : Engine::Get().objects())
    if (go->name == "StaticBatch") batches.push_back(go->GetComponent<MeshRenderer>());
  ASSERT_EQ(batches.size(), 3u);  // stone on layer 0, glass, stone on layer 3
  for (MeshRenderer* mr : batches) {
    if (mr->material == stone && mr->gameObject()->layer == 0) {
      // Two boxes, moved into world space.
      EXPECT_EQ(mr->mesh->vertices.size(), 2 * box->vertices.size());
      EXPECT_NEAR(mr->mesh->bounds().max.x, 4.5f, 1e-4f);
    }
  }
  EXPECT_EQ(StaticBatch::Combine(root), 0);  // nothing is merged twice
}

TEST_F(SceneRender, EnvironmentOfTheSceneOrDefaults) {
  EXPECT_TRUE(Environment::Current().fog);
  auto* env = GameObject::Create("Env")->AddComponent<Environment>();
  env->settings.fogEnd = 123;
  EXPECT_EQ(Environment::Current().fogEnd, 123);
  env->SetEnabled(false);
  EXPECT_NE(Environment::Current().fogEnd, 123);
}

}  // namespace
