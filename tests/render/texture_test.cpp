#include "platform/render/texture.h"

#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <cstring>

namespace {

using platform::Color;
using platform::Texture;

// Pixel i, counted row by row, gets red i * 40 and fixed green, blue and alpha: pixel 1 is (40,
// 128, 255). Red wraps past 255, so pixel 7 holds 280 - 256 = 24.
std::vector<std::uint8_t> Encode(int w, int h, bool jpeg) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
  for (int i = 0; i < w * h; ++i) {
    pixels[i * 4 + 0] = static_cast<std::uint8_t>(i * 40);
    pixels[i * 4 + 1] = 128;
    pixels[i * 4 + 2] = 255;
    pixels[i * 4 + 3] = 255;
  }
  std::vector<std::uint8_t> out;
  // stb may hand over the file in several pieces, so the sink appends. It captures nothing because
  // stb takes a plain function pointer; the output vector travels through ctx.
  auto sink = [](void* ctx, void* data, int size) {
    auto* v = static_cast<std::vector<std::uint8_t>*>(ctx);
    v->insert(v->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
  };
  if (jpeg)
    stbi_write_jpg_to_func(sink, &out, w, h, 4, pixels.data(), 95);
  else
    stbi_write_png_to_func(sink, &out, w, h, 4, pixels.data(), w * 4);
  return out;
}

TEST(TextureDecode, PngAndJpegDecodeToTheirSize) {
  for (bool jpeg : {false, true}) {
    std::string error;
    auto t = Texture::FromImageBytes(Encode(5, 3, jpeg), &error);
    ASSERT_TRUE(t) << error;
    EXPECT_EQ(t->width(), 5);
    EXPECT_EQ(t->height(), 3);
    // Blue is 255 in every source pixel, so it stays within the tolerance even after JPEG's lossy
    // coding.
    EXPECT_NEAR(t->GetPixel(2, 1).b, 1.0f, 0.05f);
  }
  // PNG is lossless: the exact pixel comes back.
  auto png = Texture::FromImageBytes(Encode(5, 3, false));
  EXPECT_EQ(png->GetPixel(1, 0), Color::Rgb(40, 128, 255));
}

TEST(TextureDecode, BadOrHostileBytesFailWithAReason) {
  std::vector<std::uint8_t> png = Encode(4, 4, false);
  // A header that claims 60000 x 60000 pixels: refused before decoding.
  std::vector<std::uint8_t> bomb = png;
  const std::uint8_t huge[8] = {0, 0, 0xEA, 0x60, 0, 0, 0xEA, 0x60};
  // Byte 16 follows the 8-byte signature, the chunk length and the chunk type. Both numbers are
  // big-endian: 0xEA60 is 60000.
  std::memcpy(&bomb[16], huge, 8);  // IHDR width and height
  std::vector<std::uint8_t> truncated(png.begin(), png.begin() + png.size() / 2);
  const std::vector<std::uint8_t> bmp = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const std::vector<std::uint8_t> empty;
  struct Case {
    const char* name;
    const std::vector<std::uint8_t>& bytes;
    long cap;
  };
  // The cap counts pixels: the 4 x 4 picture has 16, so 15 refuses it and 16, tried last, lets it
  // through.
  const Case cases[] = {{"empty", empty, 4096L * 4096L},
                        {"size bomb", bomb, 4096L * 4096L},
                        {"over a small cap", png, 15},
                        {"truncated", truncated, 4096L * 4096L},
                        {"not png or jpeg", bmp, 4096L * 4096L}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(Texture::FromImageBytes(c.bytes, &error, c.cap), nullptr) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
  }
  EXPECT_NE(Texture::FromImageBytes(png, nullptr, 16), nullptr);  // the cap is inclusive
}

TEST(TextureResize, BilinearKeepsCornersAndBlendsBetween) {
  // Black on the left column, white on the right.
  Texture t(2, 1);
  t.SetPixel(0, 0, {0, 0, 0, 1});
  t.SetPixel(1, 0, {1, 1, 1, 1});
  // The expected values fit sampling at pixel centres: output x reads source (x + 0.5) * 2 / 4 -
  // 0.5, so x = 1 gives 0.25, and x = 0 gives -0.25, held at the left pixel.
  auto wide = t.ResizedBilinear(4, 1);
  EXPECT_EQ(wide->GetPixel(0, 0).r, 0.0f);
  EXPECT_EQ(wide->GetPixel(3, 0).r, 1.0f);
  EXPECT_NEAR(wide->GetPixel(1, 0).r, 0.25f, 0.01f);
  EXPECT_NEAR(wide->GetPixel(2, 0).r, 0.75f, 0.01f);
  // Same size is a copy; zero or negative sizes give one pixel, not nothing.
  auto same = t.ResizedBilinear(2, 1);
  EXPECT_EQ(same->pixels(), t.pixels());
  auto tiny = t.ResizedBilinear(0, -3);
  EXPECT_EQ(tiny->width(), 1);
  EXPECT_EQ(tiny->height(), 1);
}

TEST(TextureResize, EmptySourceGivesTransparentPicture) {
  Texture empty(0, 0);
  // There is no source pixel to sample, yet the result must still have the size asked for.
  auto r = empty.ResizedBilinear(3, 2);
  EXPECT_EQ(r->width(), 3);
  EXPECT_EQ(r->GetPixel(1, 1).a, 0.0f);
}

TEST(TexturePixels, VersionBumpsAndOutOfRangeIsSafe) {
  Texture t(2, 2);
  const auto v = t.version();
  t.SetPixel(1, 1, {1, 0, 0, 1});
  EXPECT_GT(t.version(), v);
  t.SetPixel(5, -1, {1, 1, 1, 1});                 // ignored
  EXPECT_EQ(t.GetPixel(9, 9), Color(1, 0, 0, 1));  // clamps to the edge
  t.SetPixels(std::vector<std::uint8_t>(3, 255));  // wrong size: padded, not overrun
  EXPECT_EQ(t.pixels().size(), 16u);
}

TEST(TexturePixels, CoverageTexturesReadAsWhiteAndKeepTheirFormat) {
  auto t = Texture::Alpha(2, 1, {0, 255});
  EXPECT_EQ(t->bytesPerPixel(), 1);
  EXPECT_EQ(t->GetPixel(0, 0), Color(1, 1, 1, 0));
  EXPECT_EQ(t->GetPixel(1, 0), Color(1, 1, 1, 1));
  t->SetPixel(0, 0, {0.2f, 0.4f, 0.6f, 0.5f});  // only the alpha is kept
  // A half is not exact in eight bits, hence the tolerance.
  EXPECT_NEAR(t->GetPixel(0, 0).a, 0.5f, 0.01f);
  EXPECT_EQ(t->GetPixel(0, 0).r, 1.0f);
  auto wide = t->ResizedBilinear(4, 1);
  EXPECT_EQ(wide->format(), platform::TextureFormat::Alpha8);
  EXPECT_EQ(wide->pixels().size(), 4u);
  EXPECT_EQ(wide->GetPixel(3, 0).a, 1.0f);
  t->SetPixels(std::vector<std::uint8_t>(9, 7));  // wrong size: cut to the pixel count
  EXPECT_EQ(t->pixels().size(), 2u);
}

}  // namespace

namespace {

// A texture made later runs its maker at the first read, and a fitting one
// only then; a maker whose picture does not fit leaves it clear.
TEST(TextureLater, PaintedAtTheFirstReadOnceAndOnlyIfItFits) {
  struct Case {
    const char* name;
    int w, h;  // what the maker gives
    platform::Color expect;
    int makesAfterTwoReads;
  } cases[] = {{"fits", 2, 2, platform::Color::Rgb(10, 20, 30, 255), 1},
               {"another size", 3, 2, {0, 0, 0, 0}, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int made = 0;
    auto t = Texture::Later(2, 2, platform::TextureFormat::Rgba8, [&] {
      ++made;
      std::vector<std::uint8_t> px;
      for (int i = 0; i < c.w * c.h; ++i) px.insert(px.end(), {10, 20, 30, 255});
      return std::make_shared<Texture>(c.w, c.h, std::move(px));
    });
    EXPECT_EQ(made, 0) << "nothing painted before it is needed";
    EXPECT_EQ(t->width(), 2);
    EXPECT_FALSE(t->holdsPixels());
    const platform::Color got = t->GetPixel(1, 1);
    EXPECT_EQ(got.r, c.expect.r);
    EXPECT_EQ(got.a, c.expect.a);
    t->GetPixel(0, 0);
    EXPECT_EQ(made, c.makesAfterTwoReads);
  }
}

// Once drawn and let go, it is made again like any remakeable texture.
TEST(TextureLater, LetGoAfterItsFirstDrawAndMadeAgain) {
  int made = 0;
  auto t = Texture::Later(1, 1, platform::TextureFormat::Alpha8, [&] {
    ++made;
    return Texture::Alpha(1, 1, {200});
  });
  ASSERT_TRUE(t->EnsurePixels());
  t->ReleasePixelsIfRemakeable();
  EXPECT_FALSE(t->holdsPixels());
  EXPECT_EQ(t->GetPixel(0, 0).a, platform::Color::Rgb(255, 255, 255, 200).a);
  EXPECT_EQ(made, 2);
}

}  // namespace
