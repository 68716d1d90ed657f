/*
 * Checks the software painter by drawing into small canvases and reading single pixels back. Each
 * test owns its painters, so nothing carries over from one to the next. Coverage is read from the
 * alpha channel, with thresholds or tolerances where edges or blends need not be exact. The shapes
 * and blends come first, then the icons, which are drawn from those calls' canvas into a fixed
 * square, and last the hand-over of the pixels to a texture.
 */
#include "content/kit/painter.h"

#include <gtest/gtest.h>

#include "platform/render/texture.h"

namespace {

using namespace content;

const Color kRed = Color::Rgb(255, 0, 0);

TEST(Painter, RoundedRectFillsInsideAndLeavesCornersClear) {
  Painter p(40, 40);
  p.FillRoundedRect(0, 0, 40, 40, 12, kRed);
  EXPECT_EQ(p.GetPixel(20, 20), kRed);
  EXPECT_EQ(p.GetPixel(0, 0).a, 0.0f);
  EXPECT_EQ(p.GetPixel(39, 39).a, 0.0f);
  EXPECT_EQ(p.GetPixel(20, 0), kRed);
  // The rounded edge is anti-aliased: some pixels are partly covered.
  bool partial = false;
  // Walks the corner's diagonal. With radius 12 the arc crosses it 12 - 12/√2, about 3.5 pixels
  // in, so the pixel at (3, 3) is the one the edge cuts through.
  for (int i = 0; i < 12; ++i) {
    const float a = p.GetPixel(i, i).a;
    partial |= a > 0.05f && a < 0.95f;
  }
  EXPECT_TRUE(partial);
}

TEST(Painter, RingSweepPaintsAGaugeClockwiseFromTheTop) {
  Painter p(100, 100);
  p.FillRing(50, 50, 40, 30, kRed, 0, 90);  // a quarter: top to right
  struct Probe {
    int x, y;
    bool painted;
  };
  // The diagonal probes lie about 35 from the centre, between the radii 30 and 40, so only the
  // sweep can decide whether they are painted.
  const Probe probes[] = {{50 + 25, 50 - 25, true},   // top right, on the ring
                          {50 - 25, 50 - 25, false},  // top left
                          {50 + 25, 50 + 25, false},  // bottom right
                          {50, 50, false},            // the hole
                          {50, 15, true}};            // right at the start
  for (const Probe& pr : probes)
    EXPECT_EQ(p.GetPixel(pr.x, pr.y).a > 0.5f, pr.painted) << pr.x << "," << pr.y;
}

TEST(Painter, GradientRunsFromOneColourToTheOther) {
  Painter p(10, 100);
  p.FillGradient(0, 0, 10, 100, Color::Rgb(0, 0, 0), Color::Rgb(255, 255, 255));
  EXPECT_LT(p.GetPixel(5, 0).r, 0.02f);
  EXPECT_GT(p.GetPixel(5, 99).r, 0.98f);
  EXPECT_NEAR(p.GetPixel(5, 50).r, 0.5f, 0.02f);
}

TEST(Painter, BlendingOverTransparencyKeepsTheColour) {
  Painter p(4, 4);
  // Straight alpha is expected: a premultiplied result would read 0.5 red here instead of 1.
  p.FillRect(0, 0, 4, 4, {1, 0, 0, 0.5f});
  const Color c = p.GetPixel(1, 1);
  EXPECT_NEAR(c.r, 1.0f, 0.01f);  // no darkening from the clear black under it
  EXPECT_NEAR(c.a, 0.5f, 0.01f);
  p.FillRect(0, 0, 4, 4, {0, 0, 1, 1});
  EXPECT_EQ(p.GetPixel(1, 1), Color::Rgb(0, 0, 255));
}

TEST(Painter, IconsPaintInsideTheirSquareOnly) {
  using Icon = std::function<void(Painter&)>;
  const Icon icons[] = {
      [](Painter& p) { p.IconArrow(16, 16, 32, Direction::Left, kRed); },
      [](Painter& p) { p.IconArrow(16, 16, 32, Direction::Up, kRed); },
      [](Painter& p) { p.IconPause(16, 16, 32, kRed); },
      [](Painter& p) { p.IconCamera(16, 16, 32, kRed); },
      [](Painter& p) { p.IconLock(16, 16, 32, kRed); },
      [](Painter& p) { p.IconCoin(16, 16, 32, kRed, Color::Rgb(255, 220, 0)); },
      [](Painter& p) { p.IconNitro(16, 16, 32, kRed); },
  };
  int index = 0;
  for (const Icon& draw : icons) {
    Painter p(64, 64);
    draw(p);
    int inside = 0, outside = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        // The square covers pixels 16 to 47; the bounds 15 to 48 allow one pixel of soft edge on
        // each side.
        if (p.GetPixel(x, y).a == 0) continue;
        (x >= 15 && x <= 48 && y >= 15 && y <= 48 ? inside : outside)++;
      }
    EXPECT_GT(inside, 60) << "icon " << index;
    EXPECT_EQ(outside, 0) << "icon " << index;
    ++index;
  }
}

TEST(Painter, LeftAndRightArrowsAreMirrorImages) {
  Painter left(32, 32), right(32, 32);
  left.IconArrow(0, 0, 32, Direction::Left, kRed);
  right.IconArrow(0, 0, 32, Direction::Right, kRed);
  // Column x mirrors to 31 - x, so the outermost columns 0 and 31 are compared with each other.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x)
      ASSERT_NEAR(left.GetPixel(x, y).a, right.GetPixel(31 - x, y).a, 0.02f) << x << "," << y;
  EXPECT_GT(right.GetPixel(26, 16).a, 0.5f);  // the head is on the right
}

TEST(Painter, TextureCarriesThePixels) {
  Painter p(8, 4, kRed);
  auto t = p.ToTexture();
  EXPECT_EQ(t->width(), 8);
  EXPECT_EQ(t->height(), 4);
  EXPECT_EQ(t->GetPixel(7, 3), kRed);
}

}  // namespace
