#pragma once
// The window's OpenGL context, from one of three places. Through SDL on any
// video driver; or, on X11, through GLX or EGL on a plain SDL window, which
// can show a software-drawn picture before the GL driver (the largest part of
// start-up with a software rasteriser) is even loaded.
//
// GLX comes first on X11: with a software rasteriser it presents through
// shared memory, where EGL sends every frame's pixels over the X socket (a
// quarter more frames a second in a race on two rasteriser threads). GLX is
// opened at run time, so a machine without it falls back to EGL, then SDL.

#include <SDL.h>

#include <string>

namespace platform::gl_context {

struct Context {
  SDL_GLContext sdl = nullptr;
  void* eglDisplay = nullptr;
  void* eglSurface = nullptr;
  void* eglContext = nullptr;
  void* glxDisplay = nullptr;
  unsigned long glxWindow = 0;
  void* glxContext = nullptr;
  bool valid() const { return sdl || eglContext || glxContext; }
  bool egl() const { return eglContext != nullptr; }
  bool glx() const { return glxContext != nullptr; }
  // On a plain window, whose boot picture was drawn without GL.
  bool plainWindow() const { return egl() || glx(); }
};

// True when the window should be made without SDL_WINDOW_OPENGL and given a
// GLX or EGL context afterwards: the X11 driver, unless REDLINE_GL=sdl asks
// otherwise.
bool UsePlainWindow();
// On a plain window, whether GLX is tried before EGL (REDLINE_GL=egl says no).
bool TryGlxFirst();

// Each makes the context current on success; false with SDL's or EGL's reason.
bool CreateWithSdl(SDL_Window* window, bool preferGles, Context& out, std::string* error);
bool CreateWithEgl(SDL_Window* window, bool preferGles, Context& out, std::string* error);
bool CreateWithGlx(SDL_Window* window, bool preferGles, Context& out, std::string* error);

// Loads the GL entry points for the current context.
bool LoadFunctions(const Context& context);
bool SetSwapInterval(const Context& context, int interval);
void Swap(SDL_Window* window, const Context& context);
void Destroy(Context& context);

}  // namespace platform::gl_context
