// The frame order, the lifecycle hooks and deferred destruction.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/routine/routine.h"
#include "platform/time/time.h"

using namespace platform;

namespace {

// Recorder's hooks and routines write here through Note, and the tests compare the entries with
// the order they expect. CoreTest points it at its own log for the length of one test; while it is
// null, Note drops the entry, so a hook that runs outside a test writes nowhere.
std::vector<std::string>* journal = nullptr;
void Note(const std::string& s) {
  if (journal) journal->push_back(s);
}

// Logs each lifecycle hook as "label.hook", so several recorders in one test can be told apart.
// The two routines are started from OnStart alone, so a component that is disabled and enabled
// again does not get them back.
class Recorder : public Component {
 public:
  explicit Recorder(std::string l = "r") : label(std::move(l)) {}
  std::string label;
  void OnCreated() override { Note(label + ".created"); }
  void OnEnabled() override { Note(label + ".enabled"); }
  void OnStart() override {
    Note(label + ".start");
    StartRoutine(EveryFrame(label));
    StartRoutine(AtEndOfFrame(label));
  }
  void OnPhysicsStep() override { Note(label + ".step"); }
  void OnFrame() override { Note(label + ".frame"); }
  void OnLateFrame() override { Note(label + ".late"); }
  void OnGui() override { Note(label + ".gui"); }
  void OnDisabled() override { Note(label + ".disabled"); }
  void OnDestroyed() override { Note(label + ".destroyed"); }

  // Static and taking the label by value: the coroutine keeps its own copy of the string and needs
  // no pointer to the component while suspended. The wait comes before the note, so starting the
  // routine logs nothing by itself.
  static Routine EveryFrame(std::string label) {
    for (;;) {
      co_await NextFrame();
      Note(label + ".routine");
    }
  }
  static Routine AtEndOfFrame(std::string label) {
    for (;;) {
      co_await EndOfFrame();
      Note(label + ".endOfFrame");
    }
  }
};

// Each test gets a new fixture from the test framework and so begins with an empty log; the engine
// is reached through Engine::Get() and has to be shut down between tests.
class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    journal = &log;
    Engine::Get().UseVirtualClock(0.02);  // one physics step per frame
  }
  void TearDown() override {
    // Shutdown comes before the journal is cleared, so any hook it runs still has a live log to
    // write to. Clearing the pointer afterwards keeps it from outliving the log, which dies with
    // the fixture.
    Engine::Shutdown();
    journal = nullptr;
  }
  std::vector<std::string> log;
};

TEST_F(CoreTest, HooksRunInFrameOrder) {
  auto* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  // Both hooks have run inside AddComponent, before any frame; only OnStart waits for the first
  // Frame.
  EXPECT_EQ(log, (std::vector<std::string>{"r.created", "r.enabled"}));
  log.clear();

  Engine::Get().Frame();
  // The routines start inside OnStart and wait for the next frame / end of frame.
  EXPECT_EQ(log, (std::vector<std::string>{"r.start", "r.step", "r.frame", "r.late", "r.gui",
                                           "r.endOfFrame"}));
  log.clear();

  Engine::Get().Frame();
  // From the second frame on, the NextFrame routine resumes between OnFrame and OnLateFrame, and
  // r.start does not come again.
  EXPECT_EQ(log, (std::vector<std::string>{"r.step", "r.frame", "r.routine", "r.late", "r.gui",
                                           "r.endOfFrame"}));
  log.clear();

  Destroy(go);
  EXPECT_TRUE(log.empty()) << "destroy waits for the end of the frame";
  Engine::Get().Frame();
  // Only the last two entries are checked, because the frame may log other hooks of the doomed
  // component before its end.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "r.disabled");
  EXPECT_EQ(log.back(), "r.destroyed");
}

TEST_F(CoreTest, DeactivationRunsDisableAndStopsRoutines) {
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", &parent->transform());
  child->AddComponent<Recorder>("c");
  // This frame runs OnStart, so both routines are already waiting when the parent is switched off;
  // otherwise the silence checked below would say nothing about them.
  Engine::Get().Frame();
  log.clear();

  parent->SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"c.disabled"}));
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag is untouched; it is inactive only through its parent, which is why
  // activating the parent is enough to bring it back.
  EXPECT_TRUE(child->activeSelf());
  log.clear();
  Engine::Get().RunFrames(3);
  EXPECT_TRUE(log.empty()) << "no hooks and no routines while inactive";

  parent->SetActive(true);
  Engine::Get().Frame();
  // Enabled again; start does not run twice; the old routines stay stopped.
  EXPECT_EQ(log, (std::vector<std::string>{"c.enabled", "c.step", "c.frame", "c.late", "c.gui"}));
}

// With the object inactive, AddComponent runs no hook. SetActive(true) then runs OnCreated and
// OnEnabled within the call, with no frame needed.
TEST_F(CoreTest, ComponentsOfInactiveObjectsAreCreatedOnFirstActivation) {
  auto* go = GameObject::Create("sleeper");
  go->SetActive(false);
  go->AddComponent<Recorder>();
  EXPECT_TRUE(log.empty());
  go->SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"r.created", "r.enabled"}));
}

TEST_F(CoreTest, WeakReferencesReadNullAfterDeferredDestroy) {
  auto* go = GameObject::Create("target");
  auto* rec = go->AddComponent<Recorder>();
  Ref<GameObject> refGo = go;
  Ref<Recorder> refRec = rec;
  Destroy(go);
  EXPECT_TRUE(refGo) << "alive until the end of the frame";
  EXPECT_EQ(FindObject("target"), go);
  Engine::Get().Frame();
  EXPECT_FALSE(refGo);
  EXPECT_FALSE(refRec);
  EXPECT_EQ(FindObject("target"), nullptr);
}

TEST_F(CoreTest, AComponentDestroyedAloneLeavesItsObjectsListAndTheOthersStayInOrder) {
  struct Case {
    std::string name;
    bool objectGoesToo;  // the object is destroyed in the same frame
  };
  const std::vector<Case> cases = {
      {"the object stays", false},
      {"the object goes in the same frame", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* go = GameObject::Create("holder");
    auto* first = go->AddComponent<Recorder>("first");
    auto* middle = go->AddComponent<Recorder>("middle");
    auto* last = go->AddComponent<Recorder>("last");
    auto* bystander = GameObject::Create("bystander")->AddComponent<Recorder>("bystander");
    // In the second case the object is gone after the frame and go dangles, so the checks and the
    // clean-up ask this reference first.
    Ref<GameObject> holder = go;
    Engine::Get().Frame();  // all started
    Destroy(middle);
    if (c.objectGoesToo) Destroy(go);
    Engine::Get().Frame();
    if (c.objectGoesToo) {
      EXPECT_FALSE(holder);
    } else {
      ASSERT_TRUE(holder);
      ASSERT_EQ(go->components().size(), 2u);
      EXPECT_EQ(go->components()[0].get(), first);
      EXPECT_EQ(go->components()[1].get(), last);
    }
    // Cleared so that the counts cover exactly one frame after the destruction. The bystander must
    // show up once in both cases: removing its neighbours may neither skip it nor run it twice.
    log.clear();
    Engine::Get().Frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "middle.frame"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "first.frame"), c.objectGoesToo ? 0 : 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "bystander.frame"), 1);
    // Both cases share one engine, so the objects left over are destroyed and a frame is run to
    // finish that before the next case creates its own.
    Destroy(bystander->gameObject());
    if (holder) Destroy(holder.get());
    Engine::Get().Frame();
  }
}

TEST_F(CoreTest, DestroyNowLeavesLookupsAtOnceAndIsSafeDuringAPass) {
  // A component that destroys another one during the frame pass: the pass must
  // skip the victim and nothing may touch freed memory (ASan checks this run).
  struct Killer : Component {
    Ref<GameObject> victim;
    void OnFrame() override {
      // The reference reads null once the victim is destroyed, so later frames do not destroy it
      // again.
      if (victim) DestroyNow(victim.get());
    }
  };
  auto* victim = GameObject::Create("victim");
  victim->AddComponent<Recorder>("v");
  auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
  killer->victim = victim;
  Engine::Get().Frame();  // starts
  log.clear();
  Engine::Get().Frame();
  EXPECT_EQ(FindObject("victim"), nullptr);
  EXPECT_FALSE(killer->victim);
  const auto frames = std::count(log.begin(), log.end(), "v.frame");
  EXPECT_LE(frames, 1);
  Engine::Get().Frame();
}

TEST_F(CoreTest, ObjectsCreatedDuringAPassStartNextFrame) {
  struct Spawner : Component {
    bool spawned = false;
    void OnFrame() override {
      // Without this flag the second frame would spawn another object and add its created and
      // enabled entries to the log.
      if (spawned) return;
      spawned = true;
      GameObject::Create("late")->AddComponent<Recorder>("late");
    }
  };
  GameObject::Create("s")->AddComponent<Spawner>();
  Engine::Get().Frame();
  Engine::Get().Frame();
  // The log spans both frames: created and enabled come from the first, inside the spawner's
  // OnFrame, and the rest from the second. There is no late.routine, as that routine only began
  // waiting in the second frame.
  EXPECT_EQ(log,
            (std::vector<std::string>{"late.created", "late.enabled", "late.start", "late.step",
                                      "late.frame", "late.late", "late.gui", "late.endOfFrame"}));
}

TEST_F(CoreTest, FixedStepsFollowGameTime) {
  struct Steps : Component {
    int count = 0;
    void OnPhysicsStep() override { ++count; }
  };
  Engine::Get().UseVirtualClock(1.0 / 60.0);
  auto* s = GameObject::Create("s")->AddComponent<Steps>();
  Engine::Get().RunFrames(60);
  // 60 frames of 1/60 s make one second of game time, which holds 50 steps of 0.02 s; so at least
  // ten of the frames run no step.
  EXPECT_EQ(s->count, 50);
  Time::SetTimeScale(0);
  Engine::Get().RunFrames(60);
  EXPECT_EQ(s->count, 50) << "time scale 0 stops physics steps";
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);
}

TEST_F(CoreTest, FindByNameTagTypeAndPath) {
  auto* car = GameObject::Create("Car");
  car->tag = "AI";
  auto* body = GameObject::Create("Body", &car->transform());
  auto* flame = GameObject::Create("Flame", &body->transform());
  flame->AddComponent<Recorder>();
  EXPECT_EQ(car->FindChild("Body/Flame"), flame);
  EXPECT_EQ(car->FindChild("Body/Smoke"), nullptr);
  EXPECT_EQ(FindWithTag("AI"), car);
  EXPECT_EQ(car->GetComponentInChildren<Recorder>(), flame->GetComponent<Recorder>());
  // Switching off Body makes Flame inactive too. The searches then pass over its Recorder unless
  // their argument is true.
  body->SetActive(false);
  EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
  EXPECT_NE(FindObjectOfType<Recorder>(true), nullptr);
  EXPECT_EQ(car->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_NE(car->GetComponentInChildren<Recorder>(true), nullptr);
}

TEST_F(CoreTest, SiblingOrderCanBeChanged) {
  auto* parent = GameObject::Create("p");
  auto* a = GameObject::Create("a", &parent->transform());
  auto* b = GameObject::Create("b", &parent->transform());
  auto* c = GameObject::Create("c", &parent->transform());
  // The order goes from a, b, c to b, c, a here. Index 99 is clamped to the last place, giving b,
  // a, c, and moving c to the front gives c, b, a.
  a->transform().SetAsLastSibling();
  EXPECT_EQ(parent->transform().GetChild(2), &a->transform());
  EXPECT_EQ(b->transform().GetSiblingIndex(), 0);
  c->transform().SetSiblingIndex(99);
  EXPECT_EQ(c->transform().GetSiblingIndex(), 2);
  c->transform().SetAsFirstSibling();
  EXPECT_EQ(parent->transform().GetChild(0), &c->transform());
}

TEST_F(CoreTest, ReparentingKeepsOrDropsTheWorldPose) {
  auto* a = GameObject::Create("a");
  a->transform().SetPosition({10, 0, 5});
  auto* b = GameObject::Create("b");
  b->transform().SetPosition({1, 2, 3});
  // With true the world pose is kept and the local one recomputed: x = 1 - 10 = -9.
  b->transform().SetParent(&a->transform(), true);
  EXPECT_NEAR(b->transform().position().x, 1, 1e-5);
  EXPECT_NEAR(b->transform().localPosition().x, -9, 1e-5);
  b->transform().SetParent(nullptr, true);
  // Detaching with true left the local position at (1, 2, 3). With false that is kept and now
  // counts from the parent at (10, 0, 5), so the world x is 11 and z is 8.
  b->transform().SetParent(&a->transform(), false);
  EXPECT_NEAR(b->transform().position().x, 11, 1e-5);
  EXPECT_NEAR(b->transform().position().z, 8, 1e-5);
}

}  // namespace
