#pragma once
// Two-dimensional drawing on top of the 3D frame: the retained UI toolkit and
// any other overlay fill a draw list each frame; the renderer draws the lists
// in order. Coordinates are window pixels, origin at the top left, y down.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class Texture;

struct UiVertex {
  float x, y;
  float u, v;
  std::uint32_t rgba;  // 0xAABBGGRR (bytes r, g, b, a in memory order)
};

struct UiDrawBatch {
  const Texture* texture = nullptr;  // null: plain colour
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
  // Scissor rectangle in window pixels (x, y, w, h); w <= 0 means none.
  Vec4 clip{0, 0, 0, 0};
};

struct UiDrawList {
  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<UiDrawBatch> batches;

  void Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
  }
  // Appends a quad (corners clockwise from the top left) with its texture;
  // consecutive quads of one texture and clip share a batch.
  void AddQuad(const Vec2 corners[4], const Vec2 uvs[4], std::uint32_t rgba, const Texture* texture,
               const Vec4& clip = {0, 0, 0, 0});
  void AddRect(float x, float y, float w, float h, std::uint32_t rgba,
               const Texture* texture = nullptr, const Vec4& uv = {0, 0, 1, 1});
};

std::uint32_t PackColor(const Color& c);

// Overlays are drawn after every camera, by ascending order (UI canvases use
// their sort order; the immediate-mode pass draws last).
struct Overlay {
  int order = 0;
  std::function<void(UiDrawList&, int screenWidth, int screenHeight)> fill;
};
int AddOverlay(Overlay overlay);  // returns an id
void RemoveOverlay(int id);
// All overlays' lists for this frame, filled in order (the renderer calls it).
const std::vector<UiDrawList>& BuildOverlays(int screenWidth, int screenHeight);

}  // namespace platform
