#pragma once
// Components: the game's code attached to game objects, called by the engine.
//
// Hook order within a frame is documented in engine.h. A component is created
// with AddComponent<T>() and copied field by field when its object's template
// is instantiated (copy constructor; Ref fields into the same template are
// redirected to the copies).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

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

}  // namespace platform
