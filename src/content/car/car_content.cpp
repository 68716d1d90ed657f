#include "content/car/car_content.h"

#include "content/car/car_scenes.h"
#include "content/car/car_sheets.h"
#include "content/car/car_templates.h"
#include "content/car/sounds/car_sounds.h"

namespace content {

void RegisterCarContent() {
  RegisterCarSheets();
  car_art::RegisterCarTemplates();
  RegisterCarSounds();
  RegisterCarScenes();
}

}  // namespace content
