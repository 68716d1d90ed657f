/*
 * Runs the game loop and looks after the objects in it. Frame advances the clock, then takes
 * components through starts, physics steps, frame, late and GUI hooks, with modules and stage work
 * called between those passes. Destruction has two halves: DestroyTree and DestroyComponentNow run
 * the hooks and mark things dead, and Cleanup later drops them from the component lists and frees
 * the memory, so raw pointers held during a pass stay valid. Stage and owner-left work sits in a
 * static Wiring that outlasts the engine, while queues, modules and object lists belong to the
 * single Engine instance.
 */
#include "platform/core/engine.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

#include "platform/core/engine_internal.h"
#include "platform/core/hook.h"
#include "platform/log/assert.h"
#include "platform/log/log.h"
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
// At 50 steps a second and normal time scale, the longest frame of 1/3 s owes 16 steps; 12 run and
// the rest are dropped.
constexpr int kMaxFixedStepsPerFrame = 12;

std::int64_t SteadyNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// The layer's wiring: filled by the folders' sources before main() and never
// cleared, so a fresh engine after Shutdown() runs the same stages.
struct Wiring {
  std::array<std::vector<detail::StageWork>, static_cast<std::size_t>(detail::Stage::Count)> stages;
  std::vector<detail::ObjectLeftWork> objectLeft;
  std::vector<detail::ComponentLeftWork> componentLeft;
  detail::SceneSource sceneForNewObjects = nullptr;
  detail::TemplateSink* buildingTemplate = nullptr;
};
// A function-local static is built on first use, so sources that register before main() find it
// ready whatever order their initialisers run in.
Wiring& Wired() {
  static Wiring w;
  return w;
}

std::vector<detail::StageWork>& StageList(detail::Stage stage) {
  const auto i = static_cast<std::size_t>(stage);
  REDLINE_ASSERT(i < Wired().stages.size(), "frame stage out of range");
  return Wired().stages[i];
}

void RunStage(detail::Stage stage) {
  // By index: work may add work (to run in this same pass).
  const auto& list = StageList(stage);
  for (std::size_t i = 0; i < list.size(); ++i) list[i]();
}
}  // namespace

namespace detail {

// Work runs in the order it was added. Adding the same work to a stage again changes nothing.
void AddStageWork(Stage stage, StageWork work) {
  REDLINE_ASSERT(work, "null work added to a frame stage");
  auto& list = StageList(stage);
  if (std::find(list.begin(), list.end(), work) == list.end()) list.push_back(work);
}

// Either argument may be null when only one kind matters. There is no duplicate check as in
// AddStageWork, so register each function once.
void AddOwnerLeftWork(ObjectLeftWork objectLeft, ComponentLeftWork componentLeft) {
  if (objectLeft) Wired().objectLeft.push_back(objectLeft);
  if (componentLeft) Wired().componentLeft.push_back(componentLeft);
}

TemplateSink* BuildingTemplate() {
  return Wired().buildingTemplate;
}
// Returns the previous sink, so that a nested template build can put it back when it ends.
TemplateSink* SetBuildingTemplate(TemplateSink* sink) {
  return std::exchange(Wired().buildingTemplate, sink);
}

void SetSceneForNewObjects(SceneSource source) {
  Wired().sceneForNewObjects = source;
}
Scene* SceneForNewObjects() {
  const SceneSource source = Wired().sceneForNewObjects;
  return source ? source() : nullptr;
}

}  // namespace detail

Engine::Engine() = default;

// A second call while an engine exists returns that same engine with its state intact.
Engine& Engine::Create() {
  auto& e = Instance();
  if (!e) e.reset(new Engine());
  current_ = e.get();
  return *e;
}

void Engine::Shutdown() {
  auto& e = Instance();
  if (!e) {
    // No engine was made, yet hooks may have been filled (a test's listeners
    // set before its first frame): they end with the run all the same.
    ResetAllHooks();
    return;
  }
  // A copy, because DestroyTree erases from liveObjects_. Only roots are started from; children go
  // with their parent.
  const auto roots = e->liveObjects_;
  for (auto* go : roots)
    if (go->IsAlive() && !go->transform().parent()) e->DestroyTree(go);
  // This stage still has an engine to work with; ShutdownReset below runs once the engine is gone
  // and the clock state is back to its defaults.
  RunStage(detail::Stage::ShutdownObjects);
  e->Cleanup();
  current_ = nullptr;
  e.reset();
  Time::state() = Time::State{};
  RunStage(detail::Stage::ShutdownReset);
  ResetAllHooks();
}

// --- Clock ------------------------------------------------------------------------

void Engine::UseVirtualClock(double frameSeconds) {
  // From here each Frame() advances by frameSeconds, however long it really took.
  clockKind_ = ClockKind::Virtual;
  virtualFrame_ = frameSeconds;
}
void Engine::UseSteadyClock(ClockSource source) {
  clockKind_ = ClockKind::Steady;
  clockSource_ = std::move(source);
  ResetClock();
}
void Engine::ResetClock() {
  // The next steady frame then counts as virtualFrame_ long instead of measuring from an old
  // reading, so a gap such as a load does not enter the game clock.
  clockReset_ = true;
}

void Engine::Frame() {
  double real = virtualFrame_;
  if (clockKind_ == ClockKind::Steady) {
    // Without a source of its own the engine reads the system's steady clock. Both must count
    // nanoseconds: a difference of 16,000,000 becomes 0.016 s.
    const std::int64_t now = clockSource_ ? clockSource_() : SteadyNanos();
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
  // Rounds to the nearest whole frame: 1 s at 0.02 s a frame gives 50.5, cut to 50, even if the
  // division lands slightly below 50.
  const int frames = static_cast<int>(seconds / virtualFrame_ + 0.5);
  RunFrames(frames);
}

// --- The frame ----------------------------------------------------------------------

Engine::ClockState Engine::SaveClock() const {
  const auto& t = Time::state();
  return {t.time,      t.unscaledTime,
          t.realtime,  t.fixedAccumulator,
          t.timeScale, static_cast<std::int64_t>(frameNumber_)};
}

void Engine::RestoreClock(const ClockState& clock) {
  auto& t = Time::state();
  t.time = clock.time;
  t.unscaledTime = clock.unscaledTime;
  t.realtime = clock.realtime;
  t.fixedAccumulator = clock.fixedAccumulator;
  t.timeScale = clock.timeScale;
  // Both counters are set, because the next Frame raises frameNumber_ and copies it over
  // frameCount.
  frameNumber_ = static_cast<std::uint64_t>(clock.frame);
  t.frameCount = clock.frame;
}

void Engine::Frame(double realSeconds) {
  auto& t = Time::state();
  lastFrameSeconds_ = realSeconds;
  // Only realtime gets the uncut length. A 2 s stall adds 2 to realtime, 1/3 to unscaledTime and,
  // at time scale 0.5, 1/6 to time. A negative length counts as 0.
  const double unscaled = std::clamp(realSeconds, 0.0, kMaxFrameSeconds);
  ++frameNumber_;
  t.frameCount = static_cast<std::int64_t>(frameNumber_);
  t.unscaledDeltaTime = static_cast<float>(unscaled);
  t.deltaTime = static_cast<float>(unscaled * t.timeScale);
  t.time += unscaled * t.timeScale;
  t.unscaledTime += unscaled;
  t.realtime += std::max(0.0, realSeconds);

  ForEachModule(modules_, [&](EngineModule& m) { m.OnFrameBegin(); });
  // Ahead of the physics and frame passes, which skip any component whose started_ is not set yet.
  RunStarts();

  phase_ = Phase::Fixed;
  RunFixedSteps();

  phase_ = Phase::Frame;
  RunHook(HookList::Frame, &Component::OnFrame);

  phase_ = Phase::Routines;
  RunStage(detail::Stage::Routines);

  phase_ = Phase::Late;
  RunHook(HookList::LateFrame, &Component::OnLateFrame);
  ForEachModule(modules_, [&](EngineModule& m) { m.OnLateFrameEnd(); });

  phase_ = Phase::Draw;
  ForEachModule(modules_, [&](EngineModule& m) { m.OnDraw(); });
  ForEachModule(modules_, [&](EngineModule& m) { m.OnGuiBegin(); });
  RunHook(HookList::Gui, &Component::OnGui);
  ForEachModule(modules_, [&](EngineModule& m) { m.OnGuiEnd(); });

  phase_ = Phase::EndOfFrame;
  RunStage(detail::Stage::EndOfFrame);

  phase_ = Phase::Cleanup;
  // Comes after the hook passes because they walk the lists this shrinks. The work after it no
  // longer meets dead components in those lists.
  Cleanup();
  RunStage(detail::Stage::AfterCleanup);
  ForEachModule(modules_, [&](EngineModule& m) { m.OnFrameEnd(); });
  RunStage(detail::Stage::FrameEnd);
  phase_ = Phase::Idle;
}

void Engine::RunFixedSteps() {
  auto& t = Time::state();
  // Fed by scaled time, so a time scale of 0 adds nothing. What is left carries over: 0.05 s runs
  // two steps of 0.02 and keeps 0.01.
  t.fixedAccumulator += t.deltaTime;
  int steps = 0;
  // The small slack keeps 50 steps a second exact despite float sums.
  while (t.fixedAccumulator >= Time::kFixedStep - 1e-6) {
    t.fixedAccumulator -= Time::kFixedStep;
    // The step over the limit is not run and the whole backlog is thrown away; otherwise a slow
    // frame would owe ever more steps to the next one.
    if (++steps > kMaxFixedStepsPerFrame) {
      t.fixedAccumulator = 0;
      break;
    }
    t.inPhysicsStep = true;
    // Component hooks go first, so what they set is in place when the modules step the world.
    RunHook(HookList::PhysicsStep, &Component::OnPhysicsStep);
    ForEachModule(modules_, [&](EngineModule& m) { m.OnWorldStep(Time::kFixedStep); });
    t.inPhysicsStep = false;
  }
}

void Engine::RunStarts() {
  startScratch_.clear();
  // Components enabled by an OnStart below land in the emptied pendingStart_ and wait for the next
  // frame.
  startScratch_.swap(pendingStart_);
  for (auto* c : startScratch_) {
    // A component that is inactive now is dropped, not kept: RunCreatedAndEnable queues it again
    // when it is next enabled. One toggled off and on may be queued twice, and started_ stops the
    // second OnStart.
    if (!c->IsAlive() || c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    c->OnStart();
  }
  startScratch_.clear();
}

std::vector<Component*>& Engine::hookList(HookList list) {
  const auto i = static_cast<std::size_t>(list);
  REDLINE_ASSERT(i < hookLists_.size(), "hook list index out of range");
  return hookLists_[i];
}

void Engine::RunHook(HookList list, void (Component::*hook)()) {
  // By index over the components there were when the pass began: hooks add
  // components (which wait for the next pass) and destroy them, but a list
  // only shrinks, and memory is only freed, in Cleanup().
  const std::vector<Component*>& components = hookList(list);
  const size_t count = components.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components[i];
    // Checked right before each call, so a component that an earlier hook in this pass disabled or
    // destroyed is skipped.
    if (c->RunsFrameHooks()) (c->*hook)();
  }
}

// Modules are called in the order they were added. The list holds plain pointers, so a module must
// stay alive until it is removed.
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
  // A copy, because a hook may add components and so reallocate components_ in the middle of the
  // walk.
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

namespace detail {

GameObject* EngineInternals::Adopt(std::unique_ptr<GameObject> go) {
  Engine& e = Engine::Get();
  GameObject* raw = go.get();
  // owned_ keeps the memory until Cleanup, while liveObjects_ loses the object as soon as
  // DestroyTree is done with it.
  e.owned_.push_back(std::move(go));
  e.liveObjects_.push_back(raw);
  return raw;
}

void EngineInternals::ComponentAttached(Component* c) {
  Engine& e = Engine::Get();
  e.components_.push_back(c);
  // Listed before any hook has run; RunsFrameHooks keeps the passes away until OnStart is due. The
  // default mask 0xff puts a component in all four lists.
  for (std::size_t i = 0; i < kHookListCount; ++i)
    if (c->hookMask_ & (1u << i)) e.hookLists_[i].push_back(c);
  // While a template is being copied, OnCreated must wait, or it could look for parts of the copy
  // that do not exist yet.
  if (e.deferDepth_ > 0)
    e.deferredCreated_.push_back(c);
  else
    e.RunCreatedAndEnable(c);
}

void EngineInternals::ComponentEnabledChanged(Component* c) {
  Engine& e = Engine::Get();
  if (c->enabled_) {
    e.RunCreatedAndEnable(c);
  } else if (c->enabledHookRan_) {
    // Cleared before the call, so that a hook which disables or destroys its own component does
    // not get OnDisabled twice.
    c->enabledHookRan_ = false;
    c->OnDisabled();
  }
}

void EngineInternals::ActiveChanged(GameObject* go, bool wasActiveInHierarchy) {
  Engine& e = Engine::Get();
  const bool now = go->activeInHierarchy();
  if (now == wasActiveInHierarchy || go->destroying_) return;
  // By index, over the components there were when the change began: hooks may
  // add components (they get their own hooks) but nothing is freed before clean-up.
  const size_t count = go->components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = go->components_[i].get();
    if (now) {
      // Only components still waiting for OnCreated are held back; those already created get
      // OnEnabled at once.
      if (e.deferDepth_ > 0 && !c->created_)
        e.deferredCreated_.push_back(c);
      else
        e.RunCreatedAndEnable(c);
    } else if (c->enabledHookRan_ && c->IsAlive()) {
      c->enabledHookRan_ = false;
      c->OnDisabled();
    }
    if (go->activeInHierarchy() != now) return;  // a hook flipped it back; that call did the rest
  }
  // Deactivating an object ends its routines; the flag spares the calls for objects that have
  // none.
  if (!now && go->hasRoutines_)
    for (auto work : Wired().objectLeft) work(*go);
  ForEachModule(e.modules_, [&](EngineModule& m) { m.OnActiveChanged(*go, now); });
}

void EngineInternals::QueueDestroy(GameObject* go) {
  if (!go->IsAlive() || go->destroying_) return;
  if (go->isTemplate()) {
    LogWarning("A template cannot be destroyed: " + go->name);
    return;
  }
  // Makes a repeated request a no-op. The object stays alive, and its frame hooks keep running,
  // until Cleanup.
  go->destroying_ = true;
  Engine::Get().destroyQueue_.push_back(go);
}

void EngineInternals::QueueDestroy(Component* c) {
  if (!c->IsAlive() || c->destroying_) return;
  // destroying_ is left unset here because DestroyComponentNow returns early when it is set. A
  // component queued twice is found dead the second time.
  Engine::Get().componentDestroyQueue_.push_back(c);
}

void EngineInternals::DestroyNow(GameObject* go) {
  if (!go->IsAlive() || go->isTemplate()) return;
  // Hooks run and the tree is marked dead before this returns, but its memory stays until Cleanup.
  Engine::Get().DestroyTree(go);
}

void EngineInternals::DestroyNow(Component* c) {
  Engine::Get().DestroyComponentNow(c);
}

void EngineInternals::DestroySceneObjects(Scene* scene) {
  Engine& e = Engine::Get();
  const auto all = e.liveObjects_;
  for (auto* go : all)
    if (go->IsAlive() && go->scene() == scene && !go->transform().parent()) e.DestroyTree(go);
}

void EngineInternals::BeginDeferCreated() {
  ++Engine::Get().deferDepth_;
}

void EngineInternals::EndDeferCreated() {
  Engine& e = Engine::Get();
  REDLINE_ASSERT(e.deferDepth_ > 0, "EndDeferCreated without a BeginDeferCreated");
  // Deferrals nest: only the outermost end lets the waiting components go.
  if (--e.deferDepth_ > 0) return;
  std::vector<Component*> created;
  // Moved out first, since the hooks below may start another deferral that fills deferredCreated_
  // again.
  created.swap(e.deferredCreated_);
  for (auto* c : created) e.RunCreatedAndEnable(c);
}

}  // namespace detail

void BeginDeferCreated() {
  detail::EngineInternals::BeginDeferCreated();
}
void EndDeferCreated() {
  detail::EngineInternals::EndDeferCreated();
}

// The common way to OnCreated and OnEnabled, whether a component was attached, enabled or had its
// object activated. The flags make repeated calls harmless: created_ allows one OnCreated,
// enabledHookRan_ one OnEnabled until the next OnDisabled.
void Engine::RunCreatedAndEnable(Component* c) {
  if (!c->IsAlive() || c->destroying_ || !c->gameObject_->activeInHierarchy()) return;
  if (!c->created_) {
    c->created_ = true;
    c->OnCreated();
    // OnCreated may have destroyed the component or deactivated its object, in which case it must
    // not be enabled.
    if (!c->IsAlive() || c->destroying_ || !c->gameObject_->activeInHierarchy()) return;
  }
  // A disabled component on an active object still gets OnCreated, but neither OnEnabled nor a
  // place in the start queue.
  if (c->enabled_ && !c->enabledHookRan_) {
    c->enabledHookRan_ = true;
    c->OnEnabled();
    if (!c->started_) pendingStart_.push_back(c);
  }
}

void Engine::DestroyTree(GameObject* go) {
  // Tests only IsAlive, because an object coming from the queue already has destroying_ set.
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
    // A component that never got OnCreated gets no OnDestroyed either.
    if (comp->created_) comp->OnDestroyed();
  }
  if (go->hasRoutines_)
    for (auto work : Wired().objectLeft) work(*go);
  ForEachModule(modules_, [&](EngineModule& m) { m.OnObjectDestroyed(*go); });
  // A copy, because each child unlinks itself from this list as it is destroyed. Children go after
  // the parent's own hooks.
  const auto children = go->transform_.children_;
  for (auto* child : children) DestroyTree(child->gameObject());
  // Unlink now, so that memory can later be freed in any order.
  if (auto* parent = go->transform_.parent_) {
    std::erase(parent->children_, &go->transform_);
    go->transform_.parent_ = nullptr;
  }
  // Marked dead only now, so that the hooks, modules and children above still saw a live object.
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
  for (auto work : Wired().componentLeft) work(*c);
  ForEachModule(modules_, [&](EngineModule& m) { m.OnComponentDestroyed(*c); });
  c->MarkDead();
  // A template's objects are not the engine's: their lists stay as they are.
  if (c->gameObject_ && !c->gameObject_->isTemplate())
    objectsLosingComponents_.push_back(c->gameObject_);
  needsCompaction_ = true;
}

void Engine::Cleanup() {
  // Destroy hooks may destroy more: repeat until the queues are empty.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<GameObject*> gos;
    // Swapped out so that objects queued by destroy hooks go into a fresh list, picked up by the
    // next round of the loop.
    gos.swap(destroyQueue_);
    for (auto* go : gos) DestroyTree(go);
    std::vector<Component*> comps;
    comps.swap(componentDestroyQueue_);
    for (auto* c : comps) DestroyComponentNow(c);
  }
  if (!needsCompaction_) return;
  needsCompaction_ = false;
  // These lists hold plain pointers, so dead components must leave them before the memory is freed
  // further down.
  std::erase_if(components_, [](Component* c) { return !c->IsAlive(); });
  for (auto& list : hookLists_) std::erase_if(list, [](Component* c) { return !c->IsAlive(); });
  std::erase_if(pendingStart_, [](Component* c) { return !c->IsAlive(); });
  // A destroyed object takes its components along; only the live objects that
  // lost one of theirs on its own need their lists compacted, not every object.
  std::sort(objectsLosingComponents_.begin(), objectsLosingComponents_.end());
  // An object that lost several components is listed once for each; sorting brings the repeats
  // together so that it is compacted once.
  objectsLosingComponents_.erase(
      std::unique(objectsLosingComponents_.begin(), objectsLosingComponents_.end()),
      objectsLosingComponents_.end());
  for (GameObject* go : objectsLosingComponents_)
    if (go->IsAlive()) std::erase_if(go->components_, [](const auto& c) { return !c->IsAlive(); });
  objectsLosingComponents_.clear();
  // Comes last, because it frees the objects and their components, and the steps above still read
  // them.
  std::erase_if(owned_, [](const auto& go) { return !go->IsAlive(); });
}

// --- Look-ups -------------------------------------------------------------------------------

GameObject* FindObject(std::string_view name) {
  // Walks the objects one by one and takes the first match. Inactive objects are passed over, so
  // null can also mean that the object exists but is switched off.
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
