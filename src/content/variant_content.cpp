#include "content/variant_content.h"

#include "content/bike/race/race_content.h"
#include "content/bike/sounds/bike_sounds.h"
#include "content/bike/title_scene.h"
#include "content/car/car_content.h"
#include "content/car/sounds/car_sounds.h"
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
  c.prepareEarly = [] { PrepareCarSoundsEarly(); };
  c.registerScenes = [] { RegisterCarContent(); };
  return c;
}

}  // namespace content
