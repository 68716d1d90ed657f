#pragma once
// A stand-alone scene for checking the renderer: a road with lanes, a few
// vehicles, roadside scenery, sky and a line of HUD text. The program shows it
// until the variants' own scenes exist; the render tests and the benchmark
// draw it.

#include "platform/core/math.h"

namespace platform {
class Camera;
}

namespace content {

struct TestSceneOptions {
  int trafficCount = 4;  // vehicles ahead, spread over the lanes
  bool hud = true;       // the text panel at the top left
  bool staticBatching = true;
};

// Builds the scene's objects into the scene being built (or the active one).
void BuildTestScene(const TestSceneOptions& options = {});

// Where the test scene puts things, so that tests can look for them.
namespace test_scene {
inline constexpr const char* kCameraName = "Main Camera";
inline constexpr const char* kLeadCarName = "LeadCar";  // red, straight ahead
inline const platform::Color kLeadCarPaint = platform::Color::Rgb(210, 30, 30);
inline const platform::Color kHudPanel = platform::Color::Rgb(20, 24, 32, 200);
inline constexpr float kHudX = 16, kHudY = 16, kHudWidth = 300, kHudHeight = 64;
inline constexpr const char* kHudText = "SPEED 128 km/h";
}  // namespace test_scene

}  // namespace content
