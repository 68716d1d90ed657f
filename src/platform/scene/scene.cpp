/*
 * Keeps a registry of scene builders and replaces the active scene with a newly built one. Load
 * requests only check the registry and leave a pending index or a queue entry in the shared state
 * behind S(); ProcessSceneLoads(), run as stage work after clean-up, acts on them and calls
 * Switch(). Switch() has the old scene's objects destroyed, then runs the builder with the new
 * scene set as the target for new objects. Objects passed to KeepAlive() belong to a separate
 * persistent scene.
 */
#include "platform/scene/scene.h"

#include <algorithm>
#include <map>
#include <optional>

#include "platform/core/engine.h"
#include "platform/core/engine_internal.h"
#include "platform/log/log.h"
#include "platform/scene/scene_internal.h"

namespace platform {

struct SceneAccess {
  static void SetLoaded(Scene& s) { s.loaded_ = true; }
};

namespace {
struct Entry {
  int index;
  std::string name;
  SceneManager::Builder builder;
};
struct AsyncLoad {
  std::shared_ptr<AsyncOperation> op;
  int index;
  int frames = 0;
};
struct State {
  // Map nodes stay put when other scenes are registered, so the Entry that Switch() holds while a
  // builder runs survives a Register() from inside it.
  std::map<int, Entry> registry;
  std::unique_ptr<Scene> active;
  std::unique_ptr<Scene> persistent;
  Scene* building = nullptr;
  std::optional<int> pending;
  std::vector<AsyncLoad> async;
};
State& S() {
  static State s;
  return s;
}
// Walks in build index order, so of two scenes with the same name the lower index wins.
const Entry* ByName(const std::string& name) {
  for (auto& [i, e] : S().registry)
    if (e.name == name) return &e;
  return nullptr;
}
const Entry* ByIndex(int index) {
  auto it = S().registry.find(index);
  return it == S().registry.end() ? nullptr : &it->second;
}

void Switch(const Entry& entry) {
  auto& s = S();
  if (s.active) detail::EngineInternals::DestroySceneObjects(s.active.get());
  // Old objects are dead but their memory goes at the next clean-up; keep the
  // old scene object alive as long as they may point at it.
  static std::vector<std::unique_ptr<Scene>> retired;
  if (s.active) retired.push_back(std::move(s.active));
  // At most four old scenes are kept: a fifth pushes out the oldest.
  if (retired.size() > 4) retired.erase(retired.begin());
  SceneManager::building(entry.index);
  s.active = std::make_unique<Scene>(entry.index, entry.name);
  s.building = s.active.get();
  BeginDeferCreated();
  if (entry.builder) entry.builder();
  s.building = nullptr;
  // Set before EndDeferCreated(), so whatever that call runs sees isLoaded() true. With building
  // already null, objects created then go to the active scene, which is this same one.
  SceneAccess::SetLoaded(*s.active);
  EndDeferCreated();
  LogDebug("Scene " + std::to_string(entry.index) + " \"" + entry.name + "\" loaded");
}
}  // namespace

std::vector<GameObject*> Scene::GetRootObjects() const {
  std::vector<GameObject*> out;
  for (auto* go : Engine::Get().objects())
    if (go->scene() == this && !go->transform().parent()) out.push_back(go);
  return out;
}

bool SceneManager::switchPending() {
  return S().pending.has_value() || !S().async.empty();
}

void SceneManager::Register(int buildIndex, const std::string& name, Builder builder) {
  S().registry[buildIndex] = Entry{buildIndex, name, std::move(builder)};
}
void SceneManager::ClearRegistry() {
  S().registry.clear();
}
bool SceneManager::Exists(int buildIndex) {
  return ByIndex(buildIndex) != nullptr;
}
bool SceneManager::Exists(const std::string& name) {
  return ByName(name) != nullptr;
}
int SceneManager::sceneCountInBuildSettings() {
  return static_cast<int>(S().registry.size());
}

void SceneManager::LoadScene(int buildIndex) {
  if (!ByIndex(buildIndex)) {
    LogError("No scene with build index " + std::to_string(buildIndex));
    return;
  }
  // The last valid request before the switch wins; an unknown index returns above and leaves an
  // earlier request standing.
  S().pending = buildIndex;
}
void SceneManager::LoadScene(const std::string& name) {
  const Entry* e = ByName(name);
  if (!e) {
    LogError("No scene named \"" + name + "\"");
    return;
  }
  S().pending = e->index;
}

void SceneManager::LoadSceneImmediately(int buildIndex) {
  LoadScene(buildIndex);
  // This also moves background loads on by one step.
  detail::ProcessSceneLoads();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  auto op = std::make_shared<AsyncOperation>();
  if (!ByIndex(buildIndex)) {
    LogError("No scene with build index " + std::to_string(buildIndex));
    op->isDone = true;  // nothing will happen; do not leave a waiter hanging
    return op;
  }
  S().async.push_back({op, buildIndex, 0});
  return op;
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  const Entry* e = ByName(name);
  if (!e) {
    LogError("No scene named \"" + name + "\"");
    auto op = std::make_shared<AsyncOperation>();
    op->isDone = true;
    return op;
  }
  return LoadSceneAsync(e->index);
}

Scene* SceneManager::GetActiveScene() {
  auto& s = S();
  if (!s.active) {
    s.active = std::make_unique<Scene>(-1, "Untitled");
    SceneAccess::SetLoaded(*s.active);
  }
  return s.active.get();
}

Scene* SceneManager::persistentScene() {
  auto& s = S();
  if (!s.persistent) {
    s.persistent = std::make_unique<Scene>(-2, "KeepAlive");
    SceneAccess::SetLoaded(*s.persistent);
  }
  return s.persistent.get();
}

void KeepAlive(GameObject* go) {
  if (!go || go->isTemplate()) return;
  // Whichever object of a tree is passed, its root is what moves.
  Transform* root = go->transform().root();
  detail::MoveToScene(root->gameObject(), SceneManager::persistentScene());
}

namespace detail {

namespace {
// New objects go into the scene being built, or else the active scene; a
// pending switch happens after the frame's deferred destruction; shutdown
// forgets the scenes.
[[maybe_unused]] const bool kWired = [] {
  SetSceneForNewObjects(
      [] { return S().building ? S().building : SceneManager::GetActiveScene(); });
  AddStageWork(Stage::AfterCleanup, &ProcessSceneLoads);
  AddStageWork(Stage::ShutdownReset, &ResetSceneState);
  return true;
}();
}  // namespace

void ProcessSceneLoads() {
  auto& s = S();
  std::optional<int> activate;
  std::shared_ptr<AsyncOperation> activated;
  for (auto& load : s.async) {
    if (load.op->progress < 0.9f) {
      ++load.frames;
      // With three frames the first steps give about 0.3 and 0.6; the cap makes progress settle on
      // exactly 0.9, which the test above needs before activation is considered on a later call.
      load.op->progress = std::min(0.9f, 0.9f * load.frames / SceneManager::kBackgroundLoadFrames);
    } else if (load.op->allowSceneActivation && !activate && !s.pending) {
      // One load activates per call, the earliest queued that is allowed; a pending LoadScene()
      // goes first and the others wait.
      activate = load.index;
      activated = load.op;
    }
  }
  if (s.pending) {
    const int index = *s.pending;
    // Cleared before Switch(), so that a LoadScene() made by the builder is kept for the next
    // call.
    s.pending.reset();
    if (const Entry* e = ByIndex(index)) Switch(*e);
  } else if (activate) {
    // Removed before the builder can queue more loads, and matched by operation because the same
    // index may be queued twice.
    std::erase_if(s.async, [&](const AsyncLoad& l) { return l.op == activated; });
    if (const Entry* e = ByIndex(*activate)) Switch(*e);
    activated->progress = 1.0f;
    activated->isDone = true;
  }
}

// The registry is left as it is, so registered scenes can still be loaded afterwards.
void ResetSceneState() {
  auto& s = S();
  s.active.reset();
  s.persistent.reset();
  s.building = nullptr;
  s.pending.reset();
  s.async.clear();
}

}  // namespace detail
}  // namespace platform
