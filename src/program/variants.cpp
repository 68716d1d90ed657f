#include "program/variants.h"

#include "bike/catalogue/game_context_rk.h"
#include "bike/race/race_program.h"
#include "bike/screens/screens_report.h"
#include "content/bike/race/race_content.h"
#include "content/bike/sounds/bike_sounds.h"
#include "content/bike/title_scene.h"
#include "content/test_scene.h"
#include "platform/audio/audio.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"
#include "program/report.h"

namespace program {

namespace {
int SetUpBike(const Options& o) {
  platform::SceneManager::Register(0, "Title", [] { content::BuildBikeTitleScene(); });
  // The garage comes with its own screens; until then the menu button of the
  // results lands on the title menu.
  platform::SceneManager::Register(1, "Garage", [] { content::BuildBikeTitleScene(); });
  content::RegisterBikeRaceContent();
  content::RegisterBikeSounds();
  // The title scene starts the variant up (package id, purchase and reward
  // handler, catalogue). A run that starts elsewhere (--start-scene 2) does the
  // same first, so that purchases and rewarded adverts are granted there too.
  platform::GameObject::Create("GameContextInit")->AddComponent<bike::GameContextInitRk>();
  if (!o.mode.empty()) bike::SetRaceMode(*bike::ParseRaceMode(o.mode));
  bike::EnableAutopilot(o.bot);
  AddReportSection("race", [] { return bike::RaceReport(); });
  AddReportSection("+screens", [] { return bike::ScreensReport(); });
  return 0;
}

int SetUpCar(const Options&) {
  // Until the car variant has scenes of its own it shows the renderer's test
  // scene: a road with traffic and a line of HUD text.
  platform::SceneManager::Register(0, "Start", [] { content::BuildTestScene(); });
  return 0;
}
}  // namespace

void PrepareVariantEarly(const Options& options) {
  if (options.variant == "bike") content::PrepareBikeSoundsEarly();
}

int SetUpVariant(const Options& options) {
  platform::Physics::Install();
  const auto want =
      options.headless ? platform::Audio::Backend::Silent : platform::Audio::Backend::Device;
  if (platform::Audio::Install(want) != want)
    platform::LogWarning("No sound device: playing silently");
  return options.variant == "car" ? SetUpCar(options) : SetUpBike(options);
}

}  // namespace program
