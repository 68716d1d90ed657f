#pragma once
// The vehicle's paint: the saved colour of its paint material, stored under
// the object's name followed by "_color" the first time the vehicle is seen.

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class Material;
}

namespace bike {

class CarPaintMaterialRk : public platform::Component {
 public:
  static constexpr char kPaintProperty[] = "_DiffuseColor";

  platform::Color initColor;
  // Element 0 is the paint material.
  std::vector<std::shared_ptr<platform::Material>> carPoint;

  void OnCreated() override;
};

}  // namespace bike
