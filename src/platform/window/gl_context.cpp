/*
 * Creates, drives and destroys the window's GL context through SDL, EGL or GLX. A successful
 * CreateWith function fills its own group of fields in Context, and LoadFunctions,
 * SetSwapInterval, Swap and Destroy pick their API from those fields. The context must be current
 * before LoadFunctions runs. Each creator tries the preferred kind, ES 3.0 or desktop 3.3 core,
 * and then the other. GLX functions come from a table filled once, on first use.
 */
#include "platform/window/gl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#include <glad/gl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform::gl_context {
namespace {

// SDL reads these attributes when it creates the context, so they have to be set before the call,
// and again for the second kind. Returns null on failure.
SDL_GLContext SdlContext(SDL_Window* window, bool gles) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, gles ? 0 : SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
  return SDL_GL_CreateContext(window);
}

// eglGetError reports on the latest EGL call of this thread and resets the code, so no other EGL
// call should come between the failure and this.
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
  // No match leaves the count at 0, and null then sends the caller on to the other kind of
  // context.
  for (EGLint i = 0; i < count; ++i) {
    EGLint id = 0;
    if (eglGetConfigAttrib(display, configs[i], EGL_NATIVE_VISUAL_ID, &id) &&
        static_cast<VisualID>(id) == visual)
      return configs[i];
  }
  return nullptr;
}

EGLContext EglContext(EGLDisplay display, EGLConfig config, bool gles) {
  // The bound API decides which kind eglCreateContext makes, so binding has to come first.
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

// --- GLX, opened at run time ---------------------------------------------------
// The few entry points and tokens used, as the GLX 1.4 and
// GLX_ARB_create_context specifications define them (the system header would
// bring its own GL declarations beside the loader's).
namespace glx {
using FBConfig = struct FBConfigRec*;
using GLXContext = struct ContextRec*;
using ProcAddress = void (*)();
constexpr int kXRenderable = 0x8012, kDrawableType = 0x8010, kWindowBit = 0x1, kRenderType = 0x8011,
              kRgbaBit = 0x1, kDoubleBuffer = 5, kRedSize = 8, kGreenSize = 9, kBlueSize = 10,
              kDepthSize = 12, kVisualId = 0x800B;
constexpr int kContextMajor = 0x2091, kContextMinor = 0x2092, kContextFlags = 0x2094,
              kForwardCompatible = 0x2, kProfileMask = 0x9126, kCoreProfile = 0x1,
              kEs2Profile = 0x4;

// `loaded` means that the six base functions and createContextAttribs were found. The two swap
// interval functions are optional and must be tested before use.
struct Api {
  bool loaded = false;
  FBConfig* (*chooseFBConfig)(Display*, int, const int*, int*) = nullptr;
  int (*getFBConfigAttrib)(Display*, FBConfig, int, int*) = nullptr;
  ProcAddress (*getProcAddress)(const unsigned char*) = nullptr;
  int (*makeCurrent)(Display*, Window, GLXContext) = nullptr;
  void (*swapBuffers)(Display*, Window) = nullptr;
  void (*destroyContext)(Display*, GLXContext) = nullptr;
  GLXContext (*createContextAttribs)(Display*, FBConfig, GLXContext, int, const int*) = nullptr;
  void (*swapIntervalExt)(Display*, Window, int) = nullptr;
  int (*swapIntervalMesa)(unsigned) = nullptr;
};

template <class F>
void Load(void* library, const char* name, F& out) {
  out = reinterpret_cast<F>(dlsym(library, name));
}

// The libraries are searched once; a failure is remembered too, and later calls return the same
// table with `loaded` false. The library handle stays open because the table points into it.
Api& Get() {
  static Api api;
  static bool tried = false;
  if (tried) return api;
  tried = true;
  void* library = dlopen("libGLX.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!library) library = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
  if (!library) return api;
  Load(library, "glXChooseFBConfig", api.chooseFBConfig);
  Load(library, "glXGetFBConfigAttrib", api.getFBConfigAttrib);
  Load(library, "glXGetProcAddressARB", api.getProcAddress);
  Load(library, "glXMakeCurrent", api.makeCurrent);
  Load(library, "glXSwapBuffers", api.swapBuffers);
  Load(library, "glXDestroyContext", api.destroyContext);
  if (!api.chooseFBConfig || !api.getFBConfigAttrib || !api.getProcAddress || !api.makeCurrent ||
      !api.swapBuffers || !api.destroyContext)
    return api;
  // Extension functions need not be exported by the library, so they are looked up through GLX
  // rather than dlsym.
  const auto proc = [&](const char* name) {
    return api.getProcAddress(reinterpret_cast<const unsigned char*>(name));
  };
  api.createContextAttribs =
      reinterpret_cast<decltype(api.createContextAttribs)>(proc("glXCreateContextAttribsARB"));
  api.swapIntervalExt = reinterpret_cast<decltype(api.swapIntervalExt)>(proc("glXSwapIntervalEXT"));
  api.swapIntervalMesa =
      reinterpret_cast<decltype(api.swapIntervalMesa)>(proc("glXSwapIntervalMESA"));
  api.loaded = api.createContextAttribs != nullptr;
  return api;
}

// A refused context arrives as an X error, whose default handler ends the
// process; while one is being made, errors are only noted.
bool gXError = false;
// Xlib gives an error handler no user pointer, so the result is passed in a global. Returning
// normally lets the program go on.
int NoteXError(Display*, XErrorEvent*) {
  gXError = true;
  return 0;
}
}  // namespace glx

// Calls through the table without a check, so it needs a loaded Api; LoadFunctions picks it when a
// GLX context exists, which implies that. The three loaders share the signature that gladLoadGL
// expects.
GLADapiproc GlxProc(const char* name) {
  return reinterpret_cast<GLADapiproc>(
      glx::Get().getProcAddress(reinterpret_cast<const unsigned char*>(name)));
}

GLADapiproc EglProc(const char* name) {
  return reinterpret_cast<GLADapiproc>(eglGetProcAddress(name));
}
GLADapiproc SdlProc(const char* name) {
  return reinterpret_cast<GLADapiproc>(SDL_GL_GetProcAddress(name));
}

}  // namespace

// SDL has no current driver until its video part is initialised, so an earlier call returns false.
bool UsePlainWindow() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* wanted = std::getenv("REDLINE_GL");
  if (wanted && std::strcmp(wanted, "sdl") == 0) return false;
  return driver && std::strcmp(driver, "x11") == 0;
}

// Anything but exactly "egl", an unset variable included, puts GLX first.
bool TryGlxFirst() {
  const char* wanted = std::getenv("REDLINE_GL");
  return !(wanted && std::strcmp(wanted, "egl") == 0);
}

bool CreateWithSdl(SDL_Window* window, bool preferGles, Context& out, std::string* error) {
  out = {};
  out.sdl = SdlContext(window, preferGles);
  if (!out.sdl) out.sdl = SdlContext(window, !preferGles);
  if (!out.sdl) {
    // This is the reason for the second attempt, as the first one's has been replaced by then.
    if (error) *error = SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(window, out.sdl);
  return true;
}

// Works in the order display, config, context, surface, make current. A failure inside the loop
// undoes what that round created and moves on to the other kind; `out` is filled after the last
// step, so it stays empty on failure.
bool CreateWithEgl(SDL_Window* window, bool preferGles, Context& out, std::string* error) {
  out = {};
  SDL_SysWMinfo info;
  // SDL checks this version before it fills the struct, so it must be set before the query.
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
  // The window already exists and its visual can't change, so the config has to be chosen to match
  // it.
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
  // The error text is built before eglTerminate, which would replace the code.
  if (error) *error = EglError("an OpenGL 3.3 or ES 3.0 context on the window");
  eglTerminate(display);
  return false;
}

// Unlike the EGL path, one config serves both kinds of context, so it is found before the loop.
// The rest runs under a temporary X error handler, which has to be put back on success and failure
// alike.
bool CreateWithGlx(SDL_Window* window, bool preferGles, Context& out, std::string* error) {
  out = {};
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    if (error) *error = "not an X11 window";
    return false;
  }
  const glx::Api& api = glx::Get();
  if (!api.loaded) {
    if (error) *error = "no GLX library with glXCreateContextAttribsARB";
    return false;
  }
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  XWindowAttributes attributes;
  XGetWindowAttributes(display, xwindow, &attributes);
  const VisualID visual = XVisualIDFromVisual(attributes.visual);
  // Attribute and value pairs, ended by a 0.
  const int wanted[] = {glx::kXRenderable,
                        1,
                        glx::kDrawableType,
                        glx::kWindowBit,
                        glx::kRenderType,
                        glx::kRgbaBit,
                        glx::kDoubleBuffer,
                        1,
                        glx::kRedSize,
                        8,
                        glx::kGreenSize,
                        8,
                        glx::kBlueSize,
                        8,
                        glx::kDepthSize,
                        24,
                        0};
  int count = 0;
  glx::FBConfig* configs =
      api.chooseFBConfig(display, XScreenNumberOfScreen(attributes.screen), wanted, &count);
  glx::FBConfig config = nullptr;
  for (int i = 0; i < count && !config; ++i) {
    int id = 0;
    // GLX returns 0 for success here, the reverse of the EGL query.
    if (api.getFBConfigAttrib(display, configs[i], glx::kVisualId, &id) == 0 &&
        static_cast<VisualID>(id) == visual)
      config = configs[i];
  }
  // This frees the array alone; the chosen config remains usable.
  if (configs) XFree(configs);
  if (!config) {
    if (error) *error = "no GLX config for the window's visual";
    return false;
  }
  const int desktop[] = {glx::kContextMajor,
                         3,
                         glx::kContextMinor,
                         3,
                         glx::kProfileMask,
                         glx::kCoreProfile,
                         glx::kContextFlags,
                         glx::kForwardCompatible,
                         0};
  const int es[] = {glx::kContextMajor, 3, glx::kContextMinor, 0, glx::kProfileMask,
                    glx::kEs2Profile,   0};
  // Errors from earlier requests are delivered here, to the old handler, and so are not mistaken
  // for a refused context.
  XSync(display, False);
  auto* previous = XSetErrorHandler(glx::NoteXError);
  glx::GLXContext context = nullptr;
  for (bool gles : {preferGles, !preferGles}) {
    // Cleared for each attempt, so that a refusal of the first kind doesn't also reject the
    // second.
    glx::gXError = false;
    context = api.createContextAttribs(display, config, nullptr, 1, gles ? es : desktop);
    // X errors arrive asynchronously. Waiting for the server here means that a refusal has set the
    // flag before it is read.
    XSync(display, False);
    if (context && !glx::gXError) break;
    // A handle can come back even though the server reported an error, so it is destroyed before
    // the next try.
    if (context) api.destroyContext(display, context);
    context = nullptr;
  }
  const bool current = context && api.makeCurrent(display, xwindow, context) != 0;
  // Errors from making the context current must also arrive before the old handler returns, since
  // the default one would end the process.
  XSync(display, False);
  XSetErrorHandler(previous);
  if (!current) {
    if (context) api.destroyContext(display, context);
    if (error) *error = "no OpenGL 3.3 or ES 3.0 context through GLX";
    return false;
  }
  // The connection and the window are borrowed from SDL, and Destroy doesn't close them. It still
  // uses the connection, so it has to run while SDL keeps it open.
  out.glxDisplay = display;
  out.glxWindow = xwindow;
  out.glxContext = context;
  return true;
}

bool LoadFunctions(const Context& context) {
  // gladLoadGL returns the version it found, or 0 when loading fails.
  return gladLoadGL(context.glx() ? GlxProc : context.egl() ? EglProc : SdlProc) != 0;
}

bool SetSwapInterval(const Context& context, int interval) {
  if (context.glx()) {
    const glx::Api& api = glx::Get();
    auto* display = static_cast<Display*>(context.glxDisplay);
    // The EXT function names its window and returns nothing, so true means that the request was
    // made. The MESA one acts on the current context and returns 0 on success; with neither, the
    // result is false.
    if (api.swapIntervalExt) {
      api.swapIntervalExt(display, context.glxWindow, interval);
      return true;
    }
    return api.swapIntervalMesa && api.swapIntervalMesa(static_cast<unsigned>(interval)) == 0;
  }
  if (context.egl()) return eglSwapInterval(context.eglDisplay, interval) == EGL_TRUE;
  return SDL_GL_SetSwapInterval(interval) == 0;
}

void Swap(SDL_Window* window, const Context& context) {
  if (context.glx())
    glx::Get().swapBuffers(static_cast<Display*>(context.glxDisplay), context.glxWindow);
  else if (context.egl())
    eglSwapBuffers(context.eglDisplay, context.eglSurface);
  else
    SDL_GL_SwapWindow(window);
}

// The context is released before it is destroyed, because one that is still current would live on
// until released. For EGL the surface and the display's initialisation go as well.
void Destroy(Context& context) {
  if (context.glx()) {
    const glx::Api& api = glx::Get();
    auto* display = static_cast<Display*>(context.glxDisplay);
    api.makeCurrent(display, 0, nullptr);
    api.destroyContext(display, static_cast<glx::GLXContext>(context.glxContext));
  } else if (context.egl()) {
    eglMakeCurrent(context.eglDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroySurface(context.eglDisplay, context.eglSurface);
    eglDestroyContext(context.eglDisplay, context.eglContext);
    eglTerminate(context.eglDisplay);
  } else if (context.sdl) {
    SDL_GL_DeleteContext(context.sdl);
  }
  // With the fields cleared, valid() is false and a second Destroy does nothing.
  context = {};
}

}  // namespace platform::gl_context
