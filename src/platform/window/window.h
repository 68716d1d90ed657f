#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context. Its event
// pump feeds platform::Input and the engine's pause and focus hooks. Headless
// runs never open it, and nothing else in the engine needs it.
//
// SDL_VIDEODRIVER=offscreen gives a real GL context through EGL with no X
// server (screenshots, tests); F11 and Alt+Enter toggle fullscreen. On X11 the
// window shows a boot picture before its GL context exists (REDLINE_GL=sdl
// makes the context the plain SDL way instead).

#include <string>

#include "platform/core/hook.h"

struct SDL_Window;

namespace platform {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  // Frames per second when vsync is off or unavailable; 0 runs uncapped.
  int fpsCap = 60;
  bool vsync = true;
  bool resizable = true;
  // Asks for OpenGL ES 3.0 first (the mobile renderer's path; desktop Mesa
  // has it too, so it can be tried here).
  bool preferGles = false;
  std::string title = "Redline";
  // The window's class on the desktop ("redline-bike"), as the desktop
  // entry's StartupWMClass names it; empty leaves SDL's default.
  std::string appId;
  // A remembered place (top-left corner, desktop coordinates); without one
  // the window opens centred. Either way it opens wholly on a display and no
  // larger than it.
  bool placed = false;
  int x = 0, y = 0;
};

// A window's place and size in desktop points.
struct WindowGeometry {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const WindowGeometry&) const = default;
};

class Window {
 public:
  // Opens the window and its GL context, loads GL and installs the renderer.
  // False with a reason in *error when no window or context can be had.
  static bool Open(const WindowOptions& options, std::string* error = nullptr);
  static bool isOpen();
  // Handles pending events. False once the user closed the window (or the
  // application asked to quit).
  static bool PumpEvents();
  // Shows the frame drawn since the last call, then waits out the frame cap
  // when vsync is not pacing the loop.
  static void Present();
  // Writes the frame drawn so far (before Present) as a PNG.
  static bool SaveScreenshot(const std::string& pngPath, std::string* error = nullptr);
  static void SetFullscreen(bool fullscreen);
  static bool fullscreen();
  static void ToggleFullscreen() { SetFullscreen(!fullscreen()); }
  // Drawable size in pixels (differs from the window size on high-DPI screens).
  static int drawableWidth();
  static int drawableHeight();
  static void SetFpsCap(int fps);
  // Vsync on or off while running; without it the frame cap paces the frames.
  static void SetVsync(bool on);
  static void Close();
  // "glx" or "egl" when the context was made on a plain X11 window with that
  // API, "sdl" otherwise, empty when closed. For logs and tests.
  static const char* contextApi();
  static SDL_Window* sdlWindow();
  // Whether the machine has a touch screen (false without a window).
  static bool hasTouchScreen();
  // Where the window is and how large, in desktop points (zero when closed).
  static WindowGeometry geometry();
  // Told when the user has moved or resized a window that is neither
  // fullscreen nor maximised, once it has been still for a moment (and at
  // Close for a change not yet told).
  static inline Hook<void(const WindowGeometry&)> geometryChosen;
};

}  // namespace platform
