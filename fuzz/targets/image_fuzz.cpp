// Pictures from the promotion feed: any bytes are either a header size and a
// decode within the cap, or refused with a reason; shrinking what was decoded
// gives the size asked for. Never a crash, never more pixels than the cap.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/image/image_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr long kCap = 64 * 64;
  const std::span<const std::uint8_t> bytes(data, size);
  int w = 0, h = 0;
  std::string error;
  const bool sized = platform::ReadImageSize(bytes, &w, &h, &error);
  if (!sized && error.empty()) std::abort();  // a refusal says why
  if (sized && (w <= 0 || h <= 0)) std::abort();
  platform::DecodedImage image;
  error.clear();
  if (platform::DecodeImage(bytes, kCap, &image, &error)) {
    if (!sized || image.width != w || image.height != h) std::abort();
    if (static_cast<long>(image.width) * image.height > kCap) std::abort();
    if (image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4) std::abort();
    const platform::ImageSize half =
        platform::FitInside(image.width, image.height, image.width / 2.0, image.height / 2.0);
    if (half.width < 1 || half.height < 1 || half.width > image.width || half.height > image.height)
      std::abort();
    const platform::DecodedImage small = platform::ShrinkImage(image, half.width, half.height);
    if (small.width != half.width || small.height != half.height ||
        small.rgba.size() != static_cast<std::size_t>(small.width) * small.height * 4)
      std::abort();
  } else if (error.empty()) {
    std::abort();
  }
  return 0;
}
