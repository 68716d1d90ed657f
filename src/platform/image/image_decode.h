#pragma once
// Decoding untrusted PNG and JPEG bytes to RGBA pixels, and shrinking them.
// Nothing here touches the GPU or a shared registry, so the worker thread may
// call it (platform/work/worker.h); a texture is made from the result on the
// main thread.
//
//   platform::DecodedImage image;
//   std::string why;
//   if (platform::DecodeImage(bytes, 2048L * 2048L, &image, &why))
//     image = platform::ShrinkImage(image, 256, 256);

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

enum class ImageType { Unknown, Png, Jpeg };

// Which of the two formats the bytes start like (the file signature only).
ImageType SniffImageType(std::span<const std::uint8_t> bytes);

// Width and height as the header states them, read by this code rather than
// the decoder, so a header that asks for more than any cap is refused for its
// size. False, with the reason in *error, when the header cannot be read.
bool ReadImageSize(std::span<const std::uint8_t> bytes, int* width, int* height,
                   std::string* error = nullptr);

struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width x height x 4, top row first
};

// Largest side any decode accepts; keeps width x height x 4 in range.
inline constexpr int kMaxImageSide = 16384;

// PNG or JPEG to RGBA. The header's size is checked against maxPixels
// (width x height) and kMaxImageSide before anything is decoded; false with
// the reason in *error on failure.
bool DecodeImage(std::span<const std::uint8_t> bytes, long maxPixels, DecodedImage* out,
                 std::string* error = nullptr);

// The largest size of the same proportions that fits inside maxWidth x
// maxHeight and holds at most maxPixels; never larger than width x height,
// never below 1 x 1.
struct ImageSize {
  int width = 0;
  int height = 0;
  bool operator==(const ImageSize&) const = default;
};
ImageSize FitInside(int width, int height, double maxWidth, double maxHeight,
                    double maxPixels = 1e18);

// A copy averaged down to width x height (each no larger than the source's);
// the source itself when the size is the same.
DecodedImage ShrinkImage(DecodedImage image, int width, int height);

}  // namespace platform
