#pragma once
// What the renderer draws from: mesh renderers, cameras and environments join
// these lists when they are enabled on an active object and leave when they
// are disabled, deactivated or destroyed, so that a frame walks only what it
// may draw and never casts components to find it. The lists live without a
// renderer (headless runs register too; it costs a push and an erase).
//
// Include only from the render module's sources.

#include <cstdint>
#include <vector>

namespace platform {

class Camera;
class Environment;
class MeshRenderer;

namespace detail {

// A component's place in a list. A copy (template instantiation) starts
// outside every list: it joins when its own object enables it.
struct RenderSlot {
  int index = -1;
  RenderSlot() = default;
  RenderSlot(const RenderSlot&) {}
  RenderSlot& operator=(const RenderSlot&) { return *this; }
};

// Items in the order they joined. Leaving is O(1): the place is cleared and
// the holes are closed on the next read, or once they are half the list.
template <class T>
class EnabledList {
 public:
  void Add(T* item, RenderSlot& slot) {
    if (slot.index >= 0) return;
    slot.index = static_cast<int>(items_.size());
    items_.push_back(item);
    slots_.push_back(&slot);
    ++version_;
  }
  void Remove(RenderSlot& slot) {
    if (slot.index < 0) return;
    items_[slot.index] = nullptr;
    slot.index = -1;
    ++holes_;
    ++version_;
    // Nobody may read the list for a long time (headless runs): holes must
    // not pile up meanwhile.
    if (holes_ > 64 && holes_ * 2 > items_.size()) Compact();
  }
  const std::vector<T*>& items() {
    if (holes_ > 0) Compact();
    return items_;
  }
  // Changes whenever an item joins or leaves.
  std::uint64_t version() const { return version_; }

 private:
  void Compact() {
    std::size_t out = 0;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (!items_[i]) continue;
      items_[out] = items_[i];
      slots_[out] = slots_[i];
      slots_[out]->index = static_cast<int>(out);
      ++out;
    }
    items_.resize(out);
    slots_.resize(out);
    holes_ = 0;
  }
  std::vector<T*> items_;
  std::vector<RenderSlot*> slots_;
  std::size_t holes_ = 0;
  std::uint64_t version_ = 0;
};

class RenderRegistry {
 public:
  static RenderRegistry& Get();

  EnabledList<MeshRenderer> renderers;
  EnabledList<Camera> cameras;
  EnabledList<Environment> environments;

  // Enabled cameras in the order of their objects' creation (then of their
  // components), which is how the scene declares them; re-sorted only when one
  // joins or leaves.
  const std::vector<Camera*>& CamerasInSceneOrder();
  // The same, sorted by ascending depth (equal depths keep scene order);
  // depths may change any frame, so this sorts on every call.
  const std::vector<Camera*>& CamerasByDepth();
  // The first enabled environment in scene order, or null.
  Environment* FirstEnvironment();

 private:
  std::vector<Camera*> sceneCameras_, depthCameras_;
  std::uint64_t camerasVersion_ = ~0ull;
  Environment* environment_ = nullptr;
  std::uint64_t environmentsVersion_ = ~0ull;
};

}  // namespace detail
}  // namespace platform
