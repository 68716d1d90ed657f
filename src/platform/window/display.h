#pragma once
// The display the window is on: its resolutions, and the window's mode
// (windowed at a size, exclusive fullscreen at a resolution, or borderless
// over the desktop). Without a window these do nothing and list nothing.

#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class DisplayWindowMode { Windowed = 0, Fullscreen = 1, Borderless = 2 };

struct Resolution {
  int width = 0;
  int height = 0;
  bool operator==(const Resolution&) const = default;
};

// Why a window cannot be shown here, or empty when it can: no display server
// to reach (neither DISPLAY nor WAYLAND_DISPLAY) and no video driver chosen by
// hand. SDL would otherwise fall through to a driver nobody can see (offscreen,
// a console), and the game would run invisibly. A chosen SDL_VIDEODRIVER is
// left to SDL: "offscreen" is how pictures are taken without a display.
using EnvironmentLookup = std::function<const char*(const char*)>;
std::string MissingDisplayReason(const EnvironmentLookup& lookup);
std::string MissingDisplayReason();  // this process's environment

class Display {
 public:
  // The display's modes, largest first, each size once.
  static std::vector<Resolution> Resolutions();
  // Windowed: the window at size, centred. Fullscreen: the display mode
  // closest to size. Borderless: the desktop's own mode.
  static void SetWindowMode(DisplayWindowMode mode, Resolution size);
};

}  // namespace platform
