#pragma once
// The table of the game's variants, in the order --help lists them; the first
// is the default.

#include <vector>

#include "racing/variant.h"

namespace variants {

const std::vector<racing::Variant>& GameVariants();

}  // namespace variants
