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
    return value && *value;
  };
  if (set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY")) return {};
  return "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

std::string MissingDisplayReason() {
  return MissingDisplayReason([](const char* name) { return std::getenv(name); });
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
    if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
  }
  std::sort(out.begin(), out.end(), [](const Resolution& a, const Resolution& b) {
    return a.width * a.height > b.width * b.height;
  });
  return out;
}

void Display::SetWindowMode(DisplayWindowMode mode, Resolution size) {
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
      SDL_SetWindowFullscreen(window, 0);
      Window::SetFullscreen(false);
      if (size.width > 0 && size.height > 0) {
        SDL_SetWindowSize(window, size.width, size.height);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
      }
      return;
  }
}

}  // namespace platform
