// Render components without a GL context: what the game reads from them.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "content/kit/mesh_builder.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_registry.h"
#include "platform/render/static_batch.h"
#include "platform/render/texture.h"
#include "platform/resources/prefab.h"

namespace {

using namespace platform;

// Every test gets a fresh fixture, so each begins with the engine on its virtual clock and ends
// with a shutdown. Objects made with GameObject::Create are therefore never deleted by the tests.
// Several tests compare the entire contents of the render registry, which only works if nothing is
// left over from the test before.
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
  // The camera keeps its default transform and looks along +z, so z = 10 is in front and z = -10
  // behind. On an 800 by 600 screen the centre is (400, 300), and screen y grows downward: world y
  // = -2 must land at s.y > 300. The comparisons are strict, so a point on an axis counts as
  // neither right nor below.
  const Case cases[] = {
      {{2, 0, 10}, true, false, false},
      {{-2, 0, 10}, false, false, false},
      {{0, -2, 10}, false, true, false},
      {{0, 0, -10}, false, false, true},
  };
  for (const Case& c : cases) {
    const Vec3 s = cam->WorldToScreenPoint(c.world, 800, 600);
    // Behind the camera only the sign of z is checked; x and y are not compared there.
    if (c.behind) {
      EXPECT_LT(s.z, 0) << c.world.z;
      continue;
    }
    // The returned z is the distance along the view axis in world units, not a normalised depth: a
    // point at z = 10 gives 10.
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
  // Nothing is tagged yet, so depth decides: -1 beats 5 although the mirror camera was created
  // first.
  EXPECT_EQ(Camera::main(), low);
  GameObject* tagged = GameObject::Create("Race");
  tagged->tag = "MainCamera";
  auto* race = tagged->AddComponent<Camera>();
  // The tagged camera keeps its default depth, which is above -1, so by depth alone the low camera
  // would still win here.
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
  // Both renderers hold the same material, so a colour written through b must be read back through
  // a.
  b->GetComponent<MeshRenderer>()->material->SetColor("_DiffuseColor", {1, 0, 0, 1});
  EXPECT_EQ(a->GetComponent<MeshRenderer>()->material->GetColor("_DiffuseColor"),
            Color(1, 0, 0, 1));
  auto own = mat->Clone();
  // The clone has its own properties: turning it blue must leave the source red.
  own->SetColor("_DiffuseColor", {0, 0, 1, 1});
  EXPECT_EQ(mat->GetColor("_DiffuseColor"), Color(1, 0, 0, 1));
}

TEST_F(SceneRender, StaticBatchMergesPerMaterialAndLayer) {
  auto stone = std::make_shared<Material>();
  auto glass = std::make_shared<Material>(ShaderKind::Transparent);
  auto box = std::make_shared<Mesh>(content::Box({1, 1, 1}));
  GameObject* root = GameObject::Create("Road");
  // Builds one child of the root with the shared box mesh, at the given x and with its own layer.
  // The renderer is returned so that its batched flag can be read after the merge.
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
  // The result counts the renderers merged, not the batches made: s1, s2, g1 and mirrorOnly give
  // 4, while the car is not static and stays out.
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
      // The unit box reaches 0.5 from its centre and s2 stands at x = 4, so the merged mesh ends
      // at 4.5. Vertices left in local space would end at 0.5.
      EXPECT_NEAR(mr->mesh->bounds().max.x, 4.5f, 1e-4f);
    }
  }
  EXPECT_EQ(StaticBatch::Combine(root), 0);  // nothing is merged twice
}

TEST_F(SceneRender, EnvironmentOfTheSceneOrDefaults) {
  // With no Environment component in the scene the defaults apply, and they have fog on.
  EXPECT_TRUE(Environment::Current().fog);
  auto* env = GameObject::Create("Env")->AddComponent<Environment>();
  env->settings.fogEnd = 123;
  EXPECT_EQ(Environment::Current().fogEnd, 123);
  // A disabled component counts as absent, so the defaults return and the edited 123 is no longer
  // seen.
  env->SetEnabled(false);
  EXPECT_NE(Environment::Current().fogEnd, 123);
}

// The renderer draws from the registry: what it holds must follow the
// renderer's life exactly, whatever switched it.
TEST_F(SceneRender, RenderersAreListedExactlyWhileEnabledOnAnActiveObject) {
  auto& list = detail::RenderRegistry::Get().renderers;
  const auto holds = [&](MeshRenderer* mr) {
    const auto& items = list.items();
    // Exactly one entry is required, so a renderer listed twice fails just like one that is
    // missing.
    return std::count(items.begin(), items.end(), mr) == 1;
  };
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", &parent->transform());
  auto* mr = child->AddComponent<MeshRenderer>();
  auto* other = GameObject::Create("Other")->AddComponent<MeshRenderer>();
  EXPECT_TRUE(holds(mr));

  struct Step {
    const char* what;
    std::function<void()> act;
    bool listed;
  };
  // The steps build on each other and must stay in this order. The fourth, for example, runs while
  // the parent is still inactive from the third: enabling the renderer there must not list it, and
  // reactivating the parent afterwards must.
  const Step steps[] = {
      {"disabled", [&] { mr->SetEnabled(false); }, false},
      {"enabled", [&] { mr->SetEnabled(true); }, true},
      {"parent deactivated", [&] { parent->SetActive(false); }, false},
      {"switched off and on while inactive",
       [&] {
         mr->SetEnabled(false);
         mr->SetEnabled(true);
       },
       false},
      {"parent reactivated", [&] { parent->SetActive(true); }, true},
      {"self deactivated", [&] { child->SetActive(false); }, false},
      {"self reactivated", [&] { child->SetActive(true); }, true},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(holds(mr), step.listed) << step.what;
    EXPECT_TRUE(holds(other)) << step.what;
  }

  // Leaving and joining keeps the others in the order they joined.
  auto* third = GameObject::Create("Third")->AddComponent<MeshRenderer>();
  mr->SetEnabled(false);
  mr->SetEnabled(true);
  // Before the toggle the order was other, mr, third; a renderer that rejoins goes to the end.
  EXPECT_EQ(list.items(), (std::vector<MeshRenderer*>{other, third, mr}));

  // The renderer dies with its object and must leave the list at once, so mr is not to be used
  // after this.
  DestroyNow(child);
  EXPECT_EQ(list.items(), (std::vector<MeshRenderer*>{other, third}));

  // Many leaving with nobody reading (a headless race) keep the order and
  // every survivor's place right.
  std::vector<MeshRenderer*> many;
  for (int i = 0; i < 300; ++i)
    many.push_back(GameObject::Create("Car")->AddComponent<MeshRenderer>());
  // The list is not read between these loops, so all the changes pile up: 200 renderers leave,
  // then the other 100, then 50 of those rejoin. The expected list has 52 entries, with the
  // rejoined ones in the order they were enabled.
  for (int i = 0; i < 300; ++i)
    if (i % 3 != 0) many[i]->SetEnabled(false);
  for (int i = 0; i < 300; i += 3) many[i]->SetEnabled(false);
  for (int i = 0; i < 300; i += 6) many[i]->SetEnabled(true);
  std::vector<MeshRenderer*> expected{other, third};
  for (int i = 0; i < 300; i += 6) expected.push_back(many[i]);
  EXPECT_EQ(list.items(), expected);
  // TearDown shuts the engine down again, so a second shutdown must be harmless. The registry must
  // also outlive the first, because the list reference is read right after it.
  Engine::Shutdown();
  EXPECT_TRUE(list.items().empty());
}

TEST_F(SceneRender, TemplateRenderersJoinOnlyAsCopies) {
  auto& list = detail::RenderRegistry::Get().renderers;
  Prefab prefab("Car", [](GameObject& root) {
    root.AddComponent<MeshRenderer>();
    GameObject::Create("Wheel", &root.transform())->AddComponent<MeshRenderer>();
  });
  // Building the prefab has already created a root and a wheel with renderers, yet templates must
  // not be listed. Each copy then adds two, giving 4.
  EXPECT_TRUE(list.items().empty());
  GameObject* a = Instantiate(prefab);
  GameObject* b = Instantiate(prefab);
  ASSERT_EQ(list.items().size(), 4u);
  for (MeshRenderer* mr : list.items()) EXPECT_FALSE(mr->gameObject()->isTemplate());
  b->SetActive(false);
  // Switching off the root of b also takes out its wheel, leaving the two renderers of a with the
  // root's first.
  ASSERT_EQ(list.items().size(), 2u);
  EXPECT_EQ(list.items()[0], a->GetComponent<MeshRenderer>());
}

// Depth decides; equal depths and the main camera follow the order the scene
// created the objects in, not the order they were last switched on.
TEST_F(SceneRender, CamerasSortByDepthThenSceneOrder) {
  auto* first = GameObject::Create("First")->AddComponent<Camera>();
  auto* second = GameObject::Create("Second")->AddComponent<Camera>();
  auto* mirror = GameObject::Create("Mirror")->AddComponent<Camera>();
  mirror->depth = 2;
  // Switching the first camera off and on makes it join after the others. If joining order broke
  // the tie, the second camera would now lead.
  first->gameObject()->SetActive(false);
  first->gameObject()->SetActive(true);
  auto& registry = detail::RenderRegistry::Get();
  EXPECT_EQ(registry.CamerasByDepth(), (std::vector<Camera*>{first, second, mirror}));
  EXPECT_EQ(Camera::main(), first);
  // Depth is read every frame: a change needs no re-registration.
  mirror->depth = -1;
  EXPECT_EQ(registry.CamerasByDepth(), (std::vector<Camera*>{mirror, first, second}));
  EXPECT_EQ(Camera::main(), mirror);
  second->SetEnabled(false);
  EXPECT_EQ(registry.CamerasByDepth(), (std::vector<Camera*>{mirror, first}));
}

TEST_F(SceneRender, FirstEnvironmentInSceneOrderWins) {
  auto* a = GameObject::Create("A")->AddComponent<Environment>();
  auto* b = GameObject::Create("B")->AddComponent<Environment>();
  a->settings.fogEnd = 100;
  b->settings.fogEnd = 200;
  a->SetEnabled(false);
  EXPECT_EQ(Environment::Current().fogEnd, 200);
  a->SetEnabled(true);  // joins last, still first in the scene
  EXPECT_EQ(Environment::Current().fogEnd, 100);
  // Destroying the object withdraws its environment immediately, and the next one in the scene
  // takes over.
  DestroyNow(a->gameObject());
  EXPECT_EQ(Environment::Current().fogEnd, 200);
}

TEST_F(SceneRender, DrawStateFollowsEveryPropertyChange) {
  Material mat;
  EXPECT_EQ(mat.drawState().tint, Color{});
  EXPECT_EQ(mat.drawState().mainTexture, nullptr);
  mat.SetColor({0.5f, 1, 1, 1});
  mat.SetColor("_DiffuseColor", {1, 0.5f, 1, 0.5f});
  // The tint is the product, channel by channel, of the colour set without a name and
  // "_DiffuseColor": (0.5 * 1, 1 * 0.5, 1 * 1, 1 * 0.5). The state was already read before these
  // changes, so a stale result would still be white.
  EXPECT_EQ(mat.drawState().tint, Color(0.5f, 0.5f, 1, 0.5f));
  auto texture = std::make_shared<Texture>(2, 2);
  mat.SetMainTexture(texture);
  EXPECT_EQ(mat.drawState().mainTexture, texture.get());
  // A clone starts from the same state and then goes its own way.
  auto copy = mat.Clone();
  // Null is a valid texture here and clears the slot in the clone only.
  copy->SetMainTexture(nullptr);
  EXPECT_EQ(copy->drawState().mainTexture, nullptr);
  EXPECT_EQ(mat.drawState().mainTexture, texture.get());
}

}  // namespace
