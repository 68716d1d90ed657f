/*
 * Drives the game: each frame advances the clock, then runs modules, component hooks and routines
 * in a fixed order, with physics steps ahead of the frame hooks. Components enter through
 * ComponentAttached, get OnCreated and OnEnabled as soon as their object is active, and wait in a
 * pending list for OnStart. Destruction has two stages: hooks run and the object is marked dead,
 * then Cleanup frees its memory. This lets the passes keep raw pointers while hooks create and
 * destroy objects.
 */
#include "platform/core/engine.h"

#include "platform/core/hook.h"

#include <algorithm>
#include <chrono>

#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/routine/scheduler.h"
#include "platform/scene/scene_internal.h"
#include "platform/time/time.h"

namespace platform {

namespace {
// A module's hook may install another module (a purchase answered in the
// message channel's pass posts a notice, whose animation installs the tweens):
// walk by index, so that the list can grow under the walk.
template <class F>
void ForEachModule(const std::vector<EngineModule*>& modules, F&& f) {
  for (std::size_t i = 0; i < modules.size(); ++i) f(*modules[i]);
}
}  // namespace

namespace {
std::unique_ptr<Engine>& Instance() {
  static std::unique_ptr<Engine> engine;
  return engine;
}
// Longer frames are cut to this, so that a stall does not run a burst of
// physics steps or jump the game clock.
constexpr double kMaxFrameSeconds = 1.0 / 3.0;
// A frame cut to 1/3 s holds 16 steps at 50 a second, so this lower cap still matters for the
// longest frames.
constexpr int kMaxFixedStepsPerFrame = 12;

std::int64_t SteadyNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

Engine::Engine() = default;

Engine& Engine::Create() {
  auto& e = Instance();
  if (!e) e.reset(new Engine());
  current_ = e.get();
  return *e;
}

void Engine::Shutdown() {
  auto& e = Instance();
  if (!e) return;
  // A copy, because DestroyTree erases from liveObjects_. Only roots are started from, as children
  // go with their parent, and templates among them are destroyed too, since DestroyTree does not
  // test for them.
  const auto roots = e->liveObjects_;
  for (auto* go : roots)
    if (go->IsAlive() && !go->transform().parent()) e->DestroyTree(go);
  RoutineScheduler::Get().Clear();
  // Runs while current_ is still set, because anything left in the queues gets its destroy hooks
  // here.
  e->Cleanup();
  current_ = nullptr;
  e.reset();
  Time::state() = Time::State{};
  detail::ResetSceneState();
  ResetAllHooks();
}

// --- Clock ------------------------------------------------------------------------

void Engine::UseVirtualClock(double frameSeconds) {
  clockKind_ = ClockKind::Virtual;
  virtualFrame_ = frameSeconds;
}
void Engine::UseSteadyClock() {
  clockKind_ = ClockKind::Steady;
  ResetClock();
}
void Engine::ResetClock() {
  // The next steady-clock frame then counts as virtualFrame_ seconds, so time spent outside the
  // loop does not reach the game.
  clockReset_ = true;
}

void Engine::Frame() {
  double real = virtualFrame_;
  if (clockKind_ == ClockKind::Steady) {
    const std::int64_t now = SteadyNanos();
    real = clockReset_ ? virtualFrame_ : (now - lastSteadyNanos_) * 1e-9;
    lastSteadyNanos_ = now;
  }
  clockReset_ = false;
  Frame(real);
}

void Engine::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Frame();
}

void Engine::RunSeconds(double seconds) {
  // Rounds to the nearest frame: 1 second at 1/60 gives 60.5, cut to 60. Without the half, a
  // quotient of 59.999 would lose a frame.
  const int frames = static_cast<int>(seconds / virtualFrame_ + 0.5);
  RunFrames(frames);
}

// --- The frame ----------------------------------------------------------------------

void Engine::Frame(double realSeconds) {
  auto& t = Time::state();
  // A stall of 2 seconds advances the game by 1/3 second, while realtime below still gains the
  // full 2. A negative interval counts as zero.
  const double unscaled = std::clamp(realSeconds, 0.0, kMaxFrameSeconds);
  ++frameNumber_;
  t.frameCount = static_cast<std::int64_t>(frameNumber_);
  t.unscaledDeltaTime = static_cast<float>(unscaled);
  t.deltaTime = static_cast<float>(unscaled * t.timeScale);
  t.time += unscaled * t.timeScale;
  t.unscaledTime += unscaled;
  t.realtime += std::max(0.0, realSeconds);

  ForEachModule(modules_, [&](EngineModule& m) { m.OnFrameBegin(); });
  RunStarts();

  phase_ = Phase::Fixed;
  RunFixedSteps();

  phase_ = Phase::Frame;
  RunHook(1, &Component::OnFrame);

  phase_ = Phase::Routines;
  RoutineScheduler::Get().ResumeFrameWaits();

  phase_ = Phase::Late;
  RunHook(2, &Component::OnLateFrame);
  ForEachModule(modules_, [&](EngineModule& m) { m.OnLateFrameEnd(); });

  phase_ = Phase::Draw;
  ForEachModule(modules_, [&](EngineModule& m) { m.OnDraw(); });
  ForEachModule(modules_, [&](EngineModule& m) { m.OnGuiBegin(); });
  RunHook(3, &Component::OnGui);
  ForEachModule(modules_, [&](EngineModule& m) { m.OnGuiEnd(); });

  phase_ = Phase::EndOfFrame;
  RoutineScheduler::Get().ResumeEndOfFrame();

  phase_ = Phase::Cleanup;
  // Objects destroyed during the passes above stay in memory until this point, so pointers held by
  // those passes remain readable.
  Cleanup();
  detail::ProcessSceneLoads();
  ForEachModule(modules_, [&](EngineModule& m) { m.OnFrameEnd(); });
  Input::EndFrame();
  phase_ = Phase::Idle;
}

void Engine::RunFixedSteps() {
  auto& t = Time::state();
  // Uses scaled time: at timeScale 0 nothing is added and no step runs. A remainder shorter than a
  // step is carried into the next frame.
  t.fixedAccumulator += t.deltaTime;
  int steps = 0;
  // The small slack keeps 50 steps a second exact despite float sums.
  while (t.fixedAccumulator >= Time::kFixedStep - 1e-6) {
    t.fixedAccumulator -= Time::kFixedStep;
    // The thirteenth step is not run; it drops the remaining time, so a slow frame leaves no
    // backlog for the next one.
    if (++steps > kMaxFixedStepsPerFrame) {
      t.fixedAccumulator = 0;
      break;
    }
    t.inPhysicsStep = true;
    RunHook(0, &Component::OnPhysicsStep);
    ForEachModule(modules_, [&](EngineModule& m) { m.OnWorldStep(Time::kFixedStep); });
    t.inPhysicsStep = false;
  }
}

void Engine::RunStarts() {
  startScratch_.clear();
  // Components enabled by an OnStart below land in the emptied pendingStart_ and start next frame.
  startScratch_.swap(pendingStart_);
  for (auto* c : startScratch_) {
    // A component disabled and enabled again before its start is listed twice, and started_ stops
    // a second OnStart. One that is inactive now is dropped, and queued again when it is next
    // enabled.
    if (!c->IsAlive() || c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->OnStart();
  }
  startScratch_.clear();
}

void Engine::RunHook(int list, void (Component::*hook)()) {
  // By index over the components there were when the pass began: hooks add
  // components (which wait for the next pass) and destroy them, but a list
  // only shrinks, and memory is only freed, in Cleanup().
  const std::vector<Component*>& components = hookLists_[list];
  const size_t count = components.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components[i];
    if (c->RunsFrameHooks()) (c->*hook)();
  }
}

void Engine::AddModule(EngineModule* module) {
  if (std::find(modules_.begin(), modules_.end(), module) == modules_.end())
    modules_.push_back(module);
}
void Engine::RemoveModule(EngineModule* module) {
  std::erase(modules_, module);
}

void Engine::SetAppPaused(bool paused) {
  appPaused_ = paused;
  ForEachModule(modules_, [&](EngineModule& m) { m.OnAppPause(paused); });
  // A copy, because a hook may add components and so reallocate components_.
  const std::vector<Component*> all = components_;
  for (auto* c : all)
    if (c->created_ && c->isActiveAndEnabled()) c->OnAppPause(paused);
}

void Engine::SetAppFocus(bool focused) {
  const std::vector<Component*> all = components_;
  for (auto* c : all)
    if (c->created_ && c->isActiveAndEnabled()) c->OnAppFocus(focused);
}

// --- Objects and components -------------------------------------------------------------

GameObject* Engine::Adopt(std::unique_ptr<GameObject> go) {
  GameObject* raw = go.get();
  owned_.push_back(std::move(go));
  liveObjects_.push_back(raw);
  return raw;
}

void Engine::ComponentAttached(Component* c) {
  components_.push_back(c);
  // Bit i of the mask matches list i, the same index RunHook takes: a component with OnFrame and
  // OnGui has bits 1 and 3 and joins lists 1 and 3.
  for (int i = 0; i < 4; ++i)
    if (c->hookMask_ & (1u << i)) hookLists_[i].push_back(c);
  if (deferDepth_ > 0)
    deferredCreated_.push_back(c);
  else
    RunCreatedAndEnable(c);
}

void Engine::EndDeferCreated() {
  // Deferrals nest, and only the outermost end runs the hooks, once the whole copy exists.
  if (--deferDepth_ > 0) return;
  std::vector<Component*> created;
  created.swap(deferredCreated_);
  for (auto* c : created) RunCreatedAndEnable(c);
}

void Engine::RunCreatedAndEnable(Component* c) {
  if (!c->IsAlive() || c->destroying_ || !c->gameObject_->activeInHierarchy()) return;
  if (!c->created_) {
    // Set before the hook, so that a call back into this function from OnCreated cannot run it
    // twice.
    c->created_ = true;
    c->OnCreated();
    // OnCreated may have destroyed the component or deactivated its object, in which case
    // OnEnabled must not follow.
    if (!c->IsAlive() || c->destroying_ || !c->gameObject_->activeInHierarchy()) return;
  }
  if (c->enabled_ && !c->enabledHookRan_) {
    c->enabledHookRan_ = true;
    c->OnEnabled();
    if (!c->started_) pendingStart_.push_back(c);
  }
}

void Engine::ComponentEnabledChanged(Component* c) {
  if (c->enabled_) {
    RunCreatedAndEnable(c);
  } else if (c->enabledHookRan_) {
    // Cleared first, so that disabling or destroying the component from inside OnDisabled does not
    // call the hook again.
    c->enabledHookRan_ = false;
    c->OnDisabled();
  }
}

void Engine::ActiveChanged(GameObject* go, bool wasActiveInHierarchy) {
  const bool now = go->activeInHierarchy();
  if (now == wasActiveInHierarchy || go->destroying_) return;
  // By index, over the components there were when the change began: hooks may
  // add components (they get their own hooks) but nothing is freed before clean-up.
  const size_t count = go->components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = go->components_[i].get();
    if (now) {
      // Inside a template copy, a component not yet created waits for EndDeferCreated, like a
      // newly attached one.
      if (deferDepth_ > 0 && !c->created_)
        deferredCreated_.push_back(c);
      else
        RunCreatedAndEnable(c);
    } else if (c->enabledHookRan_ && c->IsAlive()) {
      c->enabledHookRan_ = false;
      c->OnDisabled();
    }
    if (go->activeInHierarchy() != now) return;  // a hook flipped it back; that call did the rest
  }
  if (!now && go->hasRoutines_) RoutineScheduler::Get().StopOwnedBy(go);
  ForEachModule(modules_, [&](EngineModule& m) { m.OnActiveChanged(*go, now); });
}

void Engine::QueueDestroy(GameObject* go) {
  if (!go->IsAlive() || go->destroying_) return;
  if (go->isTemplate()) {
    LogWarning("A template cannot be destroyed: " + go->name);
    return;
  }
  go->destroying_ = true;
  destroyQueue_.push_back(go);
}

void Engine::QueueDestroy(Component* c) {
  if (!c->IsAlive() || c->destroying_) return;
  // destroying_ stays unset here because DestroyComponentNow returns at once when it is set.
  // Queuing twice is harmless: the second entry finds the component dead.
  componentDestroyQueue_.push_back(c);
}

void Engine::DestroyNow(GameObject* go) {
  if (!go->IsAlive() || go->isTemplate()) return;
  DestroyTree(go);
}

void Engine::DestroyNow(Component* c) {
  DestroyComponentNow(c);
}

void Engine::DestroyTree(GameObject* go) {
  if (!go->IsAlive()) return;
  go->destroying_ = true;
  for (auto& c : go->components_) {
    Component* comp = c.get();
    // Its own destruction is already under way, so its hooks must not run again.
    if (comp->destroying_) continue;
    comp->destroying_ = true;
    if (comp->enabledHookRan_) {
      comp->enabledHookRan_ = false;
      comp->OnDisabled();
    }
    if (comp->created_) comp->OnDestroyed();
  }
  if (go->hasRoutines_) RoutineScheduler::Get().StopOwnedBy(go);
  ForEachModule(modules_, [&](EngineModule& m) { m.OnObjectDestroyed(*go); });
  // A copy, because each child erases itself from children_ as it is destroyed.
  const auto children = go->transform_.children_;
  for (auto* child : children) DestroyTree(child->gameObject());
  // Unlink now, so that memory can later be freed in any order.
  if (auto* parent = go->transform_.parent_) {
    std::erase(parent->children_, &go->transform_);
    go->transform_.parent_ = nullptr;
  }
  // Marked dead last, so the hooks, modules and children above still find the object alive.
  for (auto& c : go->components_) c->MarkDead();
  go->MarkDead();
  std::erase(liveObjects_, go);
  needsCompaction_ = true;
}

void Engine::DestroyComponentNow(Component* c) {
  if (!c->IsAlive() || c->destroying_) return;
  c->destroying_ = true;
  if (c->enabledHookRan_) {
    c->enabledHookRan_ = false;
    c->OnDisabled();
  }
  if (c->created_) c->OnDestroyed();
  RoutineScheduler::Get().StopOwnedBy(c);
  ForEachModule(modules_, [&](EngineModule& m) { m.OnComponentDestroyed(*c); });
  c->MarkDead();
  needsCompaction_ = true;
}

void Engine::DestroySceneObjects(Scene* scene) {
  // Only roots are matched against the scene; their children go with them, whatever scene_ they
  // hold.
  const auto all = liveObjects_;
  for (auto* go : all)
    if (go->IsAlive() && go->scene_ == scene && !go->transform_.parent_) DestroyTree(go);
}

void Engine::Cleanup() {
  // Destroy hooks may destroy more: repeat until the queues are empty.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<GameObject*> gos;
    gos.swap(destroyQueue_);
    for (auto* go : gos) DestroyTree(go);
    std::vector<Component*> comps;
    comps.swap(componentDestroyQueue_);
    for (auto* c : comps) DestroyComponentNow(c);
  }
  if (!needsCompaction_) return;
  needsCompaction_ = false;
  // The raw pointer lists are pruned first, since their tests read the components; the owning
  // lists below then free the memory.
  std::erase_if(components_, [](Component* c) { return !c->IsAlive(); });
  for (auto& list : hookLists_) std::erase_if(list, [](Component* c) { return !c->IsAlive(); });
  std::erase_if(pendingStart_, [](Component* c) { return !c->IsAlive(); });
  for (auto* go : liveObjects_)
    std::erase_if(go->components_, [](const auto& c) { return !c->IsAlive(); });
  std::erase_if(owned_, [](const auto& go) { return !go->IsAlive(); });
}

// --- Look-ups -------------------------------------------------------------------------------

GameObject* FindObject(std::string_view name) {
  // Inactive objects are passed over, and with duplicate names the first one in objects() wins.
  for (auto* go : Engine::Get().objects())
    if (go->activeInHierarchy() && go->name == name) return go;
  return nullptr;
}

GameObject* FindWithTag(std::string_view tag) {
  for (auto* go : Engine::Get().objects())
    if (go->activeInHierarchy() && go->tag == tag) return go;
  return nullptr;
}

std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (auto* go : Engine::Get().objects())
    if (go->activeInHierarchy() && go->tag == tag) out.push_back(go);
  return out;
}

}  // namespace platform
