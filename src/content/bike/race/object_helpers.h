#pragma once
// The bike's race builders make their objects with the kit's shorthands.

#include "content/kit/object_helpers.h"

namespace content::bike_race {
using kit::AddBox;
using kit::AddMesh;
using kit::Child;
using kit::Volume;
}  // namespace content::bike_race
