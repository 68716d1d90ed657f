// Templates, resources and scenes.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/resources/prefab.h"
#include "platform/resources/resources.h"
#include "platform/scene/scene.h"

using namespace platform;

namespace {

// Checks how objects come into being from templates, registered resources and scenes, and when
// their created hooks run. A builder fills a template, which stays without hooks; Instantiate
// copies it, points references inside the hierarchy at the copy, then runs the hooks. Scene loads
// are requests: a later frame builds the scene from its registered function and makes it active.
// The registries of scenes and resources are reached through static calls and shared by the tests,
// so the fixture empties them after each one.
struct Wheel : Component {
  float radius = 0.3f;
  // Tells no hook (0) from one hook run (1); a template's count must still be 0 when it is copied,
  // or the copies would start too high.
  int created = 0;
  void OnCreated() override { ++created; }
};
struct Car : Component {
  int speed = 0;
  Ref<Wheel> frontWheel;  // inside the template: must follow the copy
  Ref<GameObject> world;  // outside: must stay
  // Taken inside the hook, since the reference looks fine later even if the hook ran before the
  // copy was finished.
  bool sawWheelOnCreate = false;
  void OnCreated() override { sawWheelOnCreate = static_cast<bool>(frontWheel); }
};

class TemplateSceneTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Engine::Shutdown();
    SceneManager::ClearRegistry();
    Resources::ClearRegistry();
  }
};

TEST_F(TemplateSceneTest, InstantiationCopiesTheHierarchyWithFieldValues) {
  GameObject* world = GameObject::Create("World");
  Prefab prefab("Car", [&](GameObject& root) {
    root.tag = "AI";
    root.layer = 3;
    auto* car = root.AddComponent<Car>();
    car->speed = 120;
    car->world = world;
    auto* body = GameObject::Create("Body", &root.transform());
    body->transform().SetLocalPosition({0, 1, 0});
    auto* wheelObj = GameObject::Create("Wheel", &body->transform());
    auto* wheel = wheelObj->AddComponent<Wheel>();
    wheel->radius = 0.45f;
    car->frontWheel = wheel;
    auto* lights = GameObject::Create("Lights", &root.transform());
    lights->SetActive(false);
  });
  // GetComponent looks at the root object alone; the wheel sits two levels down, under Body.
  EXPECT_EQ(prefab.root()->GetComponent<Wheel>(), nullptr);
  EXPECT_EQ(prefab.root()->GetComponentInChildren<Wheel>()->created, 0) << "templates get no hooks";

  GameObject* a = Instantiate(prefab, Vec3(5, 0, 7), Quat(1, 0, 0, 0));
  GameObject* b = Instantiate(prefab);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->tag, "AI");
  EXPECT_EQ(a->layer, 3);
  EXPECT_FLOAT_EQ(a->transform().position().x, 5);
  auto* carA = a->GetComponent<Car>();
  EXPECT_EQ(carA->speed, 120);
  EXPECT_EQ(carA->world.get(), world);
  ASSERT_TRUE(carA->frontWheel);
  // Must be the copy's own wheel: a reference still aimed at the template would show the same
  // radius.
  EXPECT_EQ(carA->frontWheel->gameObject(), a->FindChild("Body/Wheel"));
  EXPECT_FLOAT_EQ(carA->frontWheel->radius, 0.45f);
  EXPECT_TRUE(carA->sawWheelOnCreate) << "created hooks run after the whole copy exists";
  EXPECT_EQ(carA->frontWheel->created, 1);
  EXPECT_NE(b->GetComponent<Car>()->frontWheel.get(), carA->frontWheel.get());
  EXPECT_FALSE(a->FindChild("Lights")->activeSelf());
  EXPECT_FLOAT_EQ(a->FindChild("Body")->transform().position().y, 1);

  // Changing a copy leaves the template alone.
  carA->speed = 1;
  EXPECT_EQ(Instantiate(prefab)->GetComponent<Car>()->speed, 120);
}

TEST_F(TemplateSceneTest, ResourcesLoadTypedAndShareUntilUnloaded) {
  Resources::Register("Props/AddTime", [] {
    return std::make_shared<Prefab>("AddTime", [](GameObject& root) { root.tag = "AddTime"; });
  });
  const int before = Resources::factoryCalls();  // counted since the process started
  EXPECT_EQ(Resources::Load("Props/Missing"), nullptr);
  EXPECT_EQ(Resources::Load<Prefab>(""), nullptr);
  auto p1 = Resources::Load<Prefab>("Props/AddTime");
  auto p2 = Resources::Load<Prefab>("Props/AddTime");
  ASSERT_NE(p1, nullptr);
  EXPECT_EQ(p1, p2);
  // The two failed loads ran no factory, and the second good load reused the first one's object: 1
  // call for 4 loads.
  EXPECT_EQ(Resources::factoryCalls(), before + 1);
  struct Other : Resource {};
  EXPECT_EQ(Resources::Load<Other>("Props/AddTime"), nullptr) << "wrong type loads as null";
  EXPECT_EQ(Resources::UnloadUnusedAssets(), 0) << "still held";
  p1.reset();
  p2.reset();
  EXPECT_EQ(Resources::UnloadUnusedAssets(), 1);
  // The unload dropped the shared object, so this load has to build a new one.
  Resources::Load<Prefab>("Props/AddTime");
  EXPECT_EQ(Resources::factoryCalls(), before + 2);
}

TEST_F(TemplateSceneTest, SceneSwitchHappensAtTheEndOfTheFrameAndKeepAliveSurvives) {
  SceneManager::Register(0, "Title", [] { GameObject::Create("TitleThing"); });
  SceneManager::Register(1, "Garage", [] { GameObject::Create("GarageThing"); });
  SceneManager::LoadScene(0);
  Engine::Get().Frame();
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Title");
  GameObject* keeper = GameObject::Create("Keeper");
  KeepAlive(keeper);
  // A Ref, not a raw pointer, because the object is destroyed by the switch below and the test
  // must still be able to ask about it.
  Ref<GameObject> title = FindObject("TitleThing");

  SceneManager::LoadScene("Garage");
  EXPECT_TRUE(title) << "nothing changes before the end of the frame";
  Engine::Get().Frame();
  EXPECT_FALSE(title);
  EXPECT_NE(FindObject("GarageThing"), nullptr);
  EXPECT_EQ(FindObject("Keeper"), keeper);
  EXPECT_EQ(keeper->scene(), SceneManager::persistentScene());
  EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), 1);
}

TEST_F(TemplateSceneTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  SceneManager::Register(2, "Race", [] { GameObject::Create("Road"); });
  auto op = SceneManager::LoadSceneAsync(2);
  op->allowSceneActivation = false;
  Engine::Get().RunFrames(10);
  // Held at 0.9, the scene is not even built: Road is missing until the flag is set and one more
  // frame has run.
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  EXPECT_EQ(FindObject("Road"), nullptr);
  op->allowSceneActivation = true;
  Engine::Get().Frame();
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_NE(FindObject("Road"), nullptr);
}

TEST_F(TemplateSceneTest, UnknownScenesAreRefusedWithoutHarm) {
  SceneManager::LoadScene(42);
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  // A refused load still returns an operation, already done, so code that waits on it is not left
  // hanging.
  EXPECT_TRUE(op->isDone);
  Engine::Get().Frame();
  EXPECT_EQ(SceneManager::GetActiveScene()->buildIndex(), -1);
}

TEST_F(TemplateSceneTest, SceneObjectsGetCreatedHooksAfterTheWholeSceneIsBuilt) {
  struct FindsRoad : Component {
    bool found = false;
    void OnCreated() override { found = FindObject("Road") != nullptr; }
  };
  SceneManager::Register(3, "Race", [] {
    // Manager is made before Road, so a hook run straight from AddComponent would not find Road
    // and would leave found false.
    GameObject::Create("Manager")->AddComponent<FindsRoad>();
    GameObject::Create("Road");
  });
  SceneManager::LoadScene(3);
  Engine::Get().Frame();
  EXPECT_TRUE(FindObjectOfType<FindsRoad>()->found);
}

}  // namespace
