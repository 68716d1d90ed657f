#pragma once
// Textures (RGBA8 pixels kept on the CPU, uploaded by the renderer when their
// version changes) and sprites (a texture region, for the UI). A texture may
// instead hold one byte a pixel of coverage, sampled as white with that alpha:
// a font atlas so costs a quarter of the memory, here and in the GL driver.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/resources/resources.h"

namespace platform {

enum class TextureFormat : std::uint8_t { Rgba8, Alpha8 };

class Texture : public Resource {
 public:
  Texture(int width, int height);
  Texture(int width, int height, std::vector<std::uint8_t> rgba);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  // One byte a pixel; reads and samples as (1, 1, 1, coverage).
  static std::shared_ptr<Texture> Alpha(int width, int height, std::vector<std::uint8_t> coverage);
  ~Texture() override;  // hands its GPU object back to the renderer

  // Decodes PNG or JPEG bytes. Images larger than maxPixels (width x height) are
  // refused before decoding; null with a reason in *error on failure.
  static std::shared_ptr<Texture> FromImageBytes(std::span<const std::uint8_t> bytes,
                                                 std::string* error = nullptr,
                                                 long maxPixels = 4096L * 4096L);
  // A copy resized with bilinear filtering.
  std::shared_ptr<Texture> ResizedBilinear(int width, int height) const;

  int width() const { return width_; }
  int height() const { return height_; }
  TextureFormat format() const { return format_; }
  int bytesPerPixel() const { return format_ == TextureFormat::Alpha8 ? 1 : 4; }
  // Rows from the top, bytesPerPixel() bytes a pixel.
  // Fills let-go pixels again first (see below).
  const std::vector<std::uint8_t>& pixels() const {
    EnsurePixels();
    return pixels_;
  }
  // A texture its owner can make again lets go of its pixels once the GPU
  // holds them; the renderer calls the maker to fill them again when a new
  // GL context needs them. The maker must give the same pixels; changing
  // them makes the texture the owner's alone again.
  void MakeAgainWith(std::function<std::shared_ptr<Texture>()> make);
  // The maker's texture (null if it gives none), set to be made again by it.
  static std::shared_ptr<Texture> Remakeable(std::function<std::shared_ptr<Texture>()> make);
  // A texture of a known size whose maker runs only when its pixels are first
  // needed (drawn or read), and again as above: for art a scene builds into
  // screens it may never show. A maker giving another size gives nothing.
  static std::shared_ptr<Texture> Later(int width, int height, TextureFormat format,
                                        std::function<std::shared_ptr<Texture>()> make);
  // Fills the pixels again if they were let go; false if they cannot be, or
  // the maker gave other pixels (then they stay empty).
  bool EnsurePixels() const;
  // Called by the renderer once the GPU holds the pixels.
  void ReleasePixelsIfRemakeable();
  // Every remakeable texture that no GPU holds lets go of its pixels as well,
  // to be made again when first drawn: a scene builds screens (with their
  // pictures) that it may never show. Called once a scene has settled.
  static void ReleaseUndrawnPixels();
  bool holdsPixels() const { return !released_; }
  void SetPixels(std::vector<std::uint8_t> pixels);
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& c);

  bool linearFilter = true;
  bool repeat = false;
  bool mipmaps = false;
  // Bumped on every pixel change; the renderer re-uploads when it differs.
  std::uint64_t version() const { return version_; }
  // Opaque slot for the renderer's GPU object.
  std::uint32_t gpuHandle = 0;
  std::uint64_t gpuVersion = 0;
  std::size_t gpuBytes = 0;  // what the upload handed the GL driver
  // Bytes of the pixels held here now.
  std::size_t cpuBytes() const { return pixels_.capacity(); }

 private:
  int width_, height_;
  TextureFormat format_ = TextureFormat::Rgba8;
  // Mutable: filling let-go pixels again leaves the texture as it was.
  mutable std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 1;
  std::function<std::shared_ptr<Texture>()> makeAgain_;
  mutable bool released_ = false;
  mutable bool unmade_ = false;       // made Later and not yet: no pixels to compare with
  std::uint64_t releasedDigest_ = 0;  // of the pixels let go, to check the next make
};

class Sprite : public Resource {
 public:
  Sprite() = default;
  explicit Sprite(std::shared_ptr<Texture> t) : texture(std::move(t)) {}
  std::shared_ptr<Texture> texture;
  Vec4 uv{0, 0, 1, 1};  // u0, v0, u1, v1 within the texture (v down)
  // Nine-slice borders in texture pixels (left, top, right, bottom); 0 = plain.
  Vec4 border{0, 0, 0, 0};
  float pixelsPerUnit = 1;
};

}  // namespace platform
