/*
 * Rejects a buffer that does not match the stated size, then has stb_image_write encode it; both
 * failures leave through one helper.
 */
#include "platform/image/png_file.h"

#include <stb_image_write.h>

namespace platform {

bool WritePng(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              std::string* error) {
  auto fail = [error](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
    return fail("the picture's size does not match its pixels");
  // The last argument is the row stride: width * 4, as rows are packed without gaps.
  if (!stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4))
    return fail("cannot write " + path);
  return true;
}

}  // namespace platform
