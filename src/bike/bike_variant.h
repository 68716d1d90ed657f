#pragma once
// The bike variant's entry in the table of variants.

#include "racing/variant.h"

namespace bike {

racing::Variant BikeVariant(racing::VariantContent content);

}  // namespace bike
