// Renders through a real GL context with no display (SDL's offscreen driver)
// and looks at the pixels.

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>

#include "content/test_scene.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/imgui/gui.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/window/window.h"
#include "content/kit/mesh_builder.h"

namespace {

using namespace platform;

constexpr int kWidth = 480, kHeight = 270;

class Offscreen : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine::Get().UseVirtualClock();
    WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    options.fpsCap = 0;
    std::string error;
    ASSERT_TRUE(Window::Open(options, &error)) << error;
  }
  void TearDown() override {
    Window::Close();
    Engine::Shutdown();
  }
  struct Frame {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    Color At(int x, int y) const {
      const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      return Color::Rgb(p[0], p[1], p[2], p[3]);
    }
  };
  Frame Grab() {
    Frame f;
    EXPECT_TRUE(Renderer::Get()->ReadPixels(f.rgba, f.width, f.height));
    return f;
  }
};

void LoadTestScene(const content::TestSceneOptions& options = {}) {
  SceneManager::Register(0, "Test", [options] { content::BuildTestScene(options); });
  SceneManager::LoadSceneImmediately(0);
}

TEST_F(Offscreen, TestSceneShowsSkyRoadCarAndHud) {
  LoadTestScene();
  Engine::Get().RunFrames(3);
  const Frame f = Grab();
  ASSERT_EQ(f.width, kWidth);

  // Sky at the top middle: blue dominates.
  const Color sky = f.At(kWidth / 2, 4);
  EXPECT_GT(sky.b, sky.r + 0.1f) << sky.r << " " << sky.g << " " << sky.b;
  // Asphalt in the bottom middle: dark, nearly grey.
  const Color road = f.At(kWidth / 2 - 30, kHeight - 6);
  EXPECT_LT(road.r, 0.4f);
  EXPECT_LT(std::abs(road.r - road.b), 0.12f);
  // The lead car, red, where the camera projects its body.
  GameObject* car = FindObject(content::test_scene::kLeadCarName);
  ASSERT_NE(car, nullptr);
  const Vec3 p = Camera::main()->WorldToScreenPoint(car->transform().position() + Vec3(0, 0.6f, -2.1f),
                                                    kWidth, kHeight);
  const Color body = f.At(static_cast<int>(p.x), static_cast<int>(p.y) - 2);
  EXPECT_GT(body.r, body.g + 0.25f) << body.r << " " << body.g << " " << body.b;
  // HUD panel: dark; its text: some bright pixels inside it.
  using namespace content::test_scene;
  const Color panel = f.At(static_cast<int>(kHudX + kHudWidth - 4), static_cast<int>(kHudY + 4));
  EXPECT_LT(panel.r + panel.g + panel.b, 1.0f);  // the sky behind it is near 2
  int bright = 0;
  for (int y = int(kHudY); y < int(kHudY + kHudHeight); ++y)
    for (int x = int(kHudX); x < int(kHudX + kHudWidth); ++x)
      if (f.At(x, y).r > 0.9f && f.At(x, y).g > 0.9f) ++bright;
  EXPECT_GT(bright, 200);
}

TEST_F(Offscreen, ScreenshotWritesTheFrameAsPng) {
  LoadTestScene();
  Engine::Get().RunFrames(2);
  const std::string path = ::testing::TempDir() + "/shot.png";
  std::string error;
  ASSERT_TRUE(Window::SaveScreenshot(path, &error)) << error;
  int w = 0, h = 0, n = 0;
  stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(w, kWidth);
  EXPECT_EQ(h, kHeight);
  // Opaque, and the same top row as the framebuffer (not flipped).
  const Frame f = Grab();
  EXPECT_EQ(data[3], 255);
  EXPECT_NEAR(data[0], f.rgba[0], 2);
  EXPECT_NEAR(data[2], f.rgba[2], 2);
  const std::size_t last = (static_cast<std::size_t>(h - 1) * w) * 4;
  EXPECT_NEAR(data[last], f.rgba[last], 2);
  stbi_image_free(data);
}

}  // namespace
