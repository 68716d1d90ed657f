#pragma once
// The car variant's templates: the eight player cars, the traffic and the
// police car, registered as resources by path (car_model_layout.h).

#include <memory>

#include "content/car/car_art.h"

namespace platform {
class GameObject;
class Prefab;
}  // namespace platform

namespace content::car_art {

// The models themselves, built onto a template's root, for the race to fit
// out with its own parts; each returns the art it used, whose points tell
// where those parts go.
CarArt BuildCarModel(platform::GameObject& root, int id);
TrafficArt BuildTrafficModel(platform::GameObject& root, int model);
PoliceArt BuildPoliceModel(platform::GameObject& root);

std::shared_ptr<platform::Prefab> BuildCarTemplate(int id);
std::shared_ptr<platform::Prefab> BuildTrafficTemplate(int model);
std::shared_ptr<platform::Prefab> BuildPoliceTemplate();
void RegisterCarTemplates();

}  // namespace content::car_art
