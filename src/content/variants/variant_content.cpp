#include "content/variants/variant_content.h"

#include "content/bike/race/race_content.h"
#include "content/bike/sounds/bike_sounds.h"
#include "content/bike/title_scene.h"
#include "content/car/race/car_race_content.h"
#include "content/test_scene.h"
#include "platform/scene/scene.h"

namespace content {

racing::VariantContent BikeContent() {
  racing::VariantContent c;
  c.prepareEarly = [] { PrepareBikeSoundsEarly(); };
  c.registerScenes = [] {
    platform::SceneManager::Register(0, "Title", [] { BuildBikeTitleScene(); });
    // The garage comes with its own screens; until then the menu button of the
    // results lands on the title menu.
    platform::SceneManager::Register(1, "Garage", [] { BuildBikeTitleScene(); });
    RegisterBikeRaceContent();
    RegisterBikeSounds();
  };
  return c;
}

racing::VariantContent CarContent() {
  racing::VariantContent c;
  // Until the car variant has scenes of its own it shows the renderer's test
  // scene: a road with traffic and a line of HUD text.
  c.registerScenes = [] {
    platform::SceneManager::Register(0, "Start", [] { BuildTestScene(); });
    RegisterCarRaceContent();
  };
  return c;
}

}  // namespace content
