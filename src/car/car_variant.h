#pragma once
// The car variant's entry in the table of variants.

#include "racing/variant.h"

namespace car {

racing::Variant CarVariant(racing::VariantContent content);

}  // namespace car
