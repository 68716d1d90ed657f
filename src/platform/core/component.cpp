#include "platform/core/component.h"

#include <cassert>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/routine/scheduler.h"

namespace platform {

Component::~Component() = default;

Transform* Component::transform() const { return &gameObject_->transform(); }
const std::string& Component::name() const { return gameObject_->name; }
const std::string& Component::tag() const { return gameObject_->tag; }
bool Component::CompareTag(std::string_view t) const { return gameObject_->tag == t; }

bool Component::isActiveAndEnabled() const {
  return enabled_ && IsAlive() && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!gameObject_ || gameObject_->isTemplate() || !created_ || destroying_) return;
  if (!gameObject_->activeInHierarchy()) return;
  Engine::Get().ComponentEnabledChanged(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!routine) return {};
  if (!gameObject_ || gameObject_->isTemplate() || !IsAlive() || !gameObject_->activeInHierarchy()) {
    LogWarning("A routine cannot start on an inactive or destroyed object: " +
               (gameObject_ ? gameObject_->name : std::string("(none)")));
    return {};
  }
  return RoutineScheduler::Get().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) { handle.Stop(); }
void Component::StopAllRoutines() { RoutineScheduler::Get().StopOwnedBy(this); }

std::unique_ptr<Component> Component::Clone() const {
  if (!cloner_) {
    LogError("A component of " + (gameObject_ ? gameObject_->name : std::string("?")) +
             " cannot be copied (its type is not copyable)");
    return nullptr;
  }
  auto copy = cloner_(*this);
  copy->cloner_ = cloner_;
  return copy;
}

}  // namespace platform
