/*
 * Folds whatever it is handed into one 64-bit running hash. The helpers break cameras,
 * environments and overlays into fields and pass them to FrameHash::Add, where each call continues
 * from the state the last one left, so the order of calls matters to the result.
 */
#include "platform/render/frame_signature.h"

#include <cstring>

#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/texture.h"
#include "platform/render/ui_draw_list.h"

namespace platform {

void FrameHash::Add(const void* data, std::size_t size) {
  // Eight bytes a step: overlay geometry runs to a few hundred kilobytes.
  constexpr std::uint64_t kPrime = 0x100000001b3ull;
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  std::size_t i = 0;
  // A 20-byte block takes two words here and four single bytes below. The memcpy allows data at
  // any alignment.
  for (; i + 8 <= size; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    h_ = (h_ ^ word) * kPrime;
    // Multiplying carries a change only towards higher bits; this shift brings it back down.
    h_ ^= h_ >> 29;
  }
  for (; i < size; ++i) h_ = (h_ ^ bytes[i]) * kPrime;
}

// The address alone would miss repainted pixels, so the version goes in too.
void FrameHash::Add(const Texture* texture) {
  Add(static_cast<const void*>(&texture), sizeof texture);
  if (texture) Add(texture->version());
}

void AddCamera(FrameHash& hash, const Camera& camera, const Mat4& view, const Mat4& projection) {
  hash.Add(&camera);
  hash.Add(view);
  hash.Add(projection);
  hash.Add(camera.viewport);
  hash.Add(camera.clear);
  hash.Add(camera.clearColor);
  hash.Add(camera.cullingMask);
  hash.Add(camera.colorEffectEnabled);
  hash.Add(camera.saturation);
}

// Added field by field, so that padding bytes with unspecified values stay out of the hash. A
// setting missing from this list could change without changing the fingerprint.
void AddEnvironment(FrameHash& hash, const EnvironmentSettings& e) {
  hash.Add(e.sunDirection);
  hash.Add(e.sunColor);
  hash.Add(e.sunIntensity);
  hash.Add(e.ambientColor);
  hash.Add(e.fog);
  hash.Add(e.fogColor);
  hash.Add(e.fogStart);
  hash.Add(e.fogEnd);
  hash.Add(e.skyTop);
  hash.Add(e.skyHorizon);
  hash.Add(e.precipitation);
  hash.Add(e.precipitationDensity);
}

void AddOverlays(FrameHash& hash, const std::vector<UiDrawList>& lists) {
  for (const UiDrawList& list : lists) {
    hash.Add(list.vertices.data(), list.vertices.size() * sizeof(UiVertex));
    hash.Add(list.indices.data(), list.indices.size() * sizeof(std::uint32_t));
    for (const UiDrawBatch& b : list.batches) {
      hash.Add(b.texture);
      hash.Add(b.firstIndex);
      hash.Add(b.indexCount);
      hash.Add(b.clip);
    }
  }
}

}  // namespace platform
