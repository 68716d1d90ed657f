#pragma once
// Writing a picture to a PNG file (icons made at build time, tools).

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// rgba: width × height pixels of four bytes, top row first. False, with the
// reason in *error, when the file cannot be written or the size is wrong.
bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              std::string* error = nullptr);

}  // namespace platform
