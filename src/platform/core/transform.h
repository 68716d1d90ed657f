/*
 * Keeps the local pose as plain fields and the hierarchy as raw pointers running both ways. The
 * local accessors just read or write a field, while world values are computed on each call through
 * the parents. Public code changes links through SetParent and order through the sibling methods;
 * the friends can reach the private fields directly.
 */
#pragma once
// Position, rotation and scale of a game object, in a parent-child hierarchy.

#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class GameObject;
class Engine;
class Prefab;
namespace detail {
struct ObjectCopier;
}

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}
  // Parent and children hold this object's address, which a copy would not share.
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject* gameObject() const { return owner_; }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalPosition(const Vec3& p) { localPosition_ = p; }
  void SetLocalRotation(const Quat& q) { localRotation_ = q; }
  void SetLocalScale(const Vec3& s) { localScale_ = s; }
  Vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vec3& degrees);

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void SetPosition(const Vec3& world);
  void SetRotation(const Quat& world);
  Vec3 eulerAngles() const;
  void SetEulerAngles(const Vec3& degrees);
  // The delta runs along world axes, whatever the rotation of this object or its parents.
  void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }

  // Built from rotation alone, so scale does not change the length of these three axes.
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 TransformPoint(const Vec3& local) const;
  Vec3 InverseTransformPoint(const Vec3& world) const;

  Transform* parent() const { return parent_; }
  // Reparents; with keepWorldPose the object stays where it is in the world.
  void SetParent(Transform* parent, bool keepWorldPose = true);
  const std::vector<Transform*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  // Bounds-checked: a negative or too large index throws std::out_of_range.
  Transform* GetChild(int index) const { return children_.at(index); }
  // Order among the parent's children (drawing and hit-testing follow it).
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Finds a descendant by a slash-separated path of names ("Body/Flame").
  Transform* Find(std::string_view path) const;
  Transform* root();
  bool IsChildOf(const Transform* ancestor) const;

 private:
  friend class GameObject;
  friend class Engine;
  friend class Prefab;
  friend struct detail::ObjectCopier;
  // SetParent and Find dereference it unchecked, so it must not be null.
  GameObject* owner_;
  // Null for a root, whose local pose is then also its world pose.
  Transform* parent_ = nullptr;
  // Not owned. SetParent matches each entry with the child's parent_, and the vector's order is
  // the sibling order.
  std::vector<Transform*> children_;
  Vec3 localPosition_{0, 0, 0};
  // w comes first, so this is the identity rotation.
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};
};

}  // namespace platform
