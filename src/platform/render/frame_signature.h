#pragma once
// A fingerprint of what a frame's picture is made of: cameras, the renderers
// they see with their meshes and materials, the environment and the overlay
// geometry. Two frames with the same fingerprint look the same, so a window
// can keep showing the last one (a menu nobody touches costs no drawing).

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class Camera;
class Material;
class Texture;
struct EnvironmentSettings;
struct UiDrawList;

class FrameHash {
 public:
  void Add(const void* data, std::size_t size);
  template <class T>
  requires std::is_trivially_copyable_v<T>
  void Add(const T& value) { Add(&value, sizeof value); }
  void Add(const Texture* texture);  // identity and pixel version
  std::uint64_t value() const { return h_; }

 private:
  std::uint64_t h_ = 0xcbf29ce484222325ull;
};

void AddCamera(FrameHash& hash, const Camera& camera, const Mat4& view, const Mat4& projection);
void AddEnvironment(FrameHash& hash, const EnvironmentSettings& settings);
void AddOverlays(FrameHash& hash, const std::vector<UiDrawList>& lists);

}  // namespace platform
