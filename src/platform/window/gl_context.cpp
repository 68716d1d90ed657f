#include "platform/window/gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL_syswm.h>
#include <glad/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform::gl_context {
namespace {

SDL_GLContext SdlContext(SDL_Window* window, bool gles) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, gles ? 0 : SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  return SDL_GL_CreateContext(window);
}

std::string EglError(const char* what) {
  char code[16];
  std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
  return std::string(what) + " failed (EGL error " + code + ")";
}

// A config whose native visual is the window's, so that EGL can draw into it.
EGLConfig ChooseConfig(EGLDisplay display, bool gles, VisualID visual) {
  const EGLint attributes[] = {EGL_SURFACE_TYPE,
                               EGL_WINDOW_BIT,
                               EGL_RENDERABLE_TYPE,
                               gles ? EGL_OPENGL_ES3_BIT : EGL_OPENGL_BIT,
                               EGL_RED_SIZE,
                               8,
                               EGL_GREEN_SIZE,
                               8,
                               EGL_BLUE_SIZE,
                               8,
                               EGL_DEPTH_SIZE,
                               24,
                               EGL_NONE};
  EGLConfig configs[64];
  EGLint count = 0;
  if (!eglChooseConfig(display, attributes, configs, 64, &count)) return nullptr;
  for (EGLint i = 0; i < count; ++i) {
    EGLint id = 0;
    if (eglGetConfigAttrib(display, configs[i], EGL_NATIVE_VISUAL_ID, &id) &&
        static_cast<VisualID>(id) == visual)
      return configs[i];
  }
  return nullptr;
}

EGLContext EglContext(EGLDisplay display, EGLConfig config, bool gles) {
  if (!eglBindAPI(gles ? EGL_OPENGL_ES_API : EGL_OPENGL_API)) return EGL_NO_CONTEXT;
  const EGLint desktop[] = {EGL_CONTEXT_MAJOR_VERSION,
                            3,
                            EGL_CONTEXT_MINOR_VERSION,
                            3,
                            EGL_CONTEXT_OPENGL_PROFILE_MASK,
                            EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                            EGL_CONTEXT_OPENGL_FORWARD_COMPATIBLE,
                            EGL_TRUE,
                            EGL_NONE};
  const EGLint es[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  return eglCreateContext(display, config, EGL_NO_CONTEXT, gles ? es : desktop);
}

GLADapiproc EglProc(const char* name) {
  return reinterpret_cast<GLADapiproc>(eglGetProcAddress(name));
}
GLADapiproc SdlProc(const char* name) {
  return reinterpret_cast<GLADapiproc>(SDL_GL_GetProcAddress(name));
}

}  // namespace

bool UsePlainWindow() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* wanted = std::getenv("REDLINE_GL");
  if (wanted && std::strcmp(wanted, "sdl") == 0) return false;
  return driver && std::strcmp(driver, "x11") == 0;
}

bool CreateWithSdl(SDL_Window* window, bool preferGles, Context& out, std::string* error) {
  out = {};
  out.sdl = SdlContext(window, preferGles);
  if (!out.sdl) out.sdl = SdlContext(window, !preferGles);
  if (!out.sdl) {
    if (error) *error = SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(window, out.sdl);
  return true;
}

bool CreateWithEgl(SDL_Window* window, bool preferGles, Context& out, std::string* error) {
  out = {};
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    if (error) *error = "not an X11 window";
    return false;
  }
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_X11_KHR, info.info.x11.display, nullptr);
  EGLint major = 0, minor = 0;
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, &major, &minor)) {
    if (error) *error = EglError("eglInitialize");
    return false;
  }
  XWindowAttributes attributes;
  XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes);
  const VisualID visual = XVisualIDFromVisual(attributes.visual);
  for (bool gles : {preferGles, !preferGles}) {
    EGLConfig config = ChooseConfig(display, gles, visual);
    if (!config) continue;
    EGLContext context = EglContext(display, config, gles);
    if (context == EGL_NO_CONTEXT) continue;
    EGLSurface surface = eglCreateWindowSurface(
        display, config, static_cast<EGLNativeWindowType>(info.info.x11.window), nullptr);
    if (surface == EGL_NO_SURFACE) {
      eglDestroyContext(display, context);
      continue;
    }
    if (!eglMakeCurrent(display, surface, surface, context)) {
      eglDestroySurface(display, surface);
      eglDestroyContext(display, context);
      continue;
    }
    out.eglDisplay = display;
    out.eglSurface = surface;
    out.eglContext = context;
    return true;
  }
  if (error) *error = EglError("an OpenGL 3.3 or ES 3.0 context on the window");
  eglTerminate(display);
  return false;
}

bool LoadFunctions(const Context& context) {
  return gladLoadGL(context.egl() ? EglProc : SdlProc) != 0;
}

bool SetSwapInterval(const Context& context, int interval) {
  if (context.egl()) return eglSwapInterval(context.eglDisplay, interval) == EGL_TRUE;
  return SDL_GL_SetSwapInterval(interval) == 0;
}

void Swap(SDL_Window* window, const Context& context) {
  if (context.egl())
    eglSwapBuffers(context.eglDisplay, context.eglSurface);
  else
    SDL_GL_SwapWindow(window);
}

void Destroy(Context& context) {
  if (context.egl()) {
    eglMakeCurrent(context.eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(context.eglDisplay, context.eglSurface);
    eglDestroyContext(context.eglDisplay, context.eglContext);
    eglTerminate(context.eglDisplay);
  } else if (context.sdl) {
    SDL_GL_DeleteContext(context.sdl);
  }
  context = {};
}

}  // namespace platform::gl_context
