#include "content/variants/variant_content.h"

#include "content/bike/garage_scene.h"
#include "content/bike/race/race_content.h"
#include "content/bike/sounds/bike_sounds.h"
#include "content/bike/title_scene.h"
#include "content/car/car_content.h"
#include "content/car/sounds/car_sounds.h"
#include "platform/scene/scene.h"

namespace content {

racing::VariantContent BikeContent() {
  racing::VariantContent c;
  c.prepareEarly = [] { PrepareBikeSoundsEarly(); };
  c.registerScenes = [] {
    platform::SceneManager::Register(0, "Title", [] { BuildBikeTitleScene(); });
    platform::SceneManager::Register(1, "Garage", [] { BuildBikeGarageScene(); });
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
