#include "car/car_variant.h"

namespace car {

racing::Variant CarVariant(racing::VariantContent content) {
  racing::Variant v;
  v.name = "car";
  v.prepareEarly = content.prepareEarly;
  v.setUp = [content](const racing::VariantOptions&) {
    if (content.registerScenes) content.registerScenes();
    return 0;
  };
  v.reportSections = [] { return std::vector<racing::ReportSection>{}; };
  return v;
}

}  // namespace car
