/*
 * Recognises PNG and JPEG data, decodes it to RGBA through stb_image, and makes smaller copies of
 * the result. DecodeImage puts its checks in order of cost: the length, the size stated in the
 * header, for a PNG a trial inflate into a buffer of known size, and then the decoder itself. The
 * byte readers do not check bounds, so the functions calling them test the length. FitInside and
 * ShrinkImage stand apart from decoding: one works out a size within limits, the other averages
 * pixels down to a given size.
 */
#include "platform/image/image_decode.h"

#include <stb_image.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {

namespace {

// Returns false so that a check can report and leave in one statement; error may be null.
bool Fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

// Needs four bytes from at on. Each byte is widened before its shift, since a plain int could
// overflow at 24 bits.
std::uint32_t Big32(std::span<const std::uint8_t> b, std::size_t at) {
  return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) |
         (std::uint32_t(b[at + 2]) << 8) | std::uint32_t(b[at + 3]);
}
int Big16(std::span<const std::uint8_t> b, std::size_t at) {
  return (int(b[at]) << 8) | int(b[at + 1]);
}

// The size goes out as long long because a PNG side is an unsigned 32-bit number that could turn
// negative in an int. ReadImageSize clamps it later.
bool PngSize(std::span<const std::uint8_t> b, long long* w, long long* h, std::string* error) {
  // The signature, then the IHDR chunk: length 13, "IHDR", width, height.
  if (b.size() < 24 || Big32(b, 8) != 13 || b[12] != 'I' || b[13] != 'H' || b[14] != 'D' ||
      b[15] != 'R')
    return Fail(error, "the PNG header is cut or has no IHDR chunk first");
  *w = Big32(b, 16);
  *h = Big32(b, 20);
  return true;
}

bool JpegSize(std::span<const std::uint8_t> b, long long* w, long long* h, std::string* error) {
  std::size_t at = 2;  // past the start-of-image marker
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return Fail(error, "the JPEG header has a broken marker");
    const std::uint8_t marker = b[at + 1];
    // Moves on by one byte, so the second 0xFF is tried as the start of the marker.
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    const int length = Big16(b, at + 2);
    if (length < 2) return Fail(error, "the JPEG header has a broken segment");
    // Start-of-frame markers; C4, C8 and CC share the range but are not frames.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
      // After marker and length come one byte of precision, then height and width of two bytes
      // each, which makes 9 bytes from at. The length counts itself but not the marker, hence at
      // least 7.
      if (at + 9 > b.size() || length < 7) break;
      *h = Big16(b, at + 5);
      *w = Big16(b, at + 7);
      return true;
    }
    // Compressed data follows the start of the scan, so there are no more segments to step
    // through.
    if (marker == 0xD9 || marker == 0xDA) break;  // end of image, or the scan began
    // The length leaves out the two marker bytes: a segment stating 16 takes 18.
    at += 2 + static_cast<std::size_t>(length);
  }
  return Fail(error, "the JPEG header states no size");
}

// The PNG's compressed image data inflated into a buffer of exactly the size
// its header implies, before the decoder sees it. The decoder grows its own
// buffer without bound while a broken stream keeps giving output (a few dozen
// bytes of file were seen asking for gigabytes); with a fixed buffer the same
// stream fails at its end instead.
bool PngDataFits(std::span<const std::uint8_t> b, std::string* error) {
  // Relies on PngSize having found at least 24 bytes, because both reads come before the length
  // test below.
  const std::uint32_t w = Big32(b, 16), h = Big32(b, 20);
  if (b.size() < 29) return Fail(error, "the PNG header is cut");
  const int depth = b[24], colour = b[25], interlace = b[28];
  int channels = 0;
  switch (colour) {
    case 0:
      channels = 1;
      break;
    case 2:
      channels = 3;
      break;
    // A palette image stores one index for each pixel; the palette itself is not part of this
    // data.
    case 3:
      channels = 1;
      break;
    case 4:
      channels = 2;
      break;
    case 6:
      channels = 4;
      break;
    default:
      return Fail(error, "the PNG has an unknown colour type");
  }
  if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16)
    return Fail(error, "the PNG has an unknown bit depth");
  if (interlace > 1) return Fail(error, "the PNG has an unknown interlace method");
  const std::uint64_t bitsPerPixel = static_cast<std::uint64_t>(channels) * depth;
  auto rowsBytes = [&](std::uint64_t pw, std::uint64_t ph) -> std::uint64_t {
    if (pw == 0 || ph == 0) return 0;
    // Bits are rounded up to whole bytes in each row: 10 pixels of 1 bit take 2 bytes, 3 with the
    // filter byte.
    return ph * (1 + (pw * bitsPerPixel + 7) / 8);  // a filter byte a row
  };
  std::uint64_t expected = 0;
  if (interlace == 0) {
    expected = rowsBytes(w, h);
  } else {
    // The seven passes' grids: first column and row, and the steps between.
    static constexpr int kX0[7] = {0, 4, 0, 2, 0, 1, 0}, kDx[7] = {8, 8, 4, 4, 2, 2, 1};
    static constexpr int kY0[7] = {0, 0, 4, 0, 2, 0, 1}, kDy[7] = {8, 8, 8, 4, 4, 2, 2};
    for (int p = 0; p < 7; ++p) {
      // Divides rounding up: of 5 columns, the pass starting at 4 with step 8 gets (5 - 4 + 7) / 8
      // = 1. The comparison keeps the unsigned subtraction from wrapping for narrower images,
      // whose empty pass then adds no bytes, not even filter bytes.
      const std::uint64_t pw = w > std::uint32_t(kX0[p]) ? (w - kX0[p] + kDx[p] - 1) / kDx[p] : 0;
      const std::uint64_t ph = h > std::uint32_t(kY0[p]) ? (h - kY0[p] + kDy[p] - 1) / kDy[p] : 0;
      expected += rowsBytes(pw, ph);
    }
  }
  // The output buffer is one byte larger than expected and its length is passed as an int, hence
  // INT_MAX - 1.
  if (expected > static_cast<std::uint64_t>(INT_MAX) - 1)
    return Fail(error, "the PNG's image data would be too large");
  std::vector<char> compressed;
  std::size_t at = 8;
  bool ended = false;
  // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte checksum, so 12 bytes besides
  // the data. The checksum is not compared here.
  while (at + 12 <= b.size()) {
    const std::uint32_t length = Big32(b, at);
    // Subtracting on the right cannot wrap, as the loop condition guarantees 12 bytes, whereas
    // adding length to at might overflow where size_t is 32 bits.
    if (length > b.size() - at - 12) return Fail(error, "the PNG is cut inside a chunk");
    const std::uint8_t* type = b.data() + at + 4;
    if (std::equal(type, type + 4, "CgBI"))
      return Fail(error, "the PNG is of a variant not read here");
    // One compressed stream may be split over several IDAT chunks at any byte, so the pieces are
    // joined before inflating.
    if (std::equal(type, type + 4, "IDAT"))
      compressed.insert(compressed.end(), b.data() + at + 8, b.data() + at + 8 + length);
    if (std::equal(type, type + 4, "IEND")) {
      ended = true;
      break;
    }
    at += 12 + static_cast<std::size_t>(length);
  }
  if (!ended) return Fail(error, "the PNG has no end chunk");
  if (compressed.empty() || compressed.size() > static_cast<std::size_t>(INT_MAX))
    return Fail(error, "the PNG has no image data");
  // One byte over what the header implies: any more is refused.
  std::vector<char> out(static_cast<std::size_t>(expected) + 1);
  const int got = stbi_zlib_decode_buffer(out.data(), static_cast<int>(out.size()),
                                          compressed.data(), static_cast<int>(compressed.size()));
  if (got < 0) return Fail(error, "the PNG's image data is broken or longer than its size says");
  // A stream that ends too early can still inflate without an error, and one that is a single byte
  // too long just fills the spare byte. Both are caught by the count.
  if (static_cast<std::uint64_t>(got) != expected)
    return Fail(error, "the PNG's image data does not match its size");
  return true;
}

}  // namespace

// Each length test comes before the bytes it covers, so empty or short data is Unknown.
ImageType SniffImageType(std::span<const std::uint8_t> b) {
  static constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() >= 8 && std::equal(kPng, kPng + 8, b.begin())) return ImageType::Png;
  if (b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) return ImageType::Jpeg;
  return ImageType::Unknown;
}

// Reads the header without decoding any pixels. width and height must not be null and are written
// on success only.
bool ReadImageSize(std::span<const std::uint8_t> bytes, int* width, int* height,
                   std::string* error) {
  long long w = 0, h = 0;
  switch (SniffImageType(bytes)) {
    case ImageType::Png:
      if (!PngSize(bytes, &w, &h, error)) return false;
      break;
    case ImageType::Jpeg:
      if (!JpegSize(bytes, &w, &h, error)) return false;
      break;
    case ImageType::Unknown:
      return Fail(error, "image data is neither PNG nor JPEG");
  }
  if (w <= 0 || h <= 0) return Fail(error, "the image header states no pixels");
  *width = static_cast<int>(std::min<long long>(w, INT_MAX));
  *height = static_cast<int>(std::min<long long>(h, INT_MAX));
  return true;
}

bool DecodeImage(std::span<const std::uint8_t> bytes, long maxPixels, DecodedImage* out,
                 std::string* error) {
  if (bytes.empty()) return Fail(error, "image data is empty");
  if (bytes.size() > static_cast<std::size_t>(INT_MAX))
    return Fail(error, "image data is too large");
  int w = 0, h = 0;
  if (!ReadImageSize(bytes, &w, &h, error)) return false;
  // Checked before decoding: a few bytes of header can ask for gigabytes.
  if (w > kMaxImageSide || h > kMaxImageSide ||
      static_cast<long long>(w) * h > static_cast<long long>(maxPixels))
    return Fail(error, "image of " + std::to_string(w) + "x" + std::to_string(h) +
                           " pixels is over the size limit of " + std::to_string(maxPixels) +
                           " pixels");
  // Must follow the size limit above, which bounds the buffer that PngDataFits allocates.
  if (SniffImageType(bytes) == ImageType::Png && !PngDataFits(bytes, error)) return false;
  const int length = static_cast<int>(bytes.size());
  int dw = 0, dh = 0, channels = 0;
  // The final 4 asks for RGBA whatever the file holds, and channels receives the file's own count.
  // The pixels belong to stb_image, so each path from here must release them with stbi_image_free.
  stbi_uc* data = stbi_load_from_memory(bytes.data(), length, &dw, &dh, &channels, 4);
  if (!data) {
    const char* why = stbi_failure_reason();
    return Fail(error, std::string("cannot decode image: ") + (why ? why : "unknown"));
  }
  // The copy below takes its length from w and h, so a smaller decoded image would be read past
  // its end.
  if (dw != w || dh != h) {
    stbi_image_free(data);
    return Fail(error, "image size changed while decoding");
  }
  out->width = w;
  out->height = h;
  // The cast comes first so that the whole product is computed as size_t rather than int.
  out->rgba.assign(data, data + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(data);
  return true;
}

// Keeps the proportions and never enlarges, as the scale starts at 1 and each limit can only lower
// it. The pixel limit needs a square root because it acts on both sides: 4000x3000 held to
// 3,000,000 pixels gives a scale of 0.5, so 2000x1500.
ImageSize FitInside(int width, int height, double maxWidth, double maxHeight, double maxPixels) {
  if (width <= 0 || height <= 0) return {1, 1};
  double scale = 1;
  scale = std::min(scale, maxWidth / width);
  scale = std::min(scale, maxHeight / height);
  scale = std::min(scale, std::sqrt(maxPixels / (double(width) * height)));
  scale = std::max(scale, 0.0);
  // Cutting off the fraction stays within the limits, except that a side is kept at 1 or more:
  // 1000x1 at half size becomes 500x1.
  ImageSize s{std::clamp(static_cast<int>(width * scale), 1, width),
              std::clamp(static_cast<int>(height * scale), 1, height)};
  return s;
}

// Expects rgba to hold width * height * 4 bytes. A target larger than the source is clamped, so
// nothing is enlarged, and an unchanged size returns the image as it came.
DecodedImage ShrinkImage(DecodedImage image, int width, int height) {
  width = std::clamp(width, 1, std::max(1, image.width));
  height = std::clamp(height, 1, std::max(1, image.height));
  if (width == image.width && height == image.height) return image;
  DecodedImage out;
  out.width = width;
  out.height = height;
  out.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
  const int sw = image.width, sh = image.height;
  // Holds the four channel sums for one target row and is cleared for the next.
  std::vector<std::uint64_t> sums(static_cast<std::size_t>(width) * 4);
  // Each target pixel averages the whole block of source pixels it covers.
  for (int y = 0; y < height; ++y) {
    // Each block ends where the next begins, so each source row is used once: 5 rows shrunk to 2
    // give rows 0-1 and 2-4. The product is taken as long long because it could exceed an int.
    const int y0 = static_cast<int>(static_cast<long long>(y) * sh / height);
    const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(y + 1) * sh / height));
    std::fill(sums.begin(), sums.end(), 0u);
    for (int sy = y0; sy < y1; ++sy) {
      const std::uint8_t* row = image.rgba.data() + static_cast<std::size_t>(sy) * sw * 4;
      for (int x = 0; x < width; ++x) {
        const int x0 = static_cast<int>(static_cast<long long>(x) * sw / width);
        const int x1 =
            std::max(x0 + 1, static_cast<int>(static_cast<long long>(x + 1) * sw / width));
        std::uint64_t* s = &sums[static_cast<std::size_t>(x) * 4];
        for (int sx = x0; sx < x1; ++sx)
          for (int c = 0; c < 4; ++c) s[c] += row[sx * 4 + c];
      }
    }
    for (int x = 0; x < width; ++x) {
      const int x0 = static_cast<int>(static_cast<long long>(x) * sw / width);
      const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(x + 1) * sw / width));
      // The bounds must be computed as in the summing loop, or count would not match the pixels
      // added.
      const std::uint64_t count = static_cast<std::uint64_t>((x1 - x0) * (y1 - y0));
      std::uint8_t* d = out.rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
      // Adding half of count rounds to the nearest value: 10 and 11 sum to 21, and (21 + 1) / 2 is
      // 11. Alpha is averaged like the colours and does not weight them.
      for (int c = 0; c < 4; ++c)
        d[c] = static_cast<std::uint8_t>((sums[x * 4 + c] + count / 2) / count);
    }
  }
  return out;
}

}  // namespace platform
