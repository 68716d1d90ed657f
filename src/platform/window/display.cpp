/*
 * Works out whether a window can be shown and what size and place suit a desktop, then applies a
 * window mode through SDL. The free functions take the environment or the desktop area as
 * arguments, so they give answers without a window. The Display methods fetch the SDL window
 * afresh on each call and give up early when there is none. For a windowed mode, SetWindowMode
 * gets the area from UsableArea and passes its geometry through FitWindowToArea before touching
 * the window.
 */
#include "platform/window/display.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/log/log.h"
#include "platform/window/window.h"

namespace platform {

std::string MissingDisplayReason(const EnvironmentLookup& lookup) {
  const auto set = [&lookup](const char* name) {
    const char* value = lookup(name);
    // A variable set to an empty string counts as unset.
    return value && *value;
  };
  if (set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY")) return {};
  return "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

std::string MissingDisplayReason() {
  return MissingDisplayReason([](const char* name) { return std::getenv(name); });
}

WindowGeometry FitWindowToArea(WindowGeometry want, bool placed, DesktopArea area) {
  // The inner max keeps the upper bound from falling below 1, which std::clamp needs even for an
  // empty area.
  want.width = std::clamp(want.width, 1, std::max(area.width, 1));
  want.height = std::clamp(want.height, 1, std::max(area.height, 1));
  if (!placed) {
    want.x = area.x + (area.width - want.width) / 2;
    want.y = area.y + (area.height - want.height) / 2;
    return want;
  }
  // The size is cut first because these limits depend on it: in an area from 0 to 1920, a window
  // 800 wide asked for at 1500 moves to 1120.
  want.x = std::clamp(want.x, area.x, area.x + area.width - want.width);
  want.y = std::clamp(want.y, area.y, area.y + area.height - want.height);
  return want;
}

std::vector<Resolution> FittedWindowSizes(DesktopArea area) {
  // Room for a title bar and borders the usable area does not know about.
  constexpr int kFrame = 64;
  static constexpr Resolution kCommon[] = {{3840, 2160}, {2560, 1440}, {1920, 1080}, {1600, 900},
                                           {1366, 768},  {1280, 720},  {1024, 768},  {1024, 576},
                                           {800, 600},   {640, 360}};
  std::vector<Resolution> out;
  // An area of 1920x1040 starts at 1600x900, since 1080 + 64 is too tall.
  for (const Resolution& r : kCommon)
    if (r.width <= area.width && r.height + kFrame <= area.height) out.push_back(r);
  if (out.empty()) {
    // The tighter side decides: 600x400 gives a height of min(336, 337) = 336 and a width of 597.
    const int h = std::max(1, std::min(area.height - kFrame, area.width * 9 / 16));
    out.push_back({std::max(1, h * 16 / 9), h});
  }
  return out;
}

bool Display::UsableArea(DesktopArea* area) {
  SDL_Window* window = Window::sdlWindow();
  if (!window) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || std::string(driver) == "offscreen" || std::string(driver) == "dummy") return false;
  SDL_Rect r;
  const int display = SDL_GetWindowDisplayIndex(window);
  // The caller's area is written only once both queries succeed.
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &r) != 0) return false;
  *area = {r.x, r.y, r.w, r.h};
  return true;
}

std::vector<Resolution> Display::Resolutions() {
  std::vector<Resolution> out;
  SDL_Window* window = Window::sdlWindow();
  if (!window) return out;
  const int display = SDL_GetWindowDisplayIndex(window);
  const int count = display < 0 ? 0 : SDL_GetNumDisplayModes(display);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode mode;
    if (SDL_GetDisplayMode(display, i, &mode) != 0) continue;
    const Resolution r{mode.w, mode.h};
    // Modes that differ only in refresh rate or pixel format repeat a size.
    if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
  }
  std::sort(out.begin(), out.end(), [](const Resolution& a, const Resolution& b) {
    return a.width * a.height > b.width * b.height;
  });
  return out;
}

void Display::SetWindowMode(DisplayWindowMode mode, Resolution size, bool placed, int x, int y) {
  SDL_Window* window = Window::sdlWindow();
  if (!window) return;
  switch (mode) {
    case DisplayWindowMode::Borderless:
      Window::SetFullscreen(true);  // the window's own desktop fullscreen (F11 turns it off)
      return;
    case DisplayWindowMode::Fullscreen: {
      Window::SetFullscreen(false);
      SDL_DisplayMode want{};
      want.w = size.width;
      want.h = size.height;
      SDL_DisplayMode closest{};
      const int display = SDL_GetWindowDisplayIndex(window);
      // The order matters: each step needs the one before it, and the first failure falls back to
      // borderless.
      if (display < 0 || !SDL_GetClosestDisplayMode(display, &want, &closest) ||
          SDL_SetWindowDisplayMode(window, &closest) != 0 ||
          SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0) {
        LogWarning(std::string("Display: no fullscreen mode near ") + std::to_string(size.width) +
                   "x" + std::to_string(size.height) + ": " + SDL_GetError());
        Window::SetFullscreen(true);
      }
      return;
    }
    case DisplayWindowMode::Windowed:
    default:
      // Ends a fullscreen set directly through SDL, as the Fullscreen case does.
      SDL_SetWindowFullscreen(window, 0);
      Window::SetFullscreen(false);
      // Without a positive size the window keeps its current size and place.
      if (size.width > 0 && size.height > 0) {
        WindowGeometry g{x, y, size.width, size.height};
        DesktopArea area;
        if (UsableArea(&area)) {
          g = FitWindowToArea(g, placed, area);
          // The fitted geometry now holds a real position, even for a window that was only to be
          // centred; SDL centres it only when no area is known.
          placed = true;
        }
        SDL_SetWindowSize(window, g.width, g.height);
        if (placed)
          SDL_SetWindowPosition(window, g.x, g.y);
        else
          SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
      }
      return;
  }
}

}  // namespace platform
