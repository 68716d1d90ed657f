#pragma once
// Components: the game's code attached to game objects, called by the engine.
//
// Hook order within a frame is documented in engine.h. A component is created
// with AddComponent<T>() and copied field by field when its object's template
// is instantiated (copy constructor; Ref fields into the same template are
// redirected to the copies).

#include <atomic>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/core/object.h"

namespace platform {

class GameObject;
class Transform;
// The routine types and the bodies of the routine members below come from
// platform/routine/: core does not depend on them.
class Routine;
class RoutineHandle;
class Collider;
struct Collision;
namespace detail {
struct ObjectCopier;
class EngineInternals;
}  // namespace detail

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other)
      : Object(other), enabled_(other.enabled_), hookMask_(other.hookMask_) {}
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy: the hooks run.
  bool isActiveAndEnabled() const;

  // --- Lifecycle hooks -------------------------------------------------------
  // Created: once, when the component is added to an active object (or when its
  // object is first activated), after the whole template copy exists.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  // Before the first frame hook, in the frame after the component was added.
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  // The immediate-mode pass, after the frame is drawn.
  virtual void OnGui() {}
  // Physics: delivered after the step, never from inside it.
  virtual void OnContactBegin(const Collision&) {}
  virtual void OnContactEnd(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

  // --- Routines owned by this component's object -----------------------------
  // Runs the routine at once up to its first wait. It stops when the object is
  // destroyed or deactivated, or when stopped by handle.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  // Copies this component (the concrete type's copy constructor).
  std::unique_ptr<Component> Clone() const;

 private:
  friend class GameObject;
  friend class Engine;
  friend class detail::EngineInternals;
  friend struct detail::ObjectCopier;
  using Cloner = std::unique_ptr<Component> (*)(const Component&);
  GameObject* gameObject_ = nullptr;
  Cloner cloner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enabledHookRan_ = false;  // OnEnabled ran and OnDisabled has not
  // The frame passes' check, from the component's own flags: OnEnabled having
  // run without OnDisabled means enabled on an active object, so the object's
  // memory need not be touched for every hook.
  bool RunsFrameHooks() const { return started_ && enabledHookRan_ && IsAlive(); }
  bool destroying_ = false;
  // Which per-frame hooks the concrete type declares (see HookMaskOf); the
  // engine only visits a component in the passes it takes part in.
  std::uint8_t hookMask_ = 0xff;
};

// The per-frame hooks the engine keeps a list of components for, one list each.
enum class HookList : std::uint8_t { PhysicsStep, Frame, LateFrame, Gui, Count };
inline constexpr std::size_t kHookListCount = static_cast<std::size_t>(HookList::Count);

enum HookBit : std::uint8_t {
  kHookPhysicsStep = 1u << static_cast<unsigned>(HookList::PhysicsStep),
  kHookFrame = 1u << static_cast<unsigned>(HookList::Frame),
  kHookLateFrame = 1u << static_cast<unsigned>(HookList::LateFrame),
  kHookGui = 1u << static_cast<unsigned>(HookList::Gui)
};

// A type that does not declare a hook finds Component's own by name lookup,
// whose member pointer type names Component; one that declares it (or has a
// base between it and Component that does) gets another type.
template <class T>
constexpr std::uint8_t HookMaskOf() {
  std::uint8_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>)
    m |= kHookPhysicsStep;
  if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) m |= kHookFrame;
  if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>)
    m |= kHookLateFrame;
  if constexpr (!std::is_same_v<decltype(&T::OnGui), void (Component::*)()>) m |= kHookGui;
  return m;
}

namespace detail {

// dynamic_cast<T*>(c), remembered per most-derived type. A cast walks the class
// hierarchy and compares type names each time, and the game asks for the same
// components every frame; for one most-derived type the answer, and the offset
// of the T in it, never change. Each T keeps them in a small open-addressed
// table keyed by the type's type_info: one word per entry, the address in the
// low 48 bits and the offset (or kCastNotA) in the high 16, written once with
// a compare-and-swap, so that any thread may look up and fill it. What does not
// fit (a full table, an address or offset out of range) is cast every time.
inline constexpr std::size_t kCastSlots = 128;
inline constexpr std::int16_t kCastNotA = INT16_MIN;
inline constexpr std::uint64_t kCastTypeMask = (std::uint64_t{1} << 48) - 1;
inline constexpr std::int32_t kCastUnknown = INT32_MIN;
using CastTable = std::atomic<std::uint64_t>[kCastSlots];

inline std::size_t CastSlot(std::uint64_t type) {
  return static_cast<std::size_t>(((type >> 4) * 0x9E3779B97F4A7C15ull) >> 57);
}

// The offset remembered for the type, kCastNotA, or kCastUnknown.
inline std::int32_t FindCast(const CastTable& table, std::uint64_t type) {
  std::size_t slot = CastSlot(type);
  for (std::size_t probe = 0; probe < kCastSlots; ++probe) {
    const std::uint64_t entry = table[slot].load(std::memory_order_relaxed);
    if (entry == 0) return kCastUnknown;
    if ((entry & kCastTypeMask) == type) return static_cast<std::int16_t>(entry >> 48);
    slot = (slot + 1) & (kCastSlots - 1);
  }
  return kCastUnknown;
}

// found: the object is a T, at offset from c.
void RememberCast(CastTable& table, std::uint64_t type, bool found, std::ptrdiff_t offset);

template <class T>
T* ComponentCast(Component* c) {
  if constexpr (std::is_convertible_v<Component*, T*>) {
    return c;
  } else {
    static CastTable table{};
    // Named first: GCC 12 folds reinterpret_cast<uintptr_t>(&typeid(*c)) to the
    // static type's type_info.
    const std::type_info& info = typeid(*c);
    const auto type = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&info));
    char* const base = reinterpret_cast<char*>(c);
    if (const std::int32_t offset = FindCast(table, type); offset != kCastUnknown)
      return offset == kCastNotA ? nullptr : reinterpret_cast<T*>(base + offset);
    T* t = dynamic_cast<T*>(c);
    RememberCast(table, type, t != nullptr, t ? reinterpret_cast<char*>(t) - base : 0);
    return t;
  }
}

}  // namespace detail

}  // namespace platform
