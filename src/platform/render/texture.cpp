/*
 * Holds a picture as bytes in memory, either four per pixel or one, and can give that memory up
 * when a stored function is able to make the picture again. Code here that needs the bytes goes
 * through EnsurePixels first, which runs that function if they were released and accepts the
 * result only if it matches. Writing pixels from outside makes the texture their owner: the
 * function is dropped and version_ goes up. Live textures are also registered in a shared set, so
 * that one call can release the pixels of those without a GPU handle.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/digest.h"
#include "platform/core/live_set.h"
#include "platform/image/image_decode.h"
#include "platform/log/log.h"
#include "platform/render/gpu_release.h"

namespace platform {
namespace {

// Larger than any screen the game draws on; keeps width x height x 4 in range.
constexpr int kMaxSide = 16384;

}  // namespace

Texture::Texture(int width, int height)
    : width_(std::clamp(width, 0, kMaxSide)), height_(std::clamp(height, 0, kMaxSide)) {
  // Registered here and removed in the destructor, so ReleaseUndrawnPixels only meets living
  // textures.
  detail::LiveSet<Texture>::Add(this);
  pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
}

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba) : Texture(width, height) {
  SetPixels(std::move(rgba));
}

std::shared_ptr<Texture> Texture::Alpha(int width, int height, std::vector<std::uint8_t> coverage) {
  // Starting at 0x0 avoids allocating a four-byte buffer that would be thrown away. The size and
  // format must be set before SetPixels, which works out the expected byte count from them.
  auto t = std::make_shared<Texture>(0, 0);
  t->width_ = std::clamp(width, 0, kMaxSide);
  t->height_ = std::clamp(height, 0, kMaxSide);
  t->format_ = TextureFormat::Alpha8;
  t->SetPixels(std::move(coverage));
  return t;
}

Texture::~Texture() {
  detail::LiveSet<Texture>::Remove(this);
  if (gpuHandle) gpu::ReleaseTexture(gpuHandle, gpuVersion);
}

void Texture::MakeAgainWith(std::function<std::shared_ptr<Texture>()> make) {
  makeAgain_ = std::move(make);
}

std::shared_ptr<Texture> Texture::Remakeable(std::function<std::shared_ptr<Texture>()> make) {
  std::shared_ptr<Texture> texture = make();
  // Attached only after make has run, because SetPixels inside it clears any stored function. A
  // null result is passed on to the caller.
  if (texture) texture->MakeAgainWith(std::move(make));
  return texture;
}

namespace {
std::uint64_t DigestOf(const std::vector<std::uint8_t>& pixels, int width, int height,
                       TextureFormat format) {
  std::uint64_t h = kDigestStart;
  // Size and format are hashed too, since the bytes alone are ambiguous: 16 bytes can be a 2x2
  // colour picture or a 4x4 alpha one.
  const int header[3] = {width, height, static_cast<int>(format)};
  DigestBytes(h, header, sizeof header);
  DigestItems(h, pixels);
  return h;
}
}  // namespace

void Texture::ReleasePixelsIfRemakeable() {
  // Without a function the pixels could not come back, so they stay. A second release would
  // replace the digest with that of an empty buffer.
  if (!makeAgain_ || released_) return;
  releasedDigest_ = DigestOf(pixels_, width_, height_, format_);
  // Swapping with a temporary frees the memory; clear() would keep the capacity.
  std::vector<std::uint8_t>().swap(pixels_);
  released_ = true;
}

void Texture::ReleaseUndrawnPixels() {
  detail::LiveSet<Texture>::ForEach([](const Texture& constTexture) {
    auto& texture = const_cast<Texture&>(constTexture);
    if (!texture.gpuHandle) texture.ReleasePixelsIfRemakeable();
  });
}

std::shared_ptr<Texture> Texture::Later(int width, int height, TextureFormat format,
                                        std::function<std::shared_ptr<Texture>()> make) {
  auto t = std::make_shared<Texture>(0, 0);
  t->width_ = std::clamp(width, 0, kMaxSide);
  t->height_ = std::clamp(height, 0, kMaxSide);
  t->format_ = format;
  t->makeAgain_ = std::move(make);
  // Starts out released though nothing was ever made, so the first EnsurePixels call runs make.
  t->released_ = t->unmade_ = true;
  return t;
}

bool Texture::EnsurePixels() const {
  if (!released_) return true;
  std::shared_ptr<Texture> again = makeAgain_ ? makeAgain_() : nullptr;
  if (!again) return false;
  // The first making has no earlier digest to compare with, so size, format and byte count are
  // checked against what Later was told.
  if (unmade_) {
    if (again->width_ != width_ || again->height_ != height_ || again->format_ != format_ ||
        again->pixels_.size() != static_cast<std::size_t>(width_) * height_ * bytesPerPixel())
      return false;
    unmade_ = false;
  } else if (DigestOf(again->pixels_, again->width_, again->height_, again->format_) !=
             releasedDigest_) {
    return false;
  }
  // version_ and makeAgain_ stay as they are: this is not an edit, and the pixels can be released
  // again.
  pixels_ = std::move(again->pixels_);
  released_ = false;
  return true;
}

void Texture::SetPixels(std::vector<std::uint8_t> pixels) {
  const std::size_t expected = static_cast<std::size_t>(width_) * height_ * bytesPerPixel();
  if (pixels.size() != expected) {
    LogWarning("Texture: " + std::to_string(pixels.size()) + " bytes given for " +
               std::to_string(width_) + "x" + std::to_string(height_) + " pixels; padded or cut");
    pixels.resize(expected, 0);
  }
  pixels_ = std::move(pixels);
  released_ = false;  // the pixels are the owner's now
  // Keeping the old function would let a release discard pixels that it cannot reproduce.
  makeAgain_ = nullptr;
  ++version_;
}

// Reads clamp to the edge, as a sampler would.
Color Texture::GetPixel(int x, int y) const {
  // An empty texture, or one whose pixels cannot be remade, reads as transparent black.
  if (width_ == 0 || height_ == 0 || !EnsurePixels()) return {0, 0, 0, 0};
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const std::size_t at = static_cast<std::size_t>(y) * width_ + x;
  if (format_ == TextureFormat::Alpha8) return Color::Rgb(255, 255, 255, pixels_[at]);
  const std::uint8_t* p = &pixels_[at * 4];
  return Color::Rgb(p[0], p[1], p[2], p[3]);
}

void Texture::SetPixel(int x, int y, const Color& c) {
  // Writes outside the picture are ignored, whereas reads clamp.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // If remaking fails, the write goes onto a zeroed buffer of full size, which keeps the index
  // below valid.
  if (!EnsurePixels())
    pixels_.assign(static_cast<std::size_t>(width_) * height_ * bytesPerPixel(), 0);
  released_ = false;
  makeAgain_ = nullptr;  // the pixels are the owner's now
  const std::size_t at = static_cast<std::size_t>(y) * width_ + x;
  const auto byte = [](float v) {
    // Rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255. Clamping
    // first keeps the cast in range.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
  };
  if (format_ == TextureFormat::Alpha8) {
    pixels_[at] = byte(c.a);
  } else {
    std::uint8_t* p = &pixels_[at * 4];
    const float channels[4] = {c.r, c.g, c.b, c.a};
    for (int i = 0; i < 4; ++i) p[i] = byte(channels[i]);
  }
  ++version_;
}

std::shared_ptr<Texture> Texture::FromImageBytes(std::span<const std::uint8_t> bytes,
                                                 std::string* error, long maxPixels) {
  DecodedImage image;
  if (!DecodeImage(bytes, maxPixels, &image, error)) return nullptr;
  return std::make_shared<Texture>(image.width, image.height, std::move(image.rgba));
}

std::shared_ptr<Texture> Texture::ResizedBilinear(int width, int height) const {
  width = std::clamp(width, 1, kMaxSide);
  height = std::clamp(height, 1, kMaxSide);
  const int bpp = bytesPerPixel();
  // Already zero-filled at the requested size, so the early return below still hands back a usable
  // blank texture.
  auto out = format_ == TextureFormat::Alpha8
                 ? Alpha(width, height, std::vector<std::uint8_t>(std::size_t(width) * height, 0))
                 : std::make_shared<Texture>(width, height);
  out->linearFilter = linearFilter;
  out->repeat = repeat;
  out->mipmaps = mipmaps;
  if (width_ == 0 || height_ == 0 || !EnsurePixels()) return out;
  std::vector<std::uint8_t> dst(static_cast<std::size_t>(width) * height * bpp);
  const float sx = float(width_) / width, sy = float(height_) / height;
  for (int y = 0; y < height; ++y) {
    // Pixel centres map onto pixel centres, so a same-size resize is a copy.
    const float fy = std::clamp((y + 0.5f) * sy - 0.5f, 0.0f, float(height_ - 1));
    const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, height_ - 1);
    const float ty = fy - y0;
    for (int x = 0; x < width; ++x) {
      // Going from 2 to 4 pixels wide, sx is 0.5: x = 1 gives 1.5 * 0.5 - 0.5 = 0.25, so three
      // quarters of texel 0 and one quarter of texel 1. x = 0 gives -0.25, clamped to 0.
      const float fx = std::clamp((x + 0.5f) * sx - 0.5f, 0.0f, float(width_ - 1));
      const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, width_ - 1);
      const float tx = fx - x0;
      const auto at = [&](int px, int py) {
        return &pixels_[(static_cast<std::size_t>(py) * width_ + px) * bpp];
      };
      const std::uint8_t *a = at(x0, y0), *b = at(x1, y0), *c = at(x0, y1), *d = at(x1, y1);
      std::uint8_t* o = &dst[(static_cast<std::size_t>(y) * width + x) * bpp];
      for (int k = 0; k < bpp; ++k) {
        // The bytes promote to int, so a falling step such as 10 - 200 stays negative instead of
        // wrapping.
        const float top = a[k] + (b[k] - a[k]) * tx;
        const float bottom = c[k] + (d[k] - c[k]) * tx;
        o[k] = static_cast<std::uint8_t>(std::lround(top + (bottom - top) * ty));
      }
    }
  }
  out->SetPixels(std::move(dst));
  return out;
}

}  // namespace platform
