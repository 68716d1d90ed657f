#pragma once
// The application icon of each variant, as the desktop menu shows it: the
// night highway running into a red horizon, with the variant's vehicle.

#include <cstdint>
#include <string>
#include <vector>

namespace content {

// RGBA pixels, size × size, top row first. variant: "bike" or "car"
// (anything else paints the road alone).
std::vector<std::uint8_t> PaintAppIcon(const std::string& variant, int size);

}  // namespace content
