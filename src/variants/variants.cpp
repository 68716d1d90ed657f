#include "variants/variants.h"

#include "bike/bike_variant.h"
#include "car/car_variant.h"
#include "content/variants/variant_content.h"
#include "program/program.h"

namespace variants {

const std::vector<racing::Variant>& GameVariants() {
  static const std::vector<racing::Variant> table = {
      bike::BikeVariant(content::BikeContent()),
      car::CarVariant(content::CarContent()),
  };
  return table;
}

}  // namespace variants

// The whole game's entry point: the program with every variant.
int program::Main(int argc, char** argv) {
  return Run(argc, argv, variants::GameVariants());
}
