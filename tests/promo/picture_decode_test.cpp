// The picture decoder the feed uses: every PNG layout a file may have decodes
// (the size check made before decoding agrees with the decoder), JPEG sizes
// are read from their frame header, and shrinking keeps proportions and
// never enlarges.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/image/image_decode.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the most significant byte first, as PNG lengths, PNG sizes and the zlib checksum need:
// 300 (0x12C) becomes 00 00 01 2C. The shifts run 24, 16, 8, 0.
void Put32(Bytes& b, std::uint32_t v) {
  for (int i = 3; i >= 0; --i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
// The length field counts the data alone, not the four type letters or the trailing CRC. `type`
// must have at least four characters, since exactly four are copied.
void Chunk(Bytes& png, const char* type, const Bytes& data) {
  Put32(png, static_cast<std::uint32_t>(data.size()));
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  Put32(png, 0);  // the decoder does not check the CRC
}

// A PNG of zero pixels in the given layout, its data in stored (uncompressed)
// zlib blocks, so the data is exactly what the layout implies.
Bytes Png(int w, int h, int depth, int colour, bool interlaced) {
  // Samples per pixel, indexed by PNG colour type. Types 1 and 5 do not exist, so their zeros only
  // keep the later entries in place.
  const int channels[] = {1, 0, 3, 1, 2, 0, 4};
  const std::uint64_t bpp = std::uint64_t(channels[colour]) * depth;
  auto rows = [&](std::uint64_t pw, std::uint64_t ph) {
    // Each row is one filter byte plus its pixels rounded up to whole bytes: 9 pixels of 1 bit
    // take (9 + 7) / 8 = 2 bytes, so 3 with the filter. An empty interlace pass has no rows and so
    // no filter bytes either.
    return pw && ph ? ph * (1 + (pw * bpp + 7) / 8) : 0;
  };
  std::uint64_t raw = 0;
  if (!interlaced) {
    raw = rows(w, h);
  } else {
    // Start and step of the seven Adam7 passes. For 5x3, pass 1 starts at column 4 and holds (5 -
    // 4 + 7) / 8 = 1 pixel, while pass 2 starts at row 4 and is empty.
    const int x0[7] = {0, 4, 0, 2, 0, 1, 0}, dx[7] = {8, 8, 4, 4, 2, 2, 1};
    const int y0[7] = {0, 0, 4, 0, 2, 0, 1}, dy[7] = {8, 8, 8, 4, 4, 2, 2};
    for (int p = 0; p < 7; ++p)
      raw += rows(w > x0[p] ? (w - x0[p] + dx[p] - 1) / dx[p] : 0,
                  h > y0[p] ? (h - y0[p] + dy[p] - 1) / dy[p] : 0);
  }
  Bytes z = {0x78, 0x01};
  // A stored block holds at most 65535 bytes, so longer data is split. The size test forces one
  // block through when `raw` is 0, as for the 0x5 picture, because the stream still needs a final
  // block.
  for (std::uint64_t left = raw; left > 0 || z.size() == 2;) {
    const std::uint16_t n = static_cast<std::uint16_t>(std::min<std::uint64_t>(left, 65535));
    left -= n;
    // `left` is already reduced, so the final-block bit is set on the last block only. The length
    // and its complement follow low byte first, unlike the numbers Put32 writes.
    z.push_back(left == 0 ? 1 : 0);
    z.push_back(n & 0xff);
    z.push_back(n >> 8);
    z.push_back(~n & 0xff);
    z.push_back((~n >> 8) & 0xff);
    z.insert(z.end(), n, 0);  // filter "none", pixels zero
  }
  Put32(z, 1 + ((std::uint32_t(raw % 65521)) << 16));  // adler32 of zeros: a = 1, b = n
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes ihdr;
  Put32(ihdr, w);
  Put32(ihdr, h);
  ihdr.insert(ihdr.end(),
              {std::uint8_t(depth), std::uint8_t(colour), 0, 0, std::uint8_t(interlaced ? 1 : 0)});
  Chunk(png, "IHDR", ihdr);
  // The palette has to come before the image data. All pixels are index 0, so sixteen entries do
  // even at depth 8.
  if (colour == 3) Chunk(png, "PLTE", Bytes(3 * 16, 0x80));
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", {});
  return png;
}

TEST(PictureDecode, EveryPngLayoutDecodes) {
  struct Layout {
    int colour;
    std::vector<int> depths;
  };
  // The depths PNG allows for each colour type: 15 layouts, each plain and interlaced in four
  // sizes, make 120 pictures. The 1x1 size leaves six of the seven passes empty.
  const Layout layouts[] = {
      {0, {1, 2, 4, 8, 16}}, {2, {8, 16}}, {3, {1, 2, 4, 8}}, {4, {8, 16}}, {6, {8, 16}}};
  for (const Layout& l : layouts)
    for (int depth : l.depths)
      for (bool interlaced : {false, true})
        for (auto [w, h] : {std::pair{1, 1}, {5, 3}, {9, 17}, {300, 2}}) {
          const std::string name = "colour " + std::to_string(l.colour) + ", depth " +
                                   std::to_string(depth) + (interlaced ? ", interlaced " : ", ") +
                                   std::to_string(w) + "x" + std::to_string(h);
          platform::DecodedImage image;
          std::string error;
          ASSERT_TRUE(platform::DecodeImage(Png(w, h, depth, l.colour, interlaced), 1 << 20, &image,
                                            &error))
              << name << ": " << error;
          EXPECT_EQ(image.width, w) << name;
          EXPECT_EQ(image.height, h) << name;
          // The output has four bytes per pixel whatever the source layout, so 300x2 gives 2400
          // even from 1-bit grey.
          EXPECT_EQ(image.rgba.size(), std::size_t(w) * h * 4) << name;
        }
}

TEST(PictureDecode, HeadersAreReadForTheirSizeAndRefusedWithAReason) {
  // The reader has to step over APP0 by its length, 4 with the length field itself, to reach the
  // frame. There 01 2C is the height 300 and 00 C8 the width 200.
  Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x04, 0x00, 0x00,  // SOI, APP0 of 2 bytes
                0xFF, 0xC2, 0x00, 0x0B, 0x08, 0x01, 0x2C, 0x00, 0xC8, 0x01, 0x01, 0x11, 0x00};
  int w = 0, h = 0;
  ASSERT_TRUE(platform::ReadImageSize(jpeg, &w, &h));
  EXPECT_EQ(w, 200);
  EXPECT_EQ(h, 300) << "progressive frame: height first";
  // Cutting this at 20 bytes keeps the signature (8), the chunk length and type (8) and the width
  // (4), but loses the height.
  const Bytes whole = Png(1, 1, 8, 6, false);
  struct Case {
    const char* name;
    Bytes bytes;
    const char* why;
  };
  const Case cases[] = {
      {"a web page", Bytes{'<', 'h', 't', 'm', 'l', '>', ' ', ' ', ' '}, "neither PNG nor JPEG"},
      {"a PNG cut in its header", Bytes(whole.begin(), whole.begin() + 20), "cut"},
      {"a JPEG with no frame", Bytes{0xFF, 0xD8, 0xFF, 0xD9}, "no size"},
      {"a PNG of no pixels", Png(0, 5, 8, 6, false), "no pixels"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(platform::ReadImageSize(c.bytes, &w, &h, &error)) << c.name;
    // The reason is checked too, so a refusal on other grounds fails the test.
    EXPECT_NE(error.find(c.why), std::string::npos) << c.name << ": " << error;
  }
}

TEST(PictureDecode, ShrinkingKeepsProportionsAndNeverEnlarges) {
  EXPECT_EQ(platform::FitInside(2048, 1024, 512, 512), (platform::ImageSize{512, 256}));
  EXPECT_EQ(platform::FitInside(100, 50, 4000, 4000), (platform::ImageSize{100, 50}));
  // The fifth argument caps the pixel count: the 4000 box would leave the picture alone, but 128 *
  // 128 pixels forces both sides down by 16.
  EXPECT_EQ(platform::FitInside(2048, 2048, 4000, 4000, 128 * 128),
            (platform::ImageSize{128, 128}));
  EXPECT_EQ(platform::FitInside(5000, 1, 10, 10), (platform::ImageSize{10, 1})) << "never below 1";

  platform::DecodedImage image{4, 2, {}};
  for (int i = 0; i < 8; ++i)
    image.rgba.insert(image.rgba.end(), {std::uint8_t(i * 30), 0, 0, 255});
  const platform::DecodedImage half = platform::ShrinkImage(image, 2, 1);
  ASSERT_EQ(half.rgba.size(), 8u);
  // Each pixel averages the block it covers: (0, 30, 120, 150) and (60, 90, 180, 210).
  EXPECT_EQ(half.rgba[0], 75);
  // Index 4 is the second pixel's red: (60 + 90 + 180 + 210) / 4 = 135.
  EXPECT_EQ(half.rgba[4], 135);
  EXPECT_EQ(platform::ShrinkImage(image, 40, 20).width, 4) << "not enlarged";
}

}  // namespace
