// The map cards' pictures: each is that map's own road in its own colours.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/bike/race/map_looks.h"
#include "content/bike/ui/screen_art.h"
#include "platform/render/texture.h"

namespace race_content_test {
namespace {

using platform::Color;

Color PixelAt(const platform::Texture& t, float u, float v) {
  const int x = static_cast<int>(u * (t.width() - 1)), y = static_cast<int>(v * (t.height() - 1));
  const auto& px = t.pixels();
  const std::size_t i = (static_cast<std::size_t>(y) * t.width() + x) * 4;
  return {px[i] / 255.0f, px[i + 1] / 255.0f, px[i + 2] / 255.0f, px[i + 3] / 255.0f};
}

float Distance(const Color& a, const Color& b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(MapPictures, EachCardShowsItsMapsSkyAndRoad) {
  std::set<std::uint64_t> digests;
  for (int id = 0; id < content::bike_race::kMapCount; ++id) {
    SCOPED_TRACE(id);
    const content::bike_race::MapLook& look = content::bike_race::LookOfMap(id);
    for (bool wide : {false, true}) {
      const auto sprite = content::bike_ui::art::MapRoad(id, wide);
      ASSERT_TRUE(sprite && sprite->texture);
      const platform::Texture& t = *sprite->texture;
      ASSERT_EQ(t.bytesPerPixel(), 4);
      // The sky at the top, the tarmac in the middle at the bottom, between lanes.
      EXPECT_LT(Distance(PixelAt(t, 0.1f, 0.01f), look.environment.skyTop), 0.2f) << "sky";
      EXPECT_LT(Distance(PixelAt(t, 0.4f, 0.97f), look.asphalt), 0.12f) << "road";
      std::uint64_t digest = 1469598103934665603ull;
      for (std::uint8_t byte : t.pixels()) digest = (digest ^ byte) * 1099511628211ull;
      digests.insert(digest);
    }
  }
  EXPECT_EQ(digests.size(), 2u * content::bike_race::kMapCount) << "every picture its own";
}

// Screens showing one map share its picture, painted when first needed; once
// no screen shows it, it goes, and the next one gets the same pixels again.
TEST(MapPictures, KeptOnlyWhileAScreenShowsThem) {
  for (bool wide : {false, true}) {
    SCOPED_TRACE(wide ? "wide" : "card");
    auto first = content::bike_ui::art::MapRoad(2, wide);
    EXPECT_FALSE(first->texture->holdsPixels()) << "painted before any screen shows it";
    EXPECT_EQ(first->texture->width(), wide ? 480 : 320);
    const std::vector<std::uint8_t> pixels = first->texture->pixels();
    EXPECT_EQ(content::bike_ui::art::MapRoad(2, wide), first);
    std::weak_ptr<platform::Sprite> gone = first;
    first.reset();
    EXPECT_TRUE(gone.expired());
    const auto again = content::bike_ui::art::MapRoad(2, wide);
    EXPECT_EQ(again->texture->pixels(), pixels);
  }
}

}  // namespace
}  // namespace race_content_test
