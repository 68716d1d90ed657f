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

// A rectangle of the desktop, in points: a display's usable area.
struct DesktopArea {
  int x = 0, y = 0, width = 0, height = 0;
};
struct WindowGeometry;
// x or y of a window that opens centred.
inline constexpr int kCentred = -0x7fffffff;
// A window no larger than the area and, when placed, moved wholly inside it
// (the nearest such place); an unplaced one is centred in it.
WindowGeometry FitWindowToArea(WindowGeometry want, bool placed, DesktopArea area);
// The window sizes worth offering on a display whose usable area is area:
// the common sizes that fit inside it with room for the window's frame,
// largest first; never empty (the area itself, shrunk to 16:9, at the least).
std::vector<Resolution> FittedWindowSizes(DesktopArea area);

class Display {
 public:
  // The display's modes, largest first, each size once.
  static std::vector<Resolution> Resolutions();
  // The window's display's usable area (without panels and docks); none
  // without a window or on a driver with no screen (offscreen, dummy).
  static bool UsableArea(DesktopArea* area);
  // Windowed: the window at size, at place (centred without one), both kept
  // on the display. Fullscreen: the display mode closest to size.
  // Borderless: the desktop's own mode.
  static void SetWindowMode(DisplayWindowMode mode, Resolution size, bool placed = false, int x = 0,
                            int y = 0);
};

}  // namespace platform
