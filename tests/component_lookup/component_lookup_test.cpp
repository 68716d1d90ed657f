// Component look-ups remember each type's answer: they must keep giving what a
// plain dynamic_cast over the object's components gives, whatever the order
// of the look-ups, the offsets of the bases, the number of types met, or the
// threads asking.
#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

using namespace platform;

namespace {

struct Base : Component {};
struct Derived : Base {};
struct Other : Component {};
struct Unrelated : Component {};
// A component whose Component part is not at its start: casts to it and to
// its other base move the pointer.
struct Extra {
  virtual ~Extra() = default;
  int tag = 7;
};
struct Mixed : Extra, Component {
  int more = 3;
};
template <int N>
struct Many : Component {};

template <class T>
T* Reference(const GameObject& go) {
  for (const auto& c : go.components())
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> ReferenceAll(const GameObject& go) {
  std::vector<T*> out;
  for (const auto& c : go.components())
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
void ExpectSameAsCast(const GameObject& go, const char* what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(go.GetComponent<T>(), Reference<T>(go));
  EXPECT_EQ(go.GetComponents<T>(), ReferenceAll<T>(go));
}

void ExpectAllSameAsCast(const GameObject& go) {
  ExpectSameAsCast<Base>(go, "Base");
  ExpectSameAsCast<Derived>(go, "Derived");
  ExpectSameAsCast<Other>(go, "Other");
  ExpectSameAsCast<Unrelated>(go, "Unrelated");
  ExpectSameAsCast<Extra>(go, "Extra");
  ExpectSameAsCast<Mixed>(go, "Mixed");
  ExpectSameAsCast<Component>(go, "Component");
}

class ComponentLookupTest : public ::testing::Test {
 protected:
  void SetUp() override { Engine::Get().UseVirtualClock(0.02); }
  void TearDown() override { Engine::Shutdown(); }
};

TEST_F(ComponentLookupTest, AnswersAsACastDoesForEveryOrderAndOffset) {
  // The same types in different orders and mixes, each asked several times:
  // the first look-up of a type fills what the later ones read.
  auto* a = GameObject::Create("a");
  a->AddComponent<Other>();
  a->AddComponent<Derived>();
  a->AddComponent<Mixed>();
  auto* b = GameObject::Create("b");
  b->AddComponent<Mixed>();
  b->AddComponent<Base>();
  auto* c = GameObject::Create("c");
  c->AddComponent<Unrelated>();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    for (GameObject* go : {a, b, c}) ExpectAllSameAsCast(*go);
  }
  // The moved pointers land on the right parts.
  EXPECT_EQ(a->GetComponent<Extra>()->tag, 7);
  EXPECT_EQ(b->GetComponent<Mixed>()->more, 3);
  EXPECT_EQ(static_cast<Component*>(b->GetComponent<Mixed>())->gameObject(), b);
}

TEST_F(ComponentLookupTest, ADestroyedComponentIsNoLongerFound) {
  auto* go = GameObject::Create("go");
  auto* first = go->AddComponent<Derived>();
  auto* second = go->AddComponent<Base>();
  ASSERT_EQ(go->GetComponent<Base>(), first);
  Destroy(first);
  Engine::Get().Frame();
  EXPECT_EQ(go->GetComponent<Base>(), second);
  EXPECT_EQ(go->GetComponent<Derived>(), nullptr);
  EXPECT_EQ(go->GetComponents<Base>(), std::vector<Base*>{second});
}

template <int... N>
void AddMany(GameObject* go, std::integer_sequence<int, N...>) {
  (go->AddComponent<Many<N>>(), ...);
}

TEST_F(ComponentLookupTest, MoreTypesThanRememberedStillAnswerRight) {
  // Past what a type remembers, look-ups fall back to casting each time.
  auto* go = GameObject::Create("crowd");
  AddMany(go, std::make_integer_sequence<int, 200>());
  go->AddComponent<Derived>();
  for (int round = 0; round < 2; ++round) {
    ExpectSameAsCast<Base>(*go, "Base");
    ExpectSameAsCast<Many<150>>(*go, "Many<150>");
    ExpectSameAsCast<Unrelated>(*go, "Unrelated");
  }
  EXPECT_NE(go->GetComponent<Many<199>>(), nullptr);
}

TEST_F(ComponentLookupTest, ThreadsLookingUpTogetherAgree) {
  auto* go = GameObject::Create("shared");
  go->AddComponent<Other>();
  go->AddComponent<Mixed>();
  AddMany(go, std::make_integer_sequence<int, 40>());
  go->AddComponent<Derived>();
  Base* const base = Reference<Base>(*go);
  Extra* const extra = Reference<Extra>(*go);
  std::vector<int> wrong(4, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 2000; ++i) {
        if (go->GetComponent<Base>() != base) ++wrong[t];
        if (go->GetComponent<Extra>() != extra) ++wrong[t];
        if (go->GetComponent<Unrelated>() != nullptr) ++wrong[t];
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong, std::vector<int>(4, 0));
}

}  // namespace
