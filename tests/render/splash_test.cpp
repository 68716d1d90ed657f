// The boot picture: drawn from rectangles alone, it must look like something
// (a measure of "painted" is a handful of colours) and stay inside any buffer.
#include "platform/window/splash.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using namespace platform;

std::vector<std::uint32_t> Painted(int w, int h, const std::string& title) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(w) * h, 0);
  splash::Paint(splash::Layout(w, h, title), reinterpret_cast<std::uint8_t*>(pixels.data()), w, h,
                w * 4);
  return pixels;
}

TEST(Splash, HasTheTitleTheBarAndManyColours) {
  const int w = 1280, h = 720;
  const auto pixels = Painted(w, h, "Redline");
  const std::set<std::uint32_t> colours(pixels.begin(), pixels.end());
  EXPECT_GE(colours.size(), 8u);
  EXPECT_EQ(colours.count(0), 0u) << "every pixel is covered";

  // Letters (near white) in the upper half only; the bar's last segment is red.
  int letterPixels = 0, letterPixelsBelow = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = pixels[static_cast<std::size_t>(y) * w + x];
      if (((p >> 16) & 0xff) > 230 && ((p >> 8) & 0xff) > 230)
        ++(y < h / 2 ? letterPixels : letterPixelsBelow);
    }
  EXPECT_GT(letterPixels, 1000);
  EXPECT_EQ(letterPixelsBelow, 0);
  bool redEnd = false;
  for (int x = w * 4 / 5 - 8; x >= w / 2 && !redEnd; --x) {
    const std::uint32_t p = pixels[static_cast<std::size_t>(h * 3 / 5 + 2) * w + x];
    redEnd = ((p >> 16) & 0xff) > 200 && ((p >> 8) & 0xff) < 60;
  }
  EXPECT_TRUE(redEnd);
}

TEST(Splash, OddSizesAndTitlesStayInBounds) {
  // The buffers are exact: a write outside them is caught by the sanitiser build.
  struct Case {
    int w, h;
    const char* title;
  };
  for (const Case& c :
       {Case{1, 1, "Redline"}, Case{3, 200, "Redline"}, Case{200, 3, "Redline"}, Case{640, 360, ""},
        Case{640, 360, "A very long title for a narrow window"}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + c.title);
    const auto pixels = Painted(c.w, c.h, c.title);
    EXPECT_NE(pixels.front(), 0u);
  }
  EXPECT_TRUE(splash::Layout(0, 720, "Redline").empty());
  // Characters with no glyph leave the title blank rather than drawing junk.
  const auto blank = Painted(320, 180, "?? ~~");
  for (std::uint32_t p : blank) ASSERT_FALSE(((p >> 16) & 0xff) > 230 && ((p >> 8) & 0xff) > 230);
}

}  // namespace
