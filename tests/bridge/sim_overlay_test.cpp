// The simulator's stand-in screens: every text stays inside its card or
// banner, whatever the screen size and however long the text.
#include <gtest/gtest.h>

#include <string>

#include "gateway/services_fixture.h"
#include "platform/java/simulator/device_simulator.h"
#include "platform/render/ui_draw_list.h"

namespace {

using platform::Vec4;
using platform::java::DeviceSimulator;

// Each test here installs the device simulator with its drawing switched on, puts up a covering
// screen or the banner, and builds the overlay draw lists for several screen sizes. TextInside
// then holds every textured vertex against the rectangle that LayOutSimOverlay gives for the same
// width and height, so the layout and the drawing have to agree. It looks at all the lists at
// once, so text drawn anywhere else on the screen fails the check too.
struct Size {
  int w, h;
};

// Whether every glyph quad (the textured ones) lies inside r.
::testing::AssertionResult TextInside(const std::vector<platform::UiDrawList>& lists,
                                      const Vec4& r) {
  // Counts indexed vertices rather than letters, so a quad of two triangles adds six; only zero or
  // not zero matters.
  int glyphs = 0;
  for (const auto& list : lists)
    for (const auto& batch : list.batches) {
      if (!batch.texture) continue;
      for (std::uint32_t i = 0; i < batch.indexCount; ++i) {
        // firstIndex is an offset into the list's index array, and the value found there picks the
        // vertex from the whole list.
        const auto& v = list.vertices[list.indices[batch.firstIndex + i]];
        ++glyphs;
        // The rectangle holds its corner in x and y, its width in z and its height in w. Half a
        // pixel of slack allows for rounding: x 100 with width 200 accepts 99.5 to 300.5.
        if (v.x < r.x - 0.5f || v.x > r.x + r.z + 0.5f || v.y < r.y - 0.5f ||
            v.y > r.y + r.w + 0.5f)
          return ::testing::AssertionFailure()
                 << "a glyph at (" << v.x << ", " << v.y << ") outside (" << r.x << ", " << r.y
                 << " " << r.z << "x" << r.w << ")";
      }
    }
  // Without this, an overlay that drew no text would pass.
  if (glyphs == 0) return ::testing::AssertionFailure() << "no text drawn";
  return ::testing::AssertionSuccess();
}

class SimOverlayTest : public ::testing::Test {
 protected:
  DeviceSimulator* Install() {
    app::DeviceServicesChoice choice;
    choice.drawOverlays = true;
    // An empty string means success. ASSERT_EQ cannot be used in a function that returns a value,
    // so the tests check the pointer themselves.
    EXPECT_EQ(app::InstallDeviceServices(choice), "");
    return platform::java::Simulator();
  }
  redline_test::ServicesWorld world;
};

TEST_F(SimOverlayTest, EachStandInScreenKeepsItsTextInsideItsCard) {
  DeviceSimulator* sim = Install();
  ASSERT_NE(sim, nullptr);
  struct Screen {
    const char* title;
    std::string detail;
  };
  const Screen screens[] = {
      {"Advert", "interstitial"},
      {"Rewarded video", "watch to the end for the reward"},
      {"Store", "Buying com.example.redline.bike.vip_subscription_monthly_with_trial"},
      // The share sheet: a sentence and an address with no space to break at.
      {"Share your score",
       "I scored 123456 on the Rainy Highway! https://play.google.com/store/apps/"
       "details?id=com.example.redline.bike&referrer=utm_source%3Dshare%26utm_medium%3Dapp"},
      {"A title long enough that it has to wrap onto a second line of the card", ""},
  };
  for (const Size size : {Size{1280, 720}, Size{800, 600}, Size{2340, 1080}, Size{640, 360}}) {
    const Vec4 card = platform::java::LayOutSimOverlay(size.w, size.h).card;
    EXPECT_GT(card.z, 0);
    EXPECT_LE(card.x + card.z, size.w);
    EXPECT_LE(card.y + card.w, size.h);
    for (const Screen& screen : screens) {
      sim->Cover(screen.title, screen.detail, 1.0, nullptr);
      EXPECT_TRUE(sim->covering());
      EXPECT_TRUE(TextInside(platform::BuildOverlays(size.w, size.h), card))
          << screen.title << " at " << size.w << "x" << size.h;
      sim->Update(1.5);  // it closes
      // Fatal, because a screen still up would mix its text into the next one's check.
      ASSERT_FALSE(sim->covering());
    }
  }
}

TEST_F(SimOverlayTest, TheBannerIsASlimStripAtTheBottomWithItsTextInside) {
  DeviceSimulator* sim = Install();
  ASSERT_NE(sim, nullptr);
  sim->SetBanner(true);
  for (const Size size : {Size{1280, 720}, Size{1920, 1080}, Size{800, 600}, Size{640, 360}}) {
    const Vec4 banner = platform::java::LayOutSimOverlay(size.w, size.h).banner;
    EXPECT_FLOAT_EQ(banner.y + banner.w, static_cast<float>(size.h));
    // w is the banner's height: at 1280x720 it may be at most 50.4 pixels.
    EXPECT_LE(banner.w, size.h * 0.07f) << "slim at " << size.w << "x" << size.h;
    // Clear of the bottom corners, where the screens put their buttons.
    EXPECT_GE(banner.x, size.w * 0.25f - 0.5f);
    EXPECT_TRUE(TextInside(platform::BuildOverlays(size.w, size.h), banner))
        << size.w << "x" << size.h;
  }
}

}  // namespace
