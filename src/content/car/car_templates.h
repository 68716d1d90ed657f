#pragma once
// The car variant's templates: the eight player cars, the traffic and the
// police car, registered as resources by path (car_model_layout.h).

#include <memory>

namespace platform {
class Prefab;
}

namespace content::car_art {

std::shared_ptr<platform::Prefab> BuildCarTemplate(int id);
std::shared_ptr<platform::Prefab> BuildTrafficTemplate(int model);
std::shared_ptr<platform::Prefab> BuildPoliceTemplate();
void RegisterCarTemplates();

}  // namespace content::car_art
