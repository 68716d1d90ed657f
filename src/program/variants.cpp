#include "program/variants.h"

#include "content/bike/title_scene.h"
#include "platform/scene/scene.h"

namespace program {

namespace {
int SetUpBike(const Options&) {
  platform::SceneManager::Register(0, "Title", [] { content::BuildBikeTitleScene(); });
  return 0;
}

int SetUpCar(const Options&) {
  // The car variant's scenes come with its own issues; until then a placeholder.
  platform::SceneManager::Register(0, "Start", [] {});
  return 0;
}
}  // namespace

int SetUpVariant(const Options& options) {
  return options.variant == "car" ? SetUpCar(options) : SetUpBike(options);
}

}  // namespace program
