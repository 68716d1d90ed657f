// Paints the application icons into a folder at build time:
//   redline_make_icons OUT_DIR SIZE...  ->  OUT_DIR/SIZExSIZE/redline-bike.png, redline-car.png

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/icons/app_icon.h"
#include "platform/image/png_file.h"

// Sizes are handled one at a time, so a bad SIZE ends the run with 2 after the icons of the sizes
// before it are written; a failed write ends it with 1.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s OUT_DIR SIZE...\n", argv[0]);
    return 2;
  }
  for (int a = 2; a < argc; ++a) {
    const int size = std::atoi(argv[a]);
    // atoi gives 0 for text with no leading number, so "abc" is refused here too.
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "SIZE must be from 16 to 1024, not %s\n", argv[a]);
      return 2;
    }
    const std::string dir =
        std::string(argv[1]) + "/" + std::to_string(size) + "x" + std::to_string(size);
    // With ec, create_directories does not throw on failure; a folder that could not be made shows
    // up as a WritePng failure.
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    for (const char* variant : {"bike", "car"}) {
      const std::string path = dir + "/redline-" + variant + ".png";
      std::string error;
      if (!platform::WritePng(path, content::PaintAppIcon(variant, size), size, size, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
      }
    }
  }
  return 0;
}
