#include "content/car/car_content.h"

#include "content/car/car_scenes.h"
#include "content/car/car_sheets.h"
#include "content/car/car_templates.h"
#include "content/car/race/car_race_content.h"
#include "content/car/sounds/car_sounds.h"

namespace content {

void RegisterCarContent() {
  RegisterCarSheets();
  car_art::RegisterCarTemplates();
  RegisterCarSounds();
  // The race's own models and scenes first: the car's scenes then take the
  // race scenes' indexes with the start-up and the catalogue around the race.
  RegisterCarRaceContent();
  RegisterCarScenes();
}

}  // namespace content
