/*
 * Answers a component's questions about its object by reading through to the GameObject that holds
 * it, passes enable changes to the engine when they can take effect at once, and copies a
 * component through a per-type function pointer. It also holds the writing half of the cast table
 * that FindCast reads.
 */
#include "platform/core/component.h"

#include "platform/core/engine_internal.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"

namespace platform {

Component::~Component() = default;

void detail::RememberCast(CastTable& table, std::uint64_t type, bool found, std::ptrdiff_t offset) {
  // Zero marks an empty slot, so it cannot serve as a key.
  if (type == 0 || (type & ~kCastTypeMask) != 0) return;
  if (!found)
    offset = kCastNotA;
  else if (offset <= INT16_MIN || offset > INT16_MAX)
    return;
  // An offset of -8 is stored as 0xFFF8 in the top 16 bits; FindCast casts it back to int16_t and
  // gets -8.
  const std::uint64_t entry =
      type | (static_cast<std::uint64_t>(static_cast<std::uint16_t>(offset)) << 48);
  std::size_t slot = CastSlot(type);
  for (std::size_t probe = 0; probe < kCastSlots; ++probe) {
    std::uint64_t expected = 0;
    if (table[slot].compare_exchange_strong(expected, entry, std::memory_order_relaxed)) return;
    if ((expected & kCastTypeMask) == type) return;  // another thread got there first
    slot = (slot + 1) & (kCastSlots - 1);
  }
}

Transform* Component::transform() const {
  return &gameObject_->transform();
}
const std::string& Component::name() const {
  return gameObject_->name;
}
const std::string& Component::tag() const {
  return gameObject_->tag;
}
bool Component::CompareTag(std::string_view t) const {
  return gameObject_->tag == t;
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && IsAlive() && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Only the flag changes here; RunCreatedAndEnable reads it when the object becomes active.
  if (!gameObject_ || gameObject_->isTemplate() || !created_ || destroying_) return;
  if (!gameObject_->activeInHierarchy()) return;
  detail::EngineInternals::ComponentEnabledChanged(this);
}

// StartRoutine(), StopRoutine() and StopAllRoutines() are defined with the
// routines (platform/routine/routine.cpp).

std::unique_ptr<Component> Component::Clone() const {
  if (!cloner_) {
    LogError("A component of " + (gameObject_ ? gameObject_->name : std::string("?")) +
             " cannot be copied (its type is not copyable)");
    return nullptr;
  }
  auto copy = cloner_(*this);
  // The copy constructor leaves cloner_ null, so without this line the copy could not itself be
  // cloned.
  copy->cloner_ = cloner_;
  return copy;
}

}  // namespace platform
