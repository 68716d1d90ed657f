/*
 * Builds the garage scene in one pass: first the sound manager, then the studio with its camera
 * and bike stand, then a single canvas that holds the menu panels. BuildStudio hands the stand
 * back through its reference parameter, and that pointer goes to the cars panel, so the studio has
 * to exist before the canvas is filled. No bike is created here: the stand starts out empty.
 */
#include "content/bike/garage_scene.h"

#include <memory>

#include "bike/audio/audio_manager_rk.h"
#include "bike/catalogue/game_context_rk.h"
#include "bike/screens/cars_panel.h"
#include "bike/screens/screen_keys.h"
#include "bike/screens/screens_autopilot.h"
#include "content/bike/race/object_helpers.h"
#include "content/bike/race/race_materials.h"
#include "content/bike/sounds/bike_sounds.h"
#include "content/bike/ui/controls_ui.h"
#include "content/bike/ui/layout_helpers.h"
#include "content/bike/ui/menu_ui.h"
#include "content/bike/ui/race_ui.h"
#include "content/kit/mesh_builder.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"

namespace content {

namespace {

using platform::GameObject;

// The stand is an output: it is assigned near the end, so the caller may use it only after this
// returns.
void BuildStudio(GameObject*& stand) {
  auto* env = bike_race::Child("Environment", nullptr)->AddComponent<platform::Environment>();
  env->settings.skyTop = platform::Color::Rgb(14, 18, 28);
  env->settings.skyHorizon = platform::Color::Rgb(38, 46, 62);
  env->settings.fogColor = platform::Color::Rgb(30, 36, 50);
  env->settings.fogStart = 9;
  env->settings.fogEnd = 30;
  env->settings.ambientColor = platform::Color::Rgb(110, 118, 138);
  env->settings.sunDirection = {-0.4f, -0.85f, 0.35f};

  // The bike stands left of centre: the upgrades card takes the right.
  GameObject* cam = bike_race::Child("Main Camera", nullptr, {1.45f, 1.3f, -3.9f}, {10, 0, 0});
  cam->tag = "MainCamera";
  auto* camera = cam->AddComponent<platform::Camera>();
  camera->fieldOfView = 55;
  camera->nearClip = 0.1f;
  camera->farClip = 80;

  // One material serves both floor and plinth, because their colours are stored in the mesh
  // vertices.
  auto lit = bike_race::LitVertexMaterial();
  bike_race::AddMesh(
      bike_race::Child("Floor", nullptr),
      std::make_shared<platform::Mesh>(Plane({60, 60}, 1, 1, platform::Color::Rgb(34, 38, 46))),
      lit);
  MeshBuilder plinth;
  // A grey turntable with an accent rim.
  plinth.Add(Cylinder(1.45f, 0.1f, 48, platform::Color::Rgb(255, 158, 26)), {0, 0.05f, 0});
  // The grey disc is 0.09 smaller in radius, which leaves the accent rim showing, and it sinks
  // 0.005 into the rim's cylinder so that no gap opens between them.
  plinth.Add(Cylinder(1.36f, 0.03f, 48, platform::Color::Rgb(62, 68, 82)), {0, 0.11f, 0});
  bike_race::AddMesh(bike_race::Child("Plinth", nullptr), plinth.Build(), lit);

  // The height matches the top of the grey disc, 0.11 + 0.03 / 2 = 0.125; change both together or
  // the bike floats or sinks.
  stand = bike_race::Child("CarParent", nullptr, {0, 0.125f, 0}, {0, 210, 0});
  stand->AddComponent<bike::TurntableRk>();
}

}  // namespace

void BuildBikeGarageScene() {
  // Made ahead only to be heard: a silent run makes a clip when it must know its length.
  if (platform::Audio::backend() != platform::Audio::Backend::Silent) PrepareBikeRaceSounds();
  platform::GameObject::Create("AudioManager")->AddComponent<bike::AudioManagerRk>();
  GameObject* stand = nullptr;
  BuildStudio(stand);

  // Lives until the function returns, so the panels and both canvas components below are created
  // within its scope, while the studio and the audio manager come before it.
  bike_ui::DeferCreated defer;
  GameObject* canvas = bike_ui::BuildCanvas("GarageCanvas", 0);
  bike_ui::BuildCarsPanel(canvas, stand);
  bike_ui::BuildPaintPanel(canvas);
  bike_ui::BuildMapPanel(canvas);
  bike_ui::BuildModePanel(canvas, false);
  bike_ui::BuildTopPanel(canvas);
  bike_ui::BuildShopCarPanel(canvas);
  bike_ui::BuildSubscribePanel(canvas);
  bike_ui::BuildSuperGiftPanel(canvas);
  bike_ui::BuildSetPanel(canvas);
  bike_ui::BuildControlsPanel(canvas);
  bike_ui::BuildDisplayPanel(canvas);
  bike_ui::BuildLoadPanel(canvas);
  bike_ui::BuildMsgPanel(canvas);
  bike_ui::BuildLoadWaitPanel(canvas);
  canvas->AddComponent<bike::ScreenKeys>();
  canvas->AddComponent<bike::ScreensAutopilot>();
}

}  // namespace content
