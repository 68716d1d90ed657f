#pragma once
// How much of the screen under a dialog still shows through it, measured on
// the frame's UI draw lists: the lists are built with the dialog and again
// without it, the dialog's own triangles (the tail the two differ by) are
// laid over a grid of samples, and each sample keeps the share of what was
// under it that the dialog's plain-colour shapes let through (1 all of it, 0
// none). Text and pictures are left out, so only plates hide anything.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/render/ui_draw_list.h"
#include "platform/ui/rect_transform.h"

namespace car_test {

struct ShowThrough {
  int width = 0, height = 0, step = 4;
  std::vector<float> share;  // row by row, one sample per step pixels
  std::string error;         // why nothing could be measured

  // The largest share within rect (window pixels), or 1 with no sample in it.
  float MostWithin(const platform::UiRect& rect) const {
    float most = 0;
    bool any = false;
    for (int y = 0; y * step < height; ++y)
      for (int x = 0; x * step < width; ++x) {
        const float px = x * step + step * 0.5f, py = y * step + step * 0.5f;
        if (px < rect.x || px > rect.x + rect.width || py < rect.y || py > rect.y + rect.height)
          continue;
        any = true;
        most = std::max(most, share[static_cast<std::size_t>(y * Columns() + x)]);
      }
    return any ? most : 1;
  }
  int Columns() const { return (width + step - 1) / step; }
};

inline ShowThrough MeasureShowThrough(platform::GameObject& dialog, int width, int height) {
  ShowThrough out;
  out.width = width;
  out.height = height;
  const std::vector<platform::UiDrawList> with = platform::BuildOverlays(width, height);
  dialog.SetActive(false);
  const std::vector<platform::UiDrawList> without = platform::BuildOverlays(width, height);
  dialog.SetActive(true);
  platform::BuildOverlays(width, height);
  if (with.size() != without.size()) {
    out.error = "the dialog changes the number of draw lists";
    return out;
  }
  int list = -1;
  for (std::size_t i = 0; i < with.size(); ++i)
    if (with[i].indices.size() != without[i].indices.size()) {
      if (list >= 0) {
        out.error = "the dialog draws into more than one list";
        return out;
      }
      list = static_cast<int>(i);
    }
  if (list < 0) {
    out.error = "the dialog draws nothing";
    return out;
  }
  const platform::UiDrawList& a = with[static_cast<std::size_t>(list)];
  const platform::UiDrawList& b = without[static_cast<std::size_t>(list)];
  for (std::size_t v = 0; v < b.vertices.size(); ++v)
    if (v >= a.vertices.size() || a.vertices[v].x != b.vertices[v].x ||
        a.vertices[v].y != b.vertices[v].y || a.vertices[v].rgba != b.vertices[v].rgba) {
      out.error = "something of its canvas is drawn over the dialog";
      return out;
    }
  const std::uint32_t first = static_cast<std::uint32_t>(b.indices.size());

  const int cols = out.Columns(), rows = (height + out.step - 1) / out.step;
  out.share.assign(static_cast<std::size_t>(cols * rows), 1.0f);
  auto edge = [](const platform::UiVertex& p, const platform::UiVertex& q, float x, float y) {
    return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
  };
  for (const platform::UiDrawBatch& batch : a.batches) {
    if (batch.texture) continue;  // text and pictures
    const std::uint32_t end = batch.firstIndex + batch.indexCount;
    const auto count = static_cast<std::uint32_t>(a.indices.size());
    for (std::uint32_t i = std::max(batch.firstIndex, first); i + 2 < std::min(end, count);
         i += 3) {
      const platform::UiVertex& p0 = a.vertices[a.indices[i]];
      const platform::UiVertex& p1 = a.vertices[a.indices[i + 1]];
      const platform::UiVertex& p2 = a.vertices[a.indices[i + 2]];
      const float alpha =
          static_cast<float>(std::min({p0.rgba >> 24, p1.rgba >> 24, p2.rgba >> 24})) / 255.0f;
      if (alpha <= 0) continue;
      float x0 = std::min({p0.x, p1.x, p2.x}), x1 = std::max({p0.x, p1.x, p2.x});
      float y0 = std::min({p0.y, p1.y, p2.y}), y1 = std::max({p0.y, p1.y, p2.y});
      if (batch.clip.z > 0) {
        x0 = std::max(x0, batch.clip.x);
        y0 = std::max(y0, batch.clip.y);
        x1 = std::min(x1, batch.clip.x + batch.clip.z);
        y1 = std::min(y1, batch.clip.y + batch.clip.w);
      }
      const float area = edge(p0, p1, p2.x, p2.y);
      if (area == 0) continue;
      for (int sy = std::max(0, static_cast<int>(y0 / out.step)); sy < rows && sy * out.step <= y1;
           ++sy)
        for (int sx = std::max(0, static_cast<int>(x0 / out.step));
             sx < cols && sx * out.step <= x1; ++sx) {
          const float x = sx * out.step + out.step * 0.5f, y = sy * out.step + out.step * 0.5f;
          if (x < x0 || x > x1 || y < y0 || y > y1) continue;
          const float e0 = edge(p0, p1, x, y), e1 = edge(p1, p2, x, y), e2 = edge(p2, p0, x, y);
          const bool inside =
              area > 0 ? (e0 >= 0 && e1 >= 0 && e2 >= 0) : (e0 <= 0 && e1 <= 0 && e2 <= 0);
          if (inside) out.share[static_cast<std::size_t>(sy * cols + sx)] *= 1 - alpha;
        }
    }
  }
  return out;
}

}  // namespace car_test
