#pragma once
// Object identity and weak references.
//
// Every game object and component carries a life token. A Ref<T> keeps the
// token, not the object, so it reads as null once its target is destroyed:
// nothing is ever left pointing at freed memory across frames.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/log/assert.h"

namespace platform {

struct LifeToken {
  bool alive = true;
};

class Object {
 public:
  Object() : life_(std::make_shared<LifeToken>()) {}
  // A copy (template instantiation) is a new object with a life of its own.
  Object(const Object&) : life_(std::make_shared<LifeToken>()) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { life_->alive = false; }

  // Read in every pass of the frame: a flag in the object itself, so that the
  // check does not chase the shared token (which only references need).
  bool IsAlive() const { return !dead_; }
  const std::shared_ptr<LifeToken>& life() const { return life_; }

 protected:
  friend class Engine;
  // Marks the object dead at once; its memory is freed later by its owner.
  void MarkDead() {
    dead_ = true;
    life_->alive = false;
  }

 private:
  std::shared_ptr<LifeToken> life_;
  bool dead_ = false;
};

namespace detail {
class RefBase;
// While a template is being copied, every Ref copied into the new components is
// recorded here so that the copy can point it at the matching new object.
std::vector<RefBase*>* ActiveRefCapture();
void SetActiveRefCapture(std::vector<RefBase*>* capture);

class RefBase {
 public:
  RefBase() = default;
  RefBase(Object* target) { Assign(target); }
  RefBase(const RefBase& other) : target_(other.target_), life_(other.life_) { Capture(); }
  RefBase& operator=(const RefBase& other) {
    target_ = other.target_;
    life_ = other.life_;
    return *this;
  }
  ~RefBase() {
    if (auto* c = ActiveRefCapture()) std::erase(*c, this);
  }

  Object* RawTarget() const { return (life_ && life_->alive) ? target_ : nullptr; }
  void Assign(Object* target) {
    target_ = target;
    life_ = target ? target->life() : nullptr;
  }

 private:
  void Capture() {
    if (auto* c = ActiveRefCapture()) c->push_back(this);
  }
  Object* target_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};
}  // namespace detail

// A weak reference to a game object or component.
template <class T>
class Ref : public detail::RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(AsObject(target)) {}
  template <class U>
  Ref(const Ref<U>& other) : RefBase(AsObject(static_cast<T*>(other.get()))) {}

  T* get() const { return static_cast<T*>(RawTarget()); }
  // Reaching through a reference whose target is gone is a mistake of the
  // caller's (test it first, or hold the object): caught in debug builds.
  T* operator->() const {
    T* target = get();
    REDLINE_ASSERT(target, "a weak reference to a destroyed or missing object was dereferenced");
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  Ref& operator=(T* target) {
    Assign(AsObject(target));
    return *this;
  }

 private:
  static Object* AsObject(T* p) { return p; }
};

}  // namespace platform
