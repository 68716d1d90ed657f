/*
 * Gathers quads into one vertex and index array per list, split into batches that each use one
 * texture and one clip. AddRect goes through AddQuad, which opens a batch or extends the last.
 * Overlays sit in a process-wide registry; BuildOverlays runs their fills in order and returns
 * lists that its next call overwrites.
 */
#include "platform/render/ui_draw_list.h"

#include <algorithm>
#include <map>

namespace platform {

void UiDrawList::AddQuad(const Vec2 corners[4], const Vec2 uvs[4], std::uint32_t rgba,
                         const Texture* texture, const Vec4& clip) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (int i = 0; i < 4; ++i)
    vertices.push_back({corners[i].x, corners[i].y, uvs[i].x, uvs[i].y, rgba});
  // Only the last batch is compared, so textures A, B, A give three batches and the draw order is
  // kept.
  if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
    UiDrawBatch b;
    b.texture = texture;
    b.firstIndex = static_cast<std::uint32_t>(indices.size());
    b.clip = clip;
    batches.push_back(b);
  }
  // Indices count from the start of the list: with 4 vertices present, the next quad adds 4, 5, 6,
  // 4, 6, 7.
  for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + k);
  batches.back().indexCount += 6;
}

void UiDrawList::AddRect(float x, float y, float w, float h, std::uint32_t rgba,
                         const Texture* texture, const Vec4& uv) {
  const Vec2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
  AddQuad(corners, uvs, rgba, texture);
}

// Adding 0.5 before the truncating cast rounds to nearest: 0.5 becomes 128, so (1, 0.5, 0, 1)
// packs to 0xFF0080FF.
std::uint32_t PackColor(const Color& c) {
  const auto byte = [](float v) {
    return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

namespace {
struct OverlayRegistry {
  // Keyed by (order, id): equal orders draw in the order they were added.
  std::map<std::pair<int, int>, Overlay> overlays;
  std::vector<UiDrawList> lists;
  int nextId = 1;
};
OverlayRegistry& Registry() {
  static OverlayRegistry r;
  return r;
}
}  // namespace

int AddOverlay(Overlay overlay) {
  auto& r = Registry();
  const int id = r.nextId++;
  r.overlays.emplace(std::make_pair(overlay.order, id), std::move(overlay));
  return id;
}

void RemoveOverlay(int id) {
  auto& r = Registry();
  // The caller has no order to look up by, so the id is found by a scan; an unknown id changes
  // nothing.
  for (auto it = r.overlays.begin(); it != r.overlays.end(); ++it) {
    if (it->first.second == id) {
      r.overlays.erase(it);
      return;
    }
  }
}

const std::vector<UiDrawList>& BuildOverlays(int screenWidth, int screenHeight) {
  auto& r = Registry();
  // A fill may add or remove overlays; work from a copy of the current set.
  std::vector<std::function<void(UiDrawList&, int, int)>> fills;
  fills.reserve(r.overlays.size());
  for (auto& [key, o] : r.overlays)
    if (o.fill) fills.push_back(o.fill);
  // Lists keep their capacity from frame to frame.
  r.lists.resize(fills.size());
  for (std::size_t i = 0; i < fills.size(); ++i) {
    r.lists[i].Clear();
    fills[i](r.lists[i], screenWidth, screenHeight);
  }
  return r.lists;
}

}  // namespace platform
