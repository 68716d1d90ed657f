/*
 * Keeps the list of running tweens and moves them once a frame. AddTween puts a state in the list
 * and hooks the module into the engine; the module calls Advance, which hands the states due to
 * move to Step, and Step counts the delay, starts the tween, applies the eased value and at last
 * ends it through EndTween. Handles share the same states, so a Kill from outside takes the same
 * route. Callbacks may add or end tweens in the middle of a pass, so ended ones are only marked
 * then and leave the list once the pass is over.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/time/time.h"
#include "platform/tween/tween_state.h"

namespace platform {
namespace {

// Drives the tweens from the frame, after the late hooks and before drawing.
class TweenModule : public EngineModule {
 public:
  void OnLateFrameEnd() override { Tween::Advance(Time::deltaTime(), Time::unscaledDeltaTime()); }
};

struct Service {
  std::vector<std::shared_ptr<TweenState>> tweens;
  TweenModule module;
  bool advancing = false;
};

Service& service() {
  static Service s;
  return s;
}

// Searches the engine's list on each call instead of keeping a flag, so the module is added once
// and comes back if that list was emptied.
void EnsureModule() {
  auto& mods = Engine::Get().modules();
  auto& m = service().module;
  if (std::find(mods.begin(), mods.end(), &m) == mods.end()) Engine::Get().AddModule(&m);
}

// Must not run during a pass: Advance walks the list by index, and erasing would shift tweens past
// it unseen.
void Compact() {
  std::erase_if(service().tweens, [](const std::shared_ptr<TweenState>& s) { return s->ended; });
}

// Callers check first that the targets live, as begin runs unguarded. It comes before onStart, so
// start values are read before that callback can change them.
void Start(TweenState& s) {
  s.started = true;
  if (s.begin) s.begin();
  if (s.onStart && s.TargetsAlive()) s.onStart();
}

void Apply(TweenState& s, float progress, bool forward) {
  if (!s.apply || !s.TargetsAlive()) return;
  const float e = EaseValue(s.ease, progress);
  // A backward loop flips the eased value, not the progress: an eased 0.2 is applied as 0.8.
  s.apply(forward ? e : 1 - e);
}

// Whether a loop index plays forwards.
bool Forward(const TweenState& s, int loopIndex) {
  return s.loopType == LoopType::Restart || loopIndex % 2 == 0;
}

void Step(TweenState& s, float dt) {
  if (!s.started) {
    // With a delay of 0.5 and 0.4 already waited, a frame of 0.25 leaves 0.15 for the first step.
    s.delayElapsed += dt;
    if (s.delayElapsed < s.delay) return;
    // The part of the frame after the delay already counts.
    dt = s.delayElapsed - s.delay;
    Start(s);
    // onStart may have killed the tween or, as checked next, destroyed its target.
    if (s.ended) return;
  }
  if (!s.TargetsAlive()) {
    s.ended = true;
    return;
  }
  float total = s.elapsed + dt;
  // A zero length, as delayed calls have, ends on its first step and must not reach the divisions
  // below.
  if (s.duration <= 0) {
    Apply(s, 1, true);
    EndTween(s, true);
    return;
  }
  if (total >= s.duration) {
    const int passed = static_cast<int>(std::floor(total / s.duration));
    if (s.loops >= 0 && s.loopsDone + passed >= s.loops) {
      // The last loop: land exactly on its end, whatever the frame length.
      const int last = std::max(0, s.loops - 1);
      Apply(s, 1, Forward(s, last));
      if (s.onUpdate && s.TargetsAlive()) s.onUpdate();
      EndTween(s, true);
      return;
    }
    // One long frame can pass several loops: a duration of 0.5 and a total of 1.25 count 2 loops
    // and leave 0.25, half of the third.
    s.loopsDone += passed;
    total -= static_cast<float>(passed) * s.duration;
  }
  s.elapsed = total;
  Apply(s, total / s.duration, Forward(s, s.loopsDone));
  if (s.onUpdate && s.TargetsAlive()) s.onUpdate();
}

}  // namespace

TweenHandle AddTween(std::shared_ptr<TweenState> state) {
  EnsureModule();
  state->fresh = service().advancing;
  service().tweens.push_back(state);
  return TweenHandle(std::move(state));
}

void EndTween(TweenState& s, bool complete) {
  if (s.ended) return;
  if (!s.TargetsAlive()) {
    s.ended = true;
    return;
  }
  if (complete) {
    if (!s.started) Start(s);
    s.complete = true;
    s.ended = true;  // a callback that kills it again changes nothing
    if (s.onComplete && s.TargetsAlive()) s.onComplete();
  }
  s.ended = true;
  // The life check is repeated because onComplete may have destroyed a target.
  if (s.onKill && s.TargetsAlive()) s.onKill();
}

// --- TweenHandle ---------------------------------------------------------------

TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (state_) state_->delay = std::max(0.0f, seconds);
  return *this;
}
TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (state_) state_->ease = ease;
  return *this;
}
TweenHandle& TweenHandle::SetRealTime(bool realTime) {
  if (state_) state_->realTime = realTime;
  return *this;
}
TweenHandle& TweenHandle::SetId(std::string id) {
  if (state_) state_->id = std::move(id);
  return *this;
}
TweenHandle& TweenHandle::SetId(int id) {
  return SetId(std::to_string(id));
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  if (state_) {
    // 0 becomes one loop; a negative count becomes -1, which Step takes as endless.
    state_->loops = loops < 0 ? -1 : std::max(1, loops);
    state_->loopType = type;
  }
  return *this;
}
TweenHandle& TweenHandle::SetLink(const Object* owner) {
  // A null owner is skipped, since TargetsAlive takes an empty token for a dead object.
  if (state_ && owner) state_->lives.push_back(owner->life());
  return *this;
}
TweenHandle& TweenHandle::OnStart(std::function<void()> f) {
  if (state_) state_->onStart = std::move(f);
  return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> f) {
  if (state_) state_->onUpdate = std::move(f);
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> f) {
  if (state_) state_->onComplete = std::move(f);
  return *this;
}
TweenHandle& TweenHandle::OnKill(std::function<void()> f) {
  if (state_) state_->onKill = std::move(f);
  return *this;
}

void TweenHandle::Kill(bool complete) {
  if (!state_ || state_->ended) return;
  if (complete && state_->TargetsAlive()) {
    // Start values are needed even for a jump to the end: a Yoyo tween of 2 loops ends on index 1,
    // played backwards, and so on its start value.
    if (!state_->started) Start(*state_);
    if (state_->ended) return;
    Apply(*state_, 1, Forward(*state_, std::max(0, state_->loops - 1)));
  }
  EndTween(*state_, complete);
  if (!service().advancing) Compact();
}
void TweenHandle::SetPaused(bool paused) {
  if (state_) state_->paused = paused;
}
bool TweenHandle::IsActive() const {
  return state_ && !state_->ended;
}
bool TweenHandle::IsComplete() const {
  return state_ && state_->complete;
}
const std::string& TweenHandle::id() const {
  static const std::string none;
  return state_ ? state_->id : none;
}

// --- Tween service ---------------------------------------------------------------

namespace {
// Tweens started by a callback are not in the copy and survive; those a callback has already ended
// are not counted.
template <class Pred>
int KillWhere(Pred pred, bool complete) {
  // Callbacks may start or kill tweens; work from a copy.
  const auto snapshot = service().tweens;
  int count = 0;
  for (auto& s : snapshot) {
    if (s->ended || !pred(*s)) continue;
    TweenHandle(s).Kill(complete);
    ++count;
  }
  if (!service().advancing) Compact();
  return count;
}
}  // namespace

int Tween::Kill(std::string_view id, bool complete) {
  return KillWhere([id](const TweenState& s) { return s.id == id; }, complete);
}
int Tween::KillTarget(const Object* target, bool complete) {
  if (!target) return 0;
  return KillWhere([target](const TweenState& s) { return s.target == target; }, complete);
}
int Tween::KillAll(bool complete) {
  return KillWhere([](const TweenState&) { return true; }, complete);
}
void Tween::Clear() {
  // Marking first turns handles inactive and makes a running pass skip the rest; that pass then
  // compacts the list itself.
  for (auto& s : service().tweens) s->ended = true;
  if (!service().advancing) service().tweens.clear();
}

bool Tween::IsTweening(std::string_view id) {
  for (auto& s : service().tweens)
    if (!s->ended && s->id == id) return true;
  return false;
}
int Tween::activeCount() {
  int n = 0;
  for (auto& s : service().tweens)
    if (!s->ended) ++n;
  return n;
}

void Tween::Advance(float gameDelta, float realDelta) {
  auto& svc = service();
  // A callback that calls Advance must not start a second pass inside the first.
  if (svc.advancing) return;
  svc.advancing = true;
  for (auto& s : svc.tweens) s->fresh = false;
  // Tweens made by callbacks during this pass land at the end of the list and
  // are marked fresh: they first move next frame.
  for (std::size_t i = 0; i < svc.tweens.size(); ++i) {
    // Holds its own share, since a callback may grow the list and move its storage while Step
    // still uses the state.
    const std::shared_ptr<TweenState> s = svc.tweens[i];
    if (s->ended || s->fresh || s->paused) continue;
    if (!s->TargetsAlive()) {
      s->ended = true;
      continue;
    }
    Step(*s, s->realTime ? realDelta : gameDelta);
  }
  svc.advancing = false;
  Compact();
}

}  // namespace platform
