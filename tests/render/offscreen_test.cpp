// Renders through a real GL context with no display (SDL's offscreen driver)
// and looks at the pixels.

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "content/kit/mesh_builder.h"
#include "content/test_scene.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/diag/memory_census.h"
#include "platform/imgui/gui.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/gl_resources.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/static_batch.h"
#include "platform/render/texture.h"
#include "platform/render/ui_draw_list.h"
#include "platform/scene/scene.h"
#include "platform/window/window.h"

namespace {

using namespace platform;

constexpr int kWidth = 480, kHeight = 270;

class Offscreen : public ::testing::Test {
 protected:
  void SetUp() override { Open(false); }
  void Open(bool gles) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Engine::Get().UseVirtualClock();
    WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    options.fpsCap = 0;
    options.preferGles = gles;
    std::string error;
    ASSERT_TRUE(Window::Open(options, &error)) << error;
  }
  void TearDown() override {
    Window::Close();
    Engine::Shutdown();
  }

 public:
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
  // A camera 6 units behind the origin, looking at it along +z.
  static void AddCameraBehindTheOrigin() {
    GameObject* camObject = GameObject::Create("Cam");
    camObject->AddComponent<Camera>();
    camObject->transform().SetPosition({0, 1, -6});
  }
};

void LoadTestScene(const content::TestSceneOptions& options = {}) {
  SceneManager::ClearRegistry();
  SceneManager::Register(0, "Test", [options] { content::BuildTestScene(options); });
  SceneManager::LoadSceneImmediately(0);
}

void ExpectTestScenePicture(const Offscreen::Frame& f);

TEST_F(Offscreen, TestSceneShowsSkyRoadCarAndHud) {
  LoadTestScene();
  Engine::Get().RunFrames(3);
  ExpectTestScenePicture(Grab());
}

// The mobile path: the same shaders on an OpenGL ES 3.0 context draw the same picture.
TEST_F(Offscreen, SamePictureOnOpenGlEs) {
  Window::Close();
  Open(true);
  ASSERT_TRUE(Renderer::Get()->usingGles());
  LoadTestScene();
  Engine::Get().RunFrames(3);
  ExpectTestScenePicture(Grab());
}

void ExpectTestScenePicture(const Offscreen::Frame& f) {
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
  const Vec3 p = Camera::main()->WorldToScreenPoint(
      car->transform().position() + Vec3(0, 0.6f, -2.1f), kWidth, kHeight);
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

namespace {

TEST_F(Offscreen, ColourEffectTurnsThePictureGrey) {
  content::TestSceneOptions options;
  options.hud = false;  // overlays are drawn after the effect
  LoadTestScene(options);
  Camera* cam = Camera::main();
  cam->colorEffectEnabled = true;
  const auto colourfulness = [&] {
    Engine::Get().RunFrames(1);
    const Frame f = Grab();
    float most = 0;
    for (int y = 0; y < kHeight; y += 7)
      for (int x = 0; x < kWidth; x += 7) {
        const Color c = f.At(x, y);
        most = std::max({most, std::abs(c.r - c.g), std::abs(c.g - c.b), std::abs(c.r - c.b)});
      }
    return most;
  };
  cam->saturation = 1;
  const float full = colourfulness();
  EXPECT_GT(full, 0.3f);
  cam->saturation = 0;
  EXPECT_LT(colourfulness(), 0.01f);
  cam->saturation = 0.5f;
  EXPECT_NEAR(colourfulness(), full * 0.5f, 0.03f);
}

// Below full scale the 3D view is drawn smaller and scaled up, with the
// colour effect and mirror viewports still in place; the HUD keeps every pixel.
TEST_F(Offscreen, RenderScaleShrinksTheSceneNotTheHud) {
  LoadTestScene();
  Engine::Get().RunFrames(2);
  const Frame full = Grab();
  const auto hudText = [](const Frame& f) {
    using namespace content::test_scene;
    // Glyph cores, fully covered: white whatever lies behind them.
    std::vector<int> bright;
    for (int y = int(kHudY); y < int(kHudY + kHudHeight); ++y)
      for (int x = int(kHudX); x < int(kHudX + kHudWidth); ++x)
        if (f.At(x, y) == Color::Rgb(255, 255, 255)) bright.push_back(y * kWidth + x);
    return bright;
  };
  Renderer& r = *Renderer::Get();
  for (float scale : {0.5f, 0.75f}) {
    r.SetRenderScale(scale);
    Engine::Get().RunFrames(2);
    const Frame scaled = Grab();
    SCOPED_TRACE(scale);
    ExpectTestScenePicture(scaled);
    EXPECT_GT(hudText(full).size(), 100u);
    EXPECT_EQ(hudText(scaled), hudText(full));
    EXPECT_NE(scaled.rgba, full.rgba);
  }
  // Mirrors and the colour effect land in the scaled view as they do at full size.
  GameObject* mirrorObject = GameObject::Create("Mirror");
  auto* mirror = mirrorObject->AddComponent<Camera>();
  mirror->viewport = {0.75f, 0.0f, 0.25f, 0.25f};  // bottom right
  mirror->clear = CameraClear::ColorAndDepth;
  mirror->clearColor = Color::Rgb(0, 255, 0);
  mirror->cullingMask = 0;
  mirror->depth = 1;
  mirror->colorEffectEnabled = true;
  mirror->saturation = 0;
  Engine::Get().RunFrames(1);
  const Color grey = Grab().At(kWidth - 8, kHeight - 8);
  EXPECT_NEAR(grey.r, 0.587f, 0.02f);
  EXPECT_NEAR(grey.r, grey.g, 0.01f);
  EXPECT_NE(Grab().At(kWidth / 2, kHeight - 8), grey);

  // Out of range asks land on the nearest scale; 1 is the plain path again.
  const std::pair<float, float> cases[] = {{0.1f, 0.25f}, {-1, 0.25f}, {2, 1}, {0.6f, 0.6f}};
  for (auto [asked, kept] : cases) {
    r.SetRenderScale(asked);
    EXPECT_FLOAT_EQ(r.renderScale(), kept) << asked;
  }
  r.SetRenderScale(std::nanf(""));
  EXPECT_FLOAT_EQ(r.renderScale(), 0.25f);
  DestroyNow(mirrorObject);
  r.SetRenderScale(1);
  Engine::Get().RunFrames(2);
  EXPECT_EQ(Grab().rgba, full.rgba);
}

// At half scale the 3D view is drawn at half size and each of its pixels
// covers a 2x2 block of the window, while the HUD keeps its own pixels, and
// its glyphs' edges fall anywhere; at full scale no block repeats.
TEST_F(Offscreen, HalfScaleDrawsTheSceneInTwoByTwoBlocksAndTheHudSharp) {
  content::TestSceneOptions options;
  options.trafficCount = 20;  // edges everywhere: cars, lanes, the horizon
  LoadTestScene(options);
  using namespace content::test_scene;
  const auto inHud = [](int x, int y) {  // the panel and a pixel around it
    return x >= kHudX - 2 && x < kHudX + kHudWidth + 2 && y >= kHudY - 2 &&
           y < kHudY + kHudHeight + 2;
  };
  // Aligned 2x2 blocks whose four pixels are not one colour, in the 3D view
  // and in the HUD.
  struct Split {
    int scene = 0, hud = 0;
  };
  const auto split = [&](const Frame& f) {
    Split n;
    for (int y = 0; y + 1 < f.height; y += 2)
      for (int x = 0; x + 1 < f.width; x += 2) {
        const Color c = f.At(x, y);
        if (c == f.At(x + 1, y) && c == f.At(x, y + 1) && c == f.At(x + 1, y + 1)) continue;
        ++(inHud(x, y) || inHud(x + 1, y + 1) ? n.hud : n.scene);
      }
    return n;
  };
  Renderer& r = *Renderer::Get();
  Engine::Get().RunFrames(2);
  const Frame full = Grab();
  const Split atFull = split(full);
  EXPECT_GT(atFull.scene, 500);
  EXPECT_GT(atFull.hud, 50);

  r.SetRenderScale(0.5f);
  Engine::Get().RunFrames(2);
  const Frame half = Grab();
  const Split atHalf = split(half);
  EXPECT_EQ(atHalf.scene, 0);
  EXPECT_GT(atHalf.hud, 50);
  ExpectTestScenePicture(half);
  // The glyphs themselves are where they were, pixel for pixel.
  for (int y = int(kHudY); y < int(kHudY + kHudHeight); ++y)
    for (int x = int(kHudX); x < int(kHudX + kHudWidth); ++x)
      if (full.At(x, y) == Color::Rgb(255, 255, 255)) {
        ASSERT_EQ(half.At(x, y), full.At(x, y)) << x << "," << y;
      }

  r.SetRenderScale(1);
  Engine::Get().RunFrames(2);
  EXPECT_EQ(Grab().rgba, full.rgba);
}

// An empty world seen from above the horizon and below it: the sky alone,
// with the lower half one colour (drawn as the clear) or a gradient.
TEST_F(Offscreen, SkyBelowTheHorizonIsFogAndAboveItAGradient) {
  GameObject* camObject = GameObject::Create("Cam");
  camObject->AddComponent<Camera>();
  GameObject* envObject = GameObject::Create("Env");
  auto* env = envObject->AddComponent<Environment>();
  env->settings.fogColor = Color::Rgb(200, 100, 50);
  env->settings.skyTop = Color::Rgb(0, 0, 255);
  const Color between = Color::Rgb(90, 200, 90);
  struct Case {
    Color horizon;
    bool lowerUniform;
  };
  for (const Case& c : {Case{env->settings.fogColor, true}, Case{between, false}}) {
    env->settings.skyHorizon = c.horizon;
    Engine::Get().RunFrames(1);
    const Frame f = Grab();
    // The camera looks level: the bottom row is about 30 degrees below.
    const Color bottom = f.At(kWidth / 2, kHeight - 1);
    const Color top = f.At(kWidth / 2, 0);
    EXPECT_GT(top.b, 0.6f);
    EXPECT_LT(top.r, 0.5f);
    if (c.lowerUniform) {
      for (int y = kHeight / 2 + 2; y < kHeight; y += 9)
        for (int x = 0; x < kWidth; x += 13)
          ASSERT_EQ(f.At(x, y), env->settings.fogColor) << x << "," << y;
    } else {
      EXPECT_EQ(bottom, env->settings.fogColor);  // at 30 degrees the fog colour has won
      const Color nearHorizon = f.At(kWidth / 2, kHeight / 2 + 3);
      EXPECT_GT(nearHorizon.g, 0.6f);  // still mostly the horizon
    }
  }
}

// The sky is never fogged, whichever kind of object happened to be drawn
// last before it (a textured one once left the dome in the fog).
TEST_F(Offscreen, SkyIgnoresFogWhateverWasDrawnBeforeIt) {
  GameObject::Create("Cam")->AddComponent<Camera>();
  auto* env = GameObject::Create("Env")->AddComponent<Environment>();
  env->settings.fogStart = 1;
  env->settings.fogEnd = 2;  // everything but the sky is fog
  env->settings.fogColor = Color::Rgb(255, 0, 0);
  Engine::Get().RunFrames(1);
  const Color clearSky = Grab().At(kWidth / 2, 2);
  EXPECT_LT(clearSky.r, 0.5f);
  for (bool textured : {false, true}) {
    auto material = std::make_shared<Material>(ShaderKind::Lit);
    if (textured)
      material->SetMainTexture(
          std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255}));
    GameObject* box = GameObject::Create("Box");
    box->transform().SetPosition({0, 0, 10});
    box->AddComponent<MeshRenderer>(std::make_shared<Mesh>(content::Box({1, 1, 1})), material);
    Engine::Get().RunFrames(1);
    const Frame f = Grab();
    EXPECT_EQ(f.At(kWidth / 2, kHeight / 2), Color::Rgb(255, 0, 0)) << textured;
    EXPECT_EQ(f.At(kWidth / 2, 2), clearSky) << textured;
    DestroyNow(box);
  }
}

// What lies wholly past the fog's end and below the eye would draw the fog
// colour over the fog-coloured clear: it is left out, and the picture is
// the same as without it. Above the eye it stands against the sky's
// gradient, and where the sky below the horizon is not the fog colour it
// shows too: both are drawn.
TEST_F(Offscreen, WhatTheFogHidesCompletelyIsNotDrawn) {
  GameObject* camObject = GameObject::Create("Cam");
  camObject->AddComponent<Camera>();
  camObject->transform().SetPosition({0, 2, 0});
  auto* env = GameObject::Create("Env")->AddComponent<Environment>();
  env->settings.fogStart = 20;
  env->settings.fogEnd = 60;
  env->settings.fogColor = Color::Rgb(200, 100, 50);
  env->settings.skyTop = Color::Rgb(0, 0, 255);
  struct Case {
    const char* what;
    Vec3 position, size;
    Color horizon;
    bool hidden;
  } cases[] = {
      {"low, past the fog", {0, 0, 100}, {20, 2, 2}, env->settings.fogColor, true},
      {"tall, past the fog", {0, 0, 100}, {20, 30, 2}, env->settings.fogColor, false},
      {"low, inside the fog", {0, 0, 40}, {20, 2, 2}, env->settings.fogColor, false},
      {"low, past the fog, another horizon",
       {0, 0, 100},
       {20, 2, 2},
       Color::Rgb(90, 200, 90),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    env->settings.skyHorizon = c.horizon;
    Engine::Get().RunFrames(1);
    const Frame without = Grab();
    GameObject* box = GameObject::Create("Box");
    box->transform().SetPosition(c.position);
    box->AddComponent<MeshRenderer>(std::make_shared<Mesh>(content::Box(c.size)),
                                    std::make_shared<Material>(ShaderKind::Lit));
    Engine::Get().RunFrames(1);
    const Frame with = Grab();
    EXPECT_EQ(Renderer::Get()->lastStats().hiddenInFog, c.hidden ? 1 : 0);
    EXPECT_EQ(with.rgba == without.rgba, c.hidden);
    DestroyNow(box);
  }
}

TEST_F(Offscreen, ARebuildableMeshLetsGoOfItsArraysAndIsBuiltAgainForANewContext) {
  AddCameraBehindTheOrigin();
  Engine::Get().RunFrames(1);
  const Frame empty = Grab();
  int builds = 0;
  float width = 2;  // what the builder makes; changed below to build another mesh
  auto mesh = Mesh::Rebuildable([&] {
    ++builds;
    return std::make_shared<Mesh>(content::Box({width, 2, 2}));
  });
  GameObject* box = GameObject::Create("Box");
  box->AddComponent<MeshRenderer>(mesh, std::make_shared<Material>(ShaderKind::Lit));
  const std::size_t held = mesh->cpuBytes();
  const MemoryCensus before = TakeMemoryCensus();
  Engine::Get().RunFrames(1);
  const Frame drawn = Grab();
  EXPECT_NE(drawn.rgba, empty.rgba);
  EXPECT_FALSE(mesh->holdsArrays());
  EXPECT_TRUE(mesh->vertices.empty());
  // The memory census sees the arrays go, and the driver's copy come.
  const MemoryCensus after = TakeMemoryCensus();
  constexpr double kMiB = 1024.0 * 1024.0;
  EXPECT_EQ(mesh->cpuBytes(), 0u);
  EXPECT_EQ(mesh->gpuBytes, 24 * 36 + 36 * 4u);  // a box's vertices and indices
  EXPECT_NEAR(before.meshesHere - after.meshesHere, held / kMiB, 1e-9);
  EXPECT_NEAR(after.meshesInDriver - before.meshesInDriver, mesh->gpuBytes / kMiB, 1e-9);
  EXPECT_EQ(mesh->triangleCount(), 12);
  EXPECT_EQ(builds, 1);
  Engine::Get().RunFrames(1);
  EXPECT_EQ(Grab().rgba, drawn.rgba);  // drawn from the GPU's copy
  EXPECT_EQ(builds, 1);

  // A new GL context has none of it: the mesh is built again, drawn the same
  // and let go again.
  Window::Close();
  Open(false);
  Engine::Get().RunFrames(1);
  EXPECT_EQ(Grab().rgba, drawn.rgba);
  EXPECT_EQ(builds, 2);
  EXPECT_FALSE(mesh->holdsArrays());

  // Batching reads the arrays, so it builds them again first.
  box->GetComponent<MeshRenderer>()->isStatic = true;
  ASSERT_EQ(platform::StaticBatch::Combine(box), 1);
  EXPECT_EQ(builds, 3);
  DestroyNow(box);
  Engine::Get().RunFrames(2);
  EXPECT_EQ(Grab().rgba, drawn.rgba);

  // A builder that gives another mesh the second time is not drawn from.
  GameObject* other = GameObject::Create("Other");
  auto changing = Mesh::Rebuildable([&] {
    ++builds;
    return std::make_shared<Mesh>(content::Box({width, 2, 2}));
  });
  other->AddComponent<MeshRenderer>(changing, std::make_shared<Material>(ShaderKind::Lit));
  DestroyNow(FindObject("StaticBatch"));
  Engine::Get().RunFrames(1);
  EXPECT_EQ(Grab().rgba, drawn.rgba);
  width = 3;
  Window::Close();
  Open(false);
  Engine::Get().RunFrames(1);
  EXPECT_EQ(Grab().rgba, empty.rgba);
  EXPECT_TRUE(changing->vertices.empty());
}

// A copy takes the arrays, not the GL objects: the original going (and its
// objects with it) leaves the copy drawn.
// Glass over glass: the nearer pane is blended last, so its colour leads
// where the two overlap, whichever was created first.
TEST_F(Offscreen, OverlappingTransparentPanesBlendFarthestFirst) {
  AddCameraBehindTheOrigin();
  auto pane = [](const char* name, float z, const Color& c) {
    auto material = std::make_shared<Material>(ShaderKind::Transparent);
    material->SetColor(c);
    GameObject* go = GameObject::Create(name);
    go->AddComponent<MeshRenderer>(std::make_shared<Mesh>(content::Box({3, 3, 0.1f})), material);
    go->transform().SetPosition({0, 1, z});
  };
  for (bool nearFirst : {true, false}) {
    SCOPED_TRACE(nearFirst ? "near pane created first" : "far pane created first");
    const Color red{1, 0, 0, 0.6f}, blue{0, 0, 1, 0.6f};
    if (nearFirst) pane("Near", 0, red);
    pane("Far", 2, blue);
    if (!nearFirst) pane("Near", 0, red);
    Engine::Get().RunFrames(1);
    const Color c = Grab().At(kWidth / 2, kHeight / 2);
    EXPECT_GT(c.r, c.b + 0.2f) << "r " << c.r << " b " << c.b;
    for (GameObject* go : {FindObject("Near"), FindObject("Far")}) DestroyNow(go);
  }
}

TEST_F(Offscreen, ACopiedMeshStillDrawsWhenTheOriginalIsGone) {
  AddCameraBehindTheOrigin();
  auto original = std::make_shared<Mesh>(content::Box({2, 2, 2}));
  GameObject* box = GameObject::Create("Box");
  auto* renderer =
      box->AddComponent<MeshRenderer>(original, std::make_shared<Material>(ShaderKind::Lit));
  Engine::Get().RunFrames(1);
  const Frame drawn = Grab();
  ASSERT_NE(original->gpuVertexArray, 0u);
  renderer->mesh = std::make_shared<Mesh>(*original);
  EXPECT_EQ(renderer->mesh->gpuVertexArray, 0u);
  original.reset();
  Engine::Get().RunFrames(2);
  EXPECT_EQ(Grab().rgba, drawn.rgba);
}

TEST_F(Offscreen, ARemakeableTextureLetsGoOfItsPixelsAndIsMadeAgainForANewContext) {
  AddCameraBehindTheOrigin();
  Engine::Get().RunFrames(1);
  const Frame empty = Grab();
  int makes = 0;
  std::uint8_t red = 220;  // what the maker paints; changed below to paint another texture
  const auto make = [&] {
    ++makes;
    return std::make_shared<Texture>(2, 1,
                                     std::vector<std::uint8_t>{red, 30, 30, 255, 30, 30, 220, 255});
  };
  auto texture = Texture::Remakeable(make);
  auto material = std::make_shared<Material>(ShaderKind::Unlit);
  material->SetMainTexture(texture);
  GameObject* box = GameObject::Create("Box");
  box->AddComponent<MeshRenderer>(std::make_shared<Mesh>(content::Box({2, 2, 2})), material);
  Engine::Get().RunFrames(1);
  const Frame drawn = Grab();
  EXPECT_NE(drawn.rgba, empty.rgba);
  EXPECT_FALSE(texture->holdsPixels());
  EXPECT_EQ(makes, 1);
  // A read fills them again.
  EXPECT_EQ(texture->GetPixel(1, 0), Color::Rgb(30, 30, 220));
  EXPECT_EQ(makes, 2);
  Engine::Get().RunFrames(1);
  EXPECT_EQ(Grab().rgba, drawn.rgba);

  // The pixels read stay until the next upload: a new GL context's, which
  // needs no making then.
  Window::Close();
  Open(false);
  Engine::Get().RunFrames(1);
  EXPECT_EQ(Grab().rgba, drawn.rgba);
  EXPECT_EQ(makes, 2);
  EXPECT_FALSE(texture->holdsPixels());

  // Painted over by its owner (made once more to paint on), it is the
  // owner's: kept, and never made again.
  texture->SetPixel(0, 0, Color::Rgb(30, 220, 30));
  EXPECT_EQ(makes, 3);
  Engine::Get().RunFrames(1);
  const Frame painted = Grab();
  EXPECT_NE(painted.rgba, drawn.rgba);
  EXPECT_TRUE(texture->holdsPixels());
  Window::Close();
  Open(false);
  Engine::Get().RunFrames(1);
  EXPECT_EQ(Grab().rgba, painted.rgba);
  EXPECT_EQ(makes, 3);

  // A maker that paints other pixels the second time: drawn clear, not stale.
  auto changing = Texture::Remakeable(make);
  material->SetMainTexture(changing);
  Engine::Get().RunFrames(1);
  EXPECT_EQ(Grab().rgba, drawn.rgba);
  red = 20;
  Window::Close();
  Open(false);
  Engine::Get().RunFrames(1);
  EXPECT_NE(Grab().rgba, drawn.rgba);
  EXPECT_EQ(changing->GetPixel(0, 0), Color::Rgb(0, 0, 0, 0));
}

TEST_F(Offscreen, CamerasDrawInDepthOrderIntoTheirViewportsWhileActive) {
  content::TestSceneOptions options;
  options.hud = false;
  LoadTestScene(options);
  GameObject* mirrorObject = GameObject::Create("Mirror");
  auto* mirror = mirrorObject->AddComponent<Camera>();
  mirror->viewport = {0.75f, 0.75f, 0.25f, 0.25f};  // top right
  mirror->clear = CameraClear::ColorAndDepth;
  mirror->clearColor = Color::Rgb(255, 0, 255);
  mirror->cullingMask = 0;  // draws nothing but its clear colour
  mirror->depth = 1;        // after the main camera
  Engine::Get().RunFrames(1);
  Frame f = Grab();
  EXPECT_EQ(f.At(kWidth - 5, 5), Color::Rgb(255, 0, 255));
  EXPECT_NE(f.At(kWidth / 2, 5), Color::Rgb(255, 0, 255));
  // Drawn first, the main camera's sky covers it.
  mirror->depth = -1;
  Engine::Get().RunFrames(1);
  EXPECT_NE(Grab().At(kWidth - 5, 5), Color::Rgb(255, 0, 255));
  mirror->depth = 1;
  mirrorObject->SetActive(false);
  Engine::Get().RunFrames(1);
  EXPECT_NE(Grab().At(kWidth - 5, 5), Color::Rgb(255, 0, 255));
}

TEST_F(Offscreen, StaticBatchingCutsDrawCallsAndKeepsThePicture) {
  content::TestSceneOptions options;
  options.staticBatching = false;
  LoadTestScene(options);
  Engine::Get().RunFrames(1);
  const int unbatched = Renderer::Get()->lastStats().drawCalls;
  const Frame before = Grab();
  ASSERT_GT(platform::StaticBatch::Combine(FindObject("Road")), 0);
  Engine::Get().RunFrames(2);  // the batch objects start drawing next frame
  EXPECT_LT(Renderer::Get()->lastStats().drawCalls * 3, unbatched);
  const Frame after = Grab();
  int differing = 0;
  for (std::size_t i = 0; i < before.rgba.size(); i += 4)
    if (std::abs(before.rgba[i] - after.rgba[i]) > 8) ++differing;
  EXPECT_LT(differing, kWidth * kHeight / 200);
}

// The road's merged meshes and the vehicles go from here once the GPU has
// them, and a new GL context builds them again to the same picture.
TEST_F(Offscreen, TheTestSceneLetsGoOfItsMeshArraysOnceDrawn) {
  LoadTestScene();
  Engine::Get().RunFrames(2);  // the batch objects start drawing next frame
  const Frame drawn = Grab();
  struct Case {
    const char* name;
    int atLeast;  // renderers of that name drawn
  };
  const Case cases[] = {{"StaticBatch", 2}, {content::test_scene::kLeadCarName, 1},
                        {"Traffic0", 1},    {"Traffic3", 1},
                        {"Player", 1},      {"Rider", 1}};
  for (const Case& c : cases) {
    int seen = 0;
    for (MeshRenderer* mr : FindObjectsOfType<MeshRenderer>()) {
      // Stretches out of sight are not drawn yet, and keep theirs till then.
      if (mr->gameObject()->name != c.name || mr->batched || mr->mesh->gpuIndexCount == 0) continue;
      ++seen;
      EXPECT_FALSE(mr->mesh->holdsArrays()) << c.name;
    }
    EXPECT_GE(seen, c.atLeast) << c.name;
  }
  Window::Close();
  Open(false);
  Engine::Get().RunFrames(1);
  EXPECT_EQ(Grab().rgba, drawn.rgba);
}

// Art made later: nothing is painted until the first draw, which draws what
// the maker paints; a maker that paints another size gives a clear picture.
TEST_F(Offscreen, ATextureMadeLaterIsMadeAtItsFirstDraw) {
  AddCameraBehindTheOrigin();
  Engine::Get().RunFrames(1);
  const Frame empty = Grab();
  const std::vector<std::uint8_t> pixels{200, 30, 30, 255, 30, 30, 200, 255};
  int makes = 0, size = 2;
  auto later = Texture::Later(2, 1, TextureFormat::Rgba8, [&] {
    ++makes;
    return std::make_shared<Texture>(
        size, 1, std::vector<std::uint8_t>(pixels.begin(), pixels.begin() + size * 4));
  });
  EXPECT_EQ(later->width(), 2);
  EXPECT_FALSE(later->holdsPixels());
  auto material = std::make_shared<Material>(ShaderKind::Unlit);
  GameObject* box = GameObject::Create("Box");
  box->AddComponent<MeshRenderer>(std::make_shared<Mesh>(content::Box({2, 2, 2})), material);
  material->SetMainTexture(std::make_shared<Texture>(2, 1, pixels));
  Engine::Get().RunFrames(1);
  const Frame plain = Grab();
  ASSERT_NE(plain.rgba, empty.rgba);
  EXPECT_EQ(makes, 0);

  material->SetMainTexture(later);
  Engine::Get().RunFrames(1);
  EXPECT_EQ(Grab().rgba, plain.rgba);
  EXPECT_EQ(makes, 1);
  EXPECT_FALSE(later->holdsPixels());  // made again, and compared, when next needed
  EXPECT_EQ(later->GetPixel(1, 0), Color::Rgb(30, 30, 200));
  EXPECT_EQ(makes, 2);

  size = 1;
  auto wrongSize = Texture::Later(2, 1, TextureFormat::Rgba8, [&] {
    ++makes;
    return std::make_shared<Texture>(
        size, 1, std::vector<std::uint8_t>(pixels.begin(), pixels.begin() + size * 4));
  });
  material->SetMainTexture(wrongSize);
  Engine::Get().RunFrames(1);
  EXPECT_EQ(makes, 3);
  EXPECT_EQ(wrongSize->GetPixel(0, 0), Color::Rgb(0, 0, 0, 0));
}

// A scene builds screens it may never show: once it has settled, their
// remakeable pictures let go of their pixels too, and the first draw makes
// them again. Pixels that are the owner's stay.
TEST_F(Offscreen, UndrawnRemakeablePicturesLetGoOfTheirPixelsOnceTheSceneSettles) {
  LoadTestScene();
  int makes = 0;
  auto shown = Texture::Remakeable([&] {
    ++makes;
    return std::make_shared<Texture>(2, 1,
                                     std::vector<std::uint8_t>{200, 30, 30, 255, 30, 30, 200, 255});
  });
  auto unshown = Texture::Remakeable([&] {
    ++makes;
    return std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{30, 200, 30, 255});
  });
  auto owned = std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{1, 2, 3, 255});
  auto material = std::make_shared<Material>(ShaderKind::Unlit);
  material->SetMainTexture(shown);
  GameObject* box = GameObject::Create("Box");
  box->AddComponent<MeshRenderer>(std::make_shared<Mesh>(content::Box({2, 2, 2})), material);
  box->transform().SetPosition({0, 1, 8});
  Engine::Get().RunFrames(2);
  EXPECT_FALSE(shown->holdsPixels());  // the GPU has it
  EXPECT_TRUE(unshown->holdsPixels());
  const Frame before = Grab();

  for (int frame = 0; frame < 30; ++frame) {  // settled, as the program's loop counts frames
    Engine::Get().RunFrames(1);
    Window::Present();
  }
  EXPECT_FALSE(unshown->holdsPixels());
  EXPECT_TRUE(owned->holdsPixels());
  EXPECT_EQ(makes, 2);
  EXPECT_EQ(Grab().rgba, before.rgba);

  // Shown at last: made again, drawn, and let go once more.
  material->SetMainTexture(unshown);
  Engine::Get().RunFrames(1);
  EXPECT_EQ(makes, 3);
  EXPECT_FALSE(unshown->holdsPixels());
  EXPECT_NE(Grab().rgba, before.rgba);
  EXPECT_EQ(unshown->GetPixel(0, 0), Color::Rgb(30, 200, 30));
}

}  // namespace

namespace {

TEST_F(Offscreen, RainAndSnowFallInFrontOfTheScene) {
  content::TestSceneOptions options;
  options.hud = false;
  LoadTestScene(options);
  Engine::Get().RunFrames(1);
  const Frame dry = Grab();
  auto* env = FindObjectOfType<Environment>();
  ASSERT_NE(env, nullptr);
  for (Precipitation weather : {Precipitation::Rain, Precipitation::Snow}) {
    env->settings.precipitation = weather;
    Engine::Get().RunFrames(1);
    const Frame wet = Grab();
    int changed = 0;
    for (std::size_t i = 0; i < dry.rgba.size(); i += 4)
      if (std::abs(dry.rgba[i] - wet.rgba[i]) > 12) ++changed;
    // Visible, yet a veil and not a wall.
    EXPECT_GT(changed, 200) << static_cast<int>(weather);
    EXPECT_LT(changed, kWidth * kHeight / 4) << static_cast<int>(weather);
  }
}

}  // namespace

namespace {

// A still picture is not drawn again; anything that shows in it changing is.
TEST_F(Offscreen, UnchangedFramesAreKeptAndEveryVisibleChangeRedraws) {
  LoadTestScene();
  Renderer& r = *Renderer::Get();
  r.SetSkipUnchangedFrames(true);
  const auto drawnAfterOneFrame = [&] {
    Engine::Get().Frame();
    Window::Present();
    return r.presentNeeded();
  };
  EXPECT_TRUE(drawnAfterOneFrame());
  EXPECT_FALSE(drawnAfterOneFrame());
  EXPECT_FALSE(drawnAfterOneFrame());
  EXPECT_EQ(r.skippedFrames(), 2u);

  GameObject* car = FindObject(content::test_scene::kLeadCarName);
  ASSERT_NE(car, nullptr);
  auto* paint = car->GetComponent<MeshRenderer>()->material.get();
  auto* env = FindObjectOfType<Environment>();
  ASSERT_NE(env, nullptr);
  int overlay = 0;
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"a vehicle moves",
       [&] { car->transform().SetPosition(car->transform().position() + Vec3(0, 0, 1)); }},
      {"a material colour", [&] { paint->SetColor("_Color", Color::Rgb(10, 200, 10)); }},
      {"a mesh is edited in place",
       [&] {
         Mesh& mesh = *car->GetComponent<MeshRenderer>()->mesh;
         ASSERT_TRUE(mesh.EnsureArrays());
         for (Color& c : mesh.colors) c = Color::Rgb(250, 20, 200);
         mesh.MarkChanged();
       }},
      {"the camera turns",
       [&] {
         Camera::main()->transform()->SetEulerAngles({12, 3, 0});
       }},
      {"the fog", [&] { env->settings.fogEnd += 50; }},
      {"the window asks", [&] { r.RequestRedraw(); }},
      {"the render scale", [&] { r.SetRenderScale(0.5f); }},
      {"an overlay appears",
       [&] {
         Overlay o;
         o.fill = [](UiDrawList& list, int, int) { list.AddRect(5, 5, 20, 20, 0xff0000ffu); };
         overlay = AddOverlay(std::move(o));
       }},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.what);
    c.change();
    EXPECT_TRUE(drawnAfterOneFrame());
    EXPECT_FALSE(drawnAfterOneFrame());
  }
  RemoveOverlay(overlay);
  EXPECT_TRUE(drawnAfterOneFrame()) << "and disappears";

  // A screenshot of a kept frame draws it again: after a swap the back
  // buffer it reads holds no picture to rely on.
  const std::string path = ::testing::TempDir() + "/kept.png";
  std::string error;
  ASSERT_TRUE(Window::SaveScreenshot(path, &error)) << error;
  EXPECT_TRUE(r.presentNeeded());

  // Explicit draws always draw, and so does every frame with skipping off.
  r.DrawFrame();
  EXPECT_TRUE(r.presentNeeded());
  r.SetSkipUnchangedFrames(false);
  EXPECT_TRUE(drawnAfterOneFrame());
  EXPECT_TRUE(drawnAfterOneFrame());
}

}  // namespace

namespace {

// Font atlases get their mip levels from the CPU: they must be the levels the
// GL driver itself would build, so that small text looks as it did.
TEST(CoverageMips, HalvingTable) {
  struct Case {
    std::vector<std::uint8_t> pixels;
    int width, height;
    std::vector<std::uint8_t> expected;
  };
  const Case cases[] = {
      {{0, 1, 1, 1}, 2, 2, {1}},  // each halving rounds half up
      {{255, 255, 255, 254}, 2, 2, {255}},
      {{0, 0, 0, 3}, 2, 2, {1}},           // (0, 2) then (0 + 2 + 1) / 2
      {{10, 20, 30, 41}, 4, 1, {15, 36}},  // a row halves along its length only
      {{10, 20, 30, 41}, 1, 4, {15, 36}},
      {{7}, 1, 1, {7}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(gl::HalveCoverage(c.pixels, c.width, c.height), c.expected)
        << c.width << "x" << c.height;
}

TEST_F(Offscreen, CoverageMipLevelsMatchTheDriversOwn) {
  constexpr int w = 64, h = 16;
  std::vector<std::uint8_t> pixels(w * h);
  std::uint32_t state = 12345;
  for (auto& p : pixels) {
    state = state * 1664525u + 1013904223u;
    p = static_cast<std::uint8_t>(state >> 24);
  }
  auto texture = Texture::Alpha(w, h, pixels);
  texture->mipmaps = true;
  gl::BindTexture(*texture);

  GLuint driver = 0;
  glGenTextures(1, &driver);
  glBindTexture(GL_TEXTURE_2D, driver);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);

  int levels = 0;
  for (int level = 1, lw = w / 2, lh = h / 2; lw >= 1; ++level, lw /= 2, lh = lh > 1 ? lh / 2 : 1) {
    std::vector<std::uint8_t> ours(static_cast<std::size_t>(lw) * lh), theirs(ours.size());
    glBindTexture(GL_TEXTURE_2D, texture->gpuHandle);
    glGetTexImage(GL_TEXTURE_2D, level, GL_RED, GL_UNSIGNED_BYTE, ours.data());
    glBindTexture(GL_TEXTURE_2D, driver);
    glGetTexImage(GL_TEXTURE_2D, level, GL_RED, GL_UNSIGNED_BYTE, theirs.data());
    EXPECT_EQ(ours, theirs) << "level " << level << " (" << lw << "x" << lh << ")";
    ++levels;
  }
  EXPECT_EQ(levels, 6);  // 32x8 down to 1x1
  glDeleteTextures(1, &driver);
}

}  // namespace
