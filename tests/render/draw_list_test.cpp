/*
 * Checks how quads are gathered into batches, how a colour is packed for a vertex, and how
 * overlays are ordered and removed. No window is opened: the tests read the lists' vertices,
 * indices and batches directly. Overlays are registered outside any one list and outlast a build,
 * so the last test counts those already there and removes its own.
 */
#include <gtest/gtest.h>

#include "platform/render/texture.h"
#include "platform/render/ui_draw_list.h"

namespace {

using namespace platform;

TEST(UiDrawList, QuadsShareBatchesUntilTextureOrClipChanges) {
  Texture a(1, 1), b(1, 1);
  UiDrawList list;
  list.AddRect(0, 0, 10, 10, 0xFFFFFFFFu, &a);
  list.AddRect(10, 0, 10, 10, 0xFFFFFFFFu, &a);
  list.AddRect(0, 10, 10, 10, 0xFFFFFFFFu, &b);
  const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  list.AddQuad(corners, uvs, 0xFFFFFFFFu, &b, {0, 0, 5, 5});
  ASSERT_EQ(list.batches.size(), 3u);
  // Two quads of six indices each share the first batch, so the next starts at index 12. The third
  // batch keeps texture b and is split off by its clip alone.
  EXPECT_EQ(list.batches[0].indexCount, 12u);
  EXPECT_EQ(list.batches[1].firstIndex, 12u);
  EXPECT_EQ(list.batches[2].clip, Vec4(0, 0, 5, 5));
  // Indices of each quad point at its own four vertices.
  EXPECT_EQ(list.indices[6], 4u);
  EXPECT_EQ(list.vertices.size(), 16u);
}

TEST(UiDrawList, PackColorIsRgbaInMemoryOrderAndClamps) {
  const std::uint32_t c = PackColor({1, 0.5f, 0, 2});
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&c);
  EXPECT_EQ(bytes[0], 255);
  // 0.5 x 255 is 127.5, which rounds up to 128.
  EXPECT_EQ(bytes[1], 128);
  EXPECT_EQ(bytes[2], 0);
  EXPECT_EQ(bytes[3], 255);
  EXPECT_EQ(PackColor({-1, -1, -1, -1}), 0u);
}

TEST(Overlays, FillInOrderAndCanBeRemovedEvenFromAFill) {
  // The immediate-mode pass keeps its overlay for the process once installed.
  const std::size_t others = BuildOverlays(640, 360).size();
  std::vector<int> calls;
  int second = 0;
  const int first = AddOverlay({5, [&](UiDrawList&, int, int) { calls.push_back(5); }});
  const int early = AddOverlay({-1, [&](UiDrawList& l, int w, int h) {
                                  calls.push_back(-1);
                                  l.AddRect(0, 0, float(w), float(h), 0xFFu);
                                  RemoveOverlay(second);  // the pass in progress is not disturbed
                                }});
  // Added last with an order equal to the first overlay's, it is filled after it. The fill above
  // captures this id by reference, so it must be assigned before the first build.
  second = AddOverlay({5, [&](UiDrawList&, int, int) { calls.push_back(6); }});
  const auto& lists = BuildOverlays(640, 360);
  EXPECT_EQ(calls, (std::vector<int>{-1, 5, 6}));
  ASSERT_EQ(lists.size(), others + 3);
  EXPECT_EQ(lists[0].vertices[2].x, 640.0f);
  calls.clear();
  EXPECT_EQ(BuildOverlays(640, 360).size(), others + 2);
  EXPECT_EQ(calls, (std::vector<int>{-1, 5}));
  RemoveOverlay(first);
  RemoveOverlay(early);
  EXPECT_EQ(BuildOverlays(640, 360).size(), others);
}

}  // namespace
