#pragma once
// The window's OpenGL context, from one of two places. Through SDL on any
// video driver; or, on X11, through EGL on a plain SDL window, which can show
// a software-drawn picture before the GL driver (the largest part of start-up
// with a software rasteriser) is even loaded.

#include <SDL.h>

#include <string>

namespace platform::gl_context {

struct Context {
  SDL_GLContext sdl = nullptr;
  void* eglDisplay = nullptr;
  void* eglSurface = nullptr;
  void* eglContext = nullptr;
  bool valid() const { return sdl || eglContext; }
  bool egl() const { return eglContext != nullptr; }
};

// True when the window should be made without SDL_WINDOW_OPENGL and given an
// EGL context afterwards: the X11 driver, unless REDLINE_GL=sdl asks otherwise.
bool UsePlainWindow();

// Each makes the context current on success; false with SDL's or EGL's reason.
bool CreateWithSdl(SDL_Window* window, bool preferGles, Context& out, std::string* error);
bool CreateWithEgl(SDL_Window* window, bool preferGles, Context& out, std::string* error);

// Loads the GL entry points for the current context.
bool LoadFunctions(const Context& context);
bool SetSwapInterval(const Context& context, int interval);
void Swap(SDL_Window* window, const Context& context);
void Destroy(Context& context);

}  // namespace platform::gl_context
