#pragma once
// The display the window is on: its resolutions, and the window's mode
// (windowed at a size, exclusive fullscreen at a resolution, or borderless
// over the desktop). Without a window these do nothing and list nothing.

#include <vector>

namespace platform {

enum class DisplayWindowMode { Windowed = 0, Fullscreen = 1, Borderless = 2 };

struct Resolution {
  int width = 0;
  int height = 0;
  bool operator==(const Resolution&) const = default;
};

class Display {
 public:
  // The display's modes, largest first, each size once.
  static std::vector<Resolution> Resolutions();
  // Windowed: the window at size, centred. Fullscreen: the display mode
  // closest to size. Borderless: the desktop's own mode.
  static void SetWindowMode(DisplayWindowMode mode, Resolution size);
};

}  // namespace platform
