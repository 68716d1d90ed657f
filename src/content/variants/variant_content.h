#pragma once
// The scenes and resources each variant's content builds, handed to the
// variant's entry in the table of variants.

#include "racing/variant.h"

namespace content {

racing::VariantContent BikeContent();
racing::VariantContent CarContent();

}  // namespace content
